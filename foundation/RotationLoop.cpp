/*
 * Start reads timePerLoop once and hands the spinning to a tween.
 */
#include "foundation/RotationLoop.h"

#include "engine/core/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"

namespace starcue {

void RotationLoop::Start() {
    // A 360-degree turn ends in its starting orientation, so the mode must keep the full angle.
    // Linear easing keeps the speed even between loops.
    engine::TweenLocalRotation(transform(), engine::Vector3(0.f, 0.f, 360.f), timePerLoop, engine::RotateMode::FastBeyond360)
        .SetRelative()
        .SetEase(engine::Ease::Linear)
        .SetLoops(10000, engine::LoopType::Restart)
        .SetTarget(transform());
}

void RotationLoop::Reflect(engine::Reflector& r) {
    engine::Component::Reflect(r);
    r.Field("timePerLoop", timePerLoop);
}

}  // namespace starcue
