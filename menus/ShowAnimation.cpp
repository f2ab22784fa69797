/*
 * Plays an interface element's entrance and exit by moving it between a rest pose, recorded once
 * in Awake, and a hidden pose derived from it. SnapHidden jumps to the hidden pose on waking and
 * on disabling; Animate tweens either way and sets only where the motion ends, so an entrance
 * relies on the snap that came before it. Without a RectTransform, none of this runs.
 */
#include "menus/ShowAnimation.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Image.h"
#include "engine/render/RenderTweens.h"
#include "engine/tween/TransformTweens.h"

namespace starcue {

// The rest scale and position must be read before SnapHidden changes them. In the other order a
// default ZOOM_OUT element would record a scale of 0 and never grow.
void ShowAnimation::Awake() {
    restScale = transform()->localScale();
    rectTransform = gameObject()->rectTransform();
    if (rectTransform) restPosition = rectTransform->anchoredPosition;
    if (rectTransform) SnapHidden();
}

void ShowAnimation::OnDisable() {
    if (rectTransform) SnapHidden();
}

void ShowAnimation::OnEnable() {
    if (rectTransform) Animate(true, timeAnim, delayTime);
}

// The exit takes as long as the entrance but ignores `delayTime` and starts at once.
void ShowAnimation::HideAnimation() {
    if (rectTransform) Animate(false, timeAnim, 0.f);
}

void ShowAnimation::SnapHidden() {
    // Running tweens are stopped first, or they would go on pulling the element out of the pose
    // set below. The fade targets the image rather than the transform, so it needs its own kill.
    engine::Tween::Kill(transform());
    if (auto* image = GetComponent<engine::Image>()) engine::Tween::Kill(image);
    engine::RectTransform* rect = rectTransform.get();
    switch (showAnimType) {
        // ZOOM_IN hides enlarged and shrinks into place: a rest scale of 1 waits at 5 by default.
        // ZOOM_OUT waits at 0 and grows.
        case ShowAnimType::ZOOM_IN: transform()->SetLocalScale(restScale * maxZoom); break;
        case ShowAnimType::ZOOM_OUT: transform()->SetLocalScale(restScale * minZoom); break;
        // Only the axis of travel is touched. With a rest y of 100 and the default height, the
        // element waits at -2900 below or 3100 above.
        case ShowAnimType::MOVE_FROM_BOTTOM: rect->anchoredPosition.y = restPosition.y - maxHeight; break;
        case ShowAnimType::MOVE_FROM_TOP: rect->anchoredPosition.y = restPosition.y + maxHeight; break;
        case ShowAnimType::MOVE_FROM_LEFT: rect->anchoredPosition.x = restPosition.x - maxWidth; break;
        case ShowAnimType::MOVE_FROM_RIGHT: rect->anchoredPosition.x = restPosition.x + maxWidth; break;
        case ShowAnimType::FADE:
            if (auto* image = GetComponent<engine::Image>()) image->color.a = 0.f;
            break;
        case ShowAnimType::SHAKE: break;
    }
}

void ShowAnimation::Animate(bool toRest, float seconds, float delay) {
    engine::RectTransform* rect = rectTransform.get();
    engine::Tween tween;
    switch (showAnimType) {
        case ShowAnimType::ZOOM_IN:
        case ShowAnimType::ZOOM_OUT: {
            const float hiddenZoom = showAnimType == ShowAnimType::ZOOM_IN ? maxZoom : minZoom;
            tween = engine::TweenScale(rect, toRest ? restScale : restScale * hiddenZoom, seconds);
            break;
        }
        case ShowAnimType::SHAKE:
            // A shake has no hidden pose, so it plays on entrance and HideAnimation does nothing
            // visible.
            if (toRest) tween = engine::ShakeRotation(rect, seconds, 10.f, 10, 45.f, true);
            break;
        case ShowAnimType::MOVE_FROM_BOTTOM:
        case ShowAnimType::MOVE_FROM_TOP: {
            // The signs have to match those in SnapHidden, so that the exit ends exactly where the
            // next entrance begins.
            const float offset = showAnimType == ShowAnimType::MOVE_FROM_BOTTOM ? -maxHeight : maxHeight;
            tween = engine::TweenAnchoredPositionY(rect, toRest ? restPosition.y : restPosition.y + offset, seconds);
            break;
        }
        case ShowAnimType::MOVE_FROM_LEFT:
        case ShowAnimType::MOVE_FROM_RIGHT: {
            const float offset = showAnimType == ShowAnimType::MOVE_FROM_LEFT ? -maxWidth : maxWidth;
            tween = engine::TweenAnchoredPositionX(rect, toRest ? restPosition.x : restPosition.x + offset, seconds);
            break;
        }
        case ShowAnimType::FADE:
            // The fade ends at full opacity, not at the alpha the image had at first. Without an
            // image no tween is made.
            if (auto* image = GetComponent<engine::Image>()) tween = engine::TweenAlpha(image, toRest ? 1.f : 0.f, seconds);
            break;
    }
    if (delay > 0.f) tween.SetDelay(delay);
}

void ShowAnimation::Reflect(engine::Reflector& r) {
    engine::Component::Reflect(r);
    r.Field("showAnimType", showAnimType);
    r.Field("timeAnim", timeAnim);
    r.Field("delayTime", delayTime);
    r.Field("maxZoom", maxZoom);
    r.Field("minZoom", minZoom);
    r.Field("maxWidth", maxWidth);
    r.Field("maxHeight", maxHeight);
    r.Method("HideAnimation", &ShowAnimation::HideAnimation, this);
}

}  // namespace starcue
