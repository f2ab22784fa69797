#pragma once
// Easing curves: a map of normalised time 0..1 to progress. Every curve gives 0 at 0 and 1 at 1;
// the Back and Elastic ones overshoot in between. Linear is the value-initialised member, so a
// reflected `Ease` field that was never set reads as linear.
#include <functional>

namespace engine {

enum class Ease {
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InBack, OutBack, InOutBack,
    InElastic, OutElastic, InOutElastic,
    InBounce, OutBounce, InOutBounce,
};

// What a tween uses when nothing else is set. Sequences, shakes and punches default to Linear.
inline constexpr Ease kDefaultEase = Ease::OutQuad;

// Progress at normalised time t (t outside 0..1 is clamped).
float EaseValue(Ease ease, float t);

// A caller-supplied curve, used instead of the enumeration when set.
using EaseFunction = std::function<float(float)>;

}  // namespace engine
