/*
 * Keeps a number between two bounds and mirrors it in the anchors of the fill and handle
 * rectangles. Pointer input becomes a fraction along the track in UpdateFromPointer, then a value
 * in SetNormalizedValue, and ends in Set, as the public setters do. Set clamps, rounds, stores,
 * redraws and then notifies, in that order.
 */
#include "engine/ui/Slider.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {

namespace {
bool Reversed(SliderDirection d) { return d == SliderDirection::RightToLeft || d == SliderDirection::TopToBottom; }
int Axis(SliderDirection d) { return d == SliderDirection::LeftToRight || d == SliderDirection::RightToLeft ? 0 : 1; }
}  // namespace

float Slider::normalizedValue() const {
    // Equal bounds leave no span to divide by, so the fraction is taken as 0.
    return maxValue == minValue ? 0.f : Mathf::InverseLerp(minValue, maxValue, current);
}

void Slider::SetNormalizedValue(float t) { SetValue(Mathf::Lerp(minValue, maxValue, t)); }
void Slider::SetValue(float v) { Set(v, true); }
void Slider::SetValueWithoutNotify(float v) { Set(v, false); }

void Slider::Set(float v, bool notify) {
    // The bounds may be given in descending order: 10 and 0 still clamp to 0..10.
    float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
    v = Mathf::Clamp(v, lo, hi);
    if (wholeNumbers) v = std::round(v);
    // An unchanged value is not reported, but the rectangles are laid out again because the bounds
    // or direction may have changed since.
    if (v == current) {
        UpdateVisuals();
        return;
    }
    // Stored before the event fires, so a listener that calls value() reads the new number.
    current = v;
    UpdateVisuals();
    if (notify) onValueChanged.Invoke(current);
}

void Slider::UpdateVisuals() {
    float t = normalizedValue();
    int axis = Axis(direction);
    bool rev = Reversed(direction);
    if (RectTransform* fill = fillRect.get()) {
        Vector2 lo = fill->anchorMin, hi = fill->anchorMax;
        if (axis == 0) {
            // At t = 0.25 the fill spans 0 to 0.25, or 0.75 to 1 when reversed.
            lo.x = rev ? 1.f - t : 0.f;
            hi.x = rev ? 1.f : t;
        } else {
            lo.y = rev ? 1.f - t : 0.f;
            hi.y = rev ? 1.f : t;
        }
        fill->anchorMin = lo;
        fill->anchorMax = hi;
    }
    if (RectTransform* handle = handleRect.get()) {
        float at = rev ? 1.f - t : t;
        Vector2 lo = handle->anchorMin, hi = handle->anchorMax;
        if (axis == 0) lo.x = hi.x = at;
        else lo.y = hi.y = at;
        handle->anchorMin = lo;
        handle->anchorMax = hi;
    }
}

void Slider::UpdateFromPointer(const PointerEventData& e) {
    // Along the handle's sliding area when there is one, else along the slider itself.
    RectTransform* area = handleRect ? dynamic_cast<RectTransform*>(handleRect->parent()) : nullptr;
    // With no handle area the fill's parent serves as the track, and failing that the slider's own
    // rectangle.
    if (!area && fillRect) area = dynamic_cast<RectTransform*>(fillRect->parent());
    if (!area) area = gameObject()->rectTransform();
    Vector2 local;
    if (!area || !RectTransformUtility::ScreenPointToLocalPointInRectangle(area, e.position, nullptr, local)) return;
    Rect r = area->rect();
    int axis = Axis(direction);
    // Measured from the rectangle's low edge: 300 along a width of 400 gives 0.75. An area without
    // extent gives 0 instead of dividing by zero.
    float t = axis == 0 ? (r.width > 0 ? (local.x - r.x) / r.width : 0.f) : (r.height > 0 ? (local.y - r.y) / r.height : 0.f);
    t = Mathf::Clamp01(t);
    SetNormalizedValue(Reversed(direction) ? 1.f - t : t);
}

void Slider::OnPointerDown(PointerEventData& e) {
    // Tested here as well as in the base, whose early return would not stop the value from moving.
    if (!IsInteractable()) return;
    Selectable::OnPointerDown(e);
    UpdateFromPointer(e);
}

void Slider::OnPointerUp(PointerEventData& e) {
    // Read before the base handler clears the flag; a release without an accepted press raises no
    // event.
    bool wasPressed = IsPressed();
    Selectable::OnPointerUp(e);
    if (wasPressed) onPointerUp.Invoke();
}

void Slider::OnDrag(PointerEventData& e) {
    if (!IsInteractable()) return;
    UpdateFromPointer(e);
}

void Slider::OnInitializePotentialDrag(PointerEventData&) {}

void Slider::OnEnable() {
    Selectable::OnEnable();
    // Reflect binds `current` directly, past the checks in Set, so the value is clamped, rounded
    // and drawn here, without notifying.
    Set(current, false);
}

void Slider::Reflect(Reflector& r) {
    Selectable::Reflect(r);
    r.Field("minValue", minValue);
    r.Field("maxValue", maxValue);
    r.Field("wholeNumbers", wholeNumbers);
    r.Field("value", current);
    r.Field("direction", direction);
    r.Field("fillRect", fillRect);
    r.Field("handleRect", handleRect);
    r.Field("onValueChanged", onValueChanged);
    r.Field("onPointerUp", onPointerUp);
    r.Method("SetValue", &Slider::SetValue, this);
}

}  // namespace engine
