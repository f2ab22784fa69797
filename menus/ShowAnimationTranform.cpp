/*
 * Does for plain transforms what an interface entrance does, in local coordinates. Awake records
 * the rest scale and position and hides the object, OnEnable tweens from there to rest, and
 * OnDisable hides it again ready for the next time. There is no delay, fade or exit animation.
 */
#include "menus/ShowAnimationTranform.h"

#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"

namespace starcue {

// Rest values are taken before SnapHidden overwrites them; read afterwards, they would make the
// hidden pose the target of every entrance.
void ShowAnimationTranform::Awake() {
    restScale = transform()->localScale();
    restX = transform()->localPosition().x;
    restY = transform()->localPosition().y;
    SnapHidden();
}

void ShowAnimationTranform::OnDisable() { SnapHidden(); }

void ShowAnimationTranform::OnEnable() {
    engine::Transform* t = transform();
    // Any tween still running on this transform is stopped so that it cannot compete with the
    // entrance.
    engine::Tween::Kill(t);
    const float seconds = timeAnim;
    switch (showAnimType) {
        case ShowTransformAnimType::ZOOM_IN:
        case ShowTransformAnimType::ZOOM_OUT: engine::TweenScale(t, restScale, seconds); break;
        case ShowTransformAnimType::SHAKE: engine::ShakeRotation(t, seconds, 10.f, 10, 45.f, true); break;
        case ShowTransformAnimType::MOVE_FROM_BOTTOM:
        case ShowTransformAnimType::MOVE_FROM_TOP: engine::TweenLocalPositionY(t, restY, seconds); break;
        case ShowTransformAnimType::MOVE_FROM_LEFT:
        case ShowTransformAnimType::MOVE_FROM_RIGHT: engine::TweenLocalPositionX(t, restX, seconds); break;
    }
}

void ShowAnimationTranform::SnapHidden() {
    engine::Transform* t = transform();
    engine::Tween::Kill(t);
    // The current position is copied, at most one axis is changed, and the whole is written back
    // below. With a rest x of 2 and the default width, MOVE_FROM_LEFT gives -2998 and leaves y and
    // z alone; the zooms and the shake write the position back unchanged.
    engine::Vector3 position = t->localPosition();
    switch (showAnimType) {
        case ShowTransformAnimType::ZOOM_IN: t->SetLocalScale(restScale * maxZoom); break;
        case ShowTransformAnimType::ZOOM_OUT: t->SetLocalScale(restScale * minZoom); break;
        case ShowTransformAnimType::MOVE_FROM_BOTTOM: position.y = restY - maxHeight; break;
        case ShowTransformAnimType::MOVE_FROM_TOP: position.y = restY + maxHeight; break;
        case ShowTransformAnimType::MOVE_FROM_LEFT: position.x = restX - maxWidth; break;
        case ShowTransformAnimType::MOVE_FROM_RIGHT: position.x = restX + maxWidth; break;
        case ShowTransformAnimType::SHAKE: break;
    }
    t->SetLocalPosition(position);
}

void ShowAnimationTranform::Reflect(engine::Reflector& r) {
    engine::Component::Reflect(r);
    r.Field("showAnimType", showAnimType);
    r.Field("timeAnim", timeAnim);
    r.Field("maxZoom", maxZoom);
    r.Field("minZoom", minZoom);
    r.Field("maxWidth", maxWidth);
    r.Field("maxHeight", maxHeight);
}

}  // namespace starcue
