/*
 * Turns the live health bar's slider value into a fixed animation position each frame, and skips
 * the frame while the play, bar, slider or animator is missing.
 */
#include "play/HealthBarAnimation.h"

#include "engine/anim/Animator.h"
#include "engine/ui/Slider.h"
#include "foundation/GameStatic.h"
#include "play/GameController.h"
#include "play/HealthBar.h"

namespace starcue {

void HealthBarAnimation::Update() {
    GameStatic* holder = GameStatic::ins();
    GameController* play = holder ? holder->gameController.get() : nullptr;
    if (!play || !play->healthBar || !play->isPlaying() || !animator) return;
    const engine::Slider* slider = play->healthBar->iconSlider.get();
    if (!slider) return;
    const float v = slider->value();
    // A negative lastValue means that nothing was read yet, so the first value is taken whatever
    // the switches say. Falls of less than 0.0001 are ignored.
    if (lastValue < 0.f || (v > lastValue && runWhenIncrease) || (v - lastValue < -0.0001f && runWhenDescrease)) lastValue = v;
    animator->Play(animationName, 0, isReverse ? 1.f - lastValue : lastValue);
    // Speed 0 holds the pose, so the animator does not run on from the position set above.
    animator->speed = 0.f;
}

void HealthBarAnimation::Reflect(engine::Reflector& r) {
    engine::Component::Reflect(r);
    r.Field("animator", animator);
    r.Field("animationName", animationName);
    r.Field("runWhenIncrease", runWhenIncrease);
    r.Field("runWhenDescrease", runWhenDescrease);
    r.Field("isReverse", isReverse);
}

}  // namespace starcue
