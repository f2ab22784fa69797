/*
 * Plays a two-part scale tween on each beat, always starting from the scale stored in Awake.
 */
#include "songs/ImageScaleTick.h"

#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"

namespace starcue {

void ImageScaleTick::Awake() {
    const engine::Vector3 local = transform()->localScale();
    originScaleXY = {local.x, local.y};
}

void ImageScaleTick::Tick(int /*bpm*/) {
    engine::Transform* t = transform();
    // The pulse still running would keep writing the scale over the new one.
    pulse.Kill();
    // The z scale is 0 at both ends of the pulse, so from the first beat on only x and y carry a
    // size.
    const engine::Vector3 origin{originScaleXY.x, originScaleXY.y, 0.f};
    // Without this reset a pulse cut short would start the next one from a half-grown image.
    t->SetLocalScale(origin);
    pulse = engine::Sequence::Create();
    pulse.Append(engine::TweenScale(t, {scale.x, scale.y, 0.f}, time)).Append(engine::TweenScale(t, origin, time));
    pulse.SetTarget(t);
}

void ImageScaleTick::Reflect(engine::Reflector& r) {
    Component::Reflect(r);
    r.Field("scale", scale);
    r.Field("time", time);
    r.Field("originScaleXY", originScaleXY);
}

}  // namespace starcue
