/*
 * Turns pointer positions into a stick direction. Press and drag both go through Follow, which
 * updates the direction and the handle together; release clears both before onRelease fires, so
 * its listeners already read zero.
 */
#include "engine/ui/Joystick.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {

void Joystick::Follow(Vector2 screenPoint) {
    RectTransform* bg = background ? background.get() : gameObject()->rectTransform();
    Vector2 local;
    if (!bg || !RectTransformUtility::ScreenPointToLocalPointInRectangle(bg, screenPoint, nullptr, local)) return;
    Rect r = bg->rect();
    Vector2 half{r.width * 0.5f, r.height * 0.5f};
    if (half.x <= 0 || half.y <= 0) return;
    Vector2 centre = r.center();
    Vector2 d{(local.x - centre.x) / half.x, (local.y - centre.y) / half.y};
    // The locked axis is dropped before the length is taken, so sideways movement cannot carry the
    // stick out of the dead zone.
    if (axes == JoystickAxes::Horizontal) d.y = 0;
    if (axes == JoystickAxes::Vertical) d.x = 0;
    float m = d.magnitude();
    // Limits the offset to a circle: (1, 1) has length 1.41 and becomes about (0.71, 0.71).
    if (m > 1.f) d = d / m;
    if (m < deadZone) d = {};
    direction = d;
    if (RectTransform* h = handle.get()) h->anchoredPosition = {d.x * half.x * handleRange, d.y * half.y * handleRange};
}

void Joystick::OnPointerDown(PointerEventData& e) {
    held = true;
    Follow(e.position);
}

void Joystick::OnDrag(PointerEventData& e) { Follow(e.position); }

void Joystick::OnPointerUp(PointerEventData&) {
    held = false;
    direction = {};
    if (RectTransform* h = handle.get()) h->anchoredPosition = {};
    onRelease.Invoke();
}

void Joystick::Reflect(Reflector& r) {
    r.Field("background", background);
    r.Field("handle", handle);
    r.Field("handleRange", handleRange);
    r.Field("deadZone", deadZone);
    r.Field("axes", axes);
    r.Field("onRelease", onRelease);
}

}  // namespace engine
