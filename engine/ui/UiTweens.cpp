/*
 * Builds tweens from a getter and a setter on a widget, with the widget as the tween's target. A
 * widget that fails the presence check yields an empty tween.
 */
#include "engine/ui/UiTweens.h"

namespace engine {

Tween TweenSliderValue(Slider* s, float end, float duration) {
    if (!TweenTargetPresent(s, "TweenSliderValue")) return {};
    // Each step goes through SetValue, so it is clamped, rounded for whole numbers and reported to
    // listeners. The lambdas hold the bare pointer, which is why SetTarget must tie the tween to
    // the slider.
    return Tween::To<float>([s] { return s->value(); }, [s](float v) { s->SetValue(v); }, end, duration).SetTarget(s);
}

Tween TweenNormalizedPosition(ScrollRect* s, Vector2 end, float duration) {
    if (!TweenTargetPresent(s, "TweenNormalizedPosition")) return {};
    // Both axes move together; the two functions below drive one axis each.
    return Tween::To<Vector2>([s] { return s->normalizedPosition(); }, [s](Vector2 v) { s->SetNormalizedPosition(v); }, end, duration)
        .SetTarget(s);
}

Tween TweenHorizontalNormalizedPosition(ScrollRect* s, float end, float duration) {
    if (!TweenTargetPresent(s, "TweenHorizontalNormalizedPosition")) return {};
    return Tween::To<float>([s] { return s->horizontalNormalizedPosition(); }, [s](float v) { s->SetHorizontalNormalizedPosition(v); },
                            end, duration)
        .SetTarget(s);
}

Tween TweenVerticalNormalizedPosition(ScrollRect* s, float end, float duration) {
    if (!TweenTargetPresent(s, "TweenVerticalNormalizedPosition")) return {};
    return Tween::To<float>([s] { return s->verticalNormalizedPosition(); }, [s](float v) { s->SetVerticalNormalizedPosition(v); }, end,
                            duration)
        .SetTarget(s);
}

}  // namespace engine
