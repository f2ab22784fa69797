/*
 * Scrolls by writing the content's anchoredPosition. Drag, wheel and normalised setters move it
 * directly; LateUpdate then applies the spring or glide, measures the drag speed and reports
 * movement. EdgeOffset is the shared edge rule: it gives the correction that would bring the
 * content back inside the view, and each movement type uses it differently. `velocity` carries
 * motion from a drag into the frames after release, and lastPosition is the previous frame's
 * position for both speed and change detection.
 */
#include "engine/ui/ScrollRect.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {

namespace {
// Axis 0 is x and axis 1 is y in these helpers and in the per-axis code below.
float Get(Vector2 v, int axis) { return axis == 0 ? v.x : v.y; }
void Set(Vector2& v, int axis, float value) { (axis == 0 ? v.x : v.y) = value; }
float Min(const Rect& r, int axis) { return axis == 0 ? r.x : r.y; }
float Size(const Rect& r, int axis) { return axis == 0 ? r.width : r.height; }

// Past an edge the content follows the pointer less and less.
float RubberDelta(float overStretching, float viewSize) {
    if (viewSize <= 0) return 0;
    // 100 units past the edge of a 400 view show as about 48. The result approaches viewSize but
    // never exceeds it, and keeps the sign of the input.
    return (1.f - 1.f / (std::fabs(overStretching) * 0.55f / viewSize + 1.f)) * viewSize * Mathf::Sign(overStretching);
}
}  // namespace

RectTransform* ScrollRect::viewRect() const { return viewport ? viewport.get() : gameObject()->rectTransform(); }

Rect ScrollRect::viewBounds() const {
    RectTransform* v = viewRect();
    return v ? v->rect() : Rect{};
}

Rect ScrollRect::contentBounds() const {
    RectTransform* c = content.get();
    if (!c) return {};
    Rect r = c->rect();
    Vector3 s = c->localScale();
    Vector3 p = c->localPosition();
    // The content is a child of the viewport (or of this object when there is no viewport).
    return {p.x + r.x * s.x, p.y + r.y * s.y, r.width * s.x, r.height * s.y};
}

// `delta` is a move not yet applied. With a view of -200..200 and content of -1800..200, a delta
// of -100 puts the content's top at 100, so the answer is +100. Disabled axes stay at 0.
Vector2 ScrollRect::EdgeOffset(Vector2 delta) const {
    Vector2 offset;
    if (movementType == ScrollMovementType::Unrestricted) return offset;
    Rect view = viewBounds(), c = contentBounds();
    for (int axis = 0; axis < 2; ++axis) {
        if (axis == 0 ? !horizontal : !vertical) continue;
        float cMin = Min(c, axis) + Get(delta, axis), cMax = cMin + Size(c, axis);
        float vMin = Min(view, axis), vMax = vMin + Size(view, axis);
        if (Size(c, axis) < Size(view, axis)) {
            // Smaller content rests at the top (vertical) or the left (horizontal).
            float target = axis == 0 ? vMin - cMin : vMax - cMax;
            Set(offset, axis, target);
        } else if (cMin > vMin) {
            Set(offset, axis, vMin - cMin);
        } else if (cMax < vMax) {
            Set(offset, axis, vMax - cMax);
        }
    }
    return offset;
}

float ScrollRect::Normalized(int axis) const {
    Rect view = viewBounds(), c = contentBounds();
    float span = Size(c, axis) - Size(view, axis);
    // Content no larger than the view has no range to divide by, so the answer is one end or the
    // other.
    if (span <= 0) return Min(view, axis) > Min(c, axis) ? 1.f : 0.f;
    return (Min(view, axis) - Min(c, axis)) / span;
}

// Inverse of Normalized, with `t` not clamped. For a view of -200..200 and content starting at
// -1800 with span 1600, t = 0.25 wants the minimum at -600, a move of +1200.
void ScrollRect::SetNormalized(int axis, float t) {
    RectTransform* c = content.get();
    if (!c) return;
    Rect view = viewBounds(), b = contentBounds();
    float span = Size(b, axis) - Size(view, axis);
    float desiredMin = Min(view, axis) - t * span;
    float move = desiredMin - Min(b, axis);
    if (std::fabs(move) < 1e-4f) return;
    Vector2 p = c->anchoredPosition;
    Set(p, axis, Get(p, axis) + move);
    c->anchoredPosition = p;
    // Stops the glide on this axis, which would otherwise pull the content off the requested
    // position.
    Set(velocity, axis, 0.f);
}

float ScrollRect::horizontalNormalizedPosition() const { return Normalized(0); }
float ScrollRect::verticalNormalizedPosition() const { return Normalized(1); }
void ScrollRect::SetHorizontalNormalizedPosition(float t) { SetNormalized(0, t); }
void ScrollRect::SetVerticalNormalizedPosition(float t) { SetNormalized(1, t); }
void ScrollRect::SetNormalizedPosition(Vector2 p) {
    SetNormalized(0, p.x);
    SetNormalized(1, p.y);
}

// Any remaining glide ends before the drag begins, so the content does not slide on under the
// pointer.
void ScrollRect::OnInitializePotentialDrag(PointerEventData&) { velocity = {}; }

void ScrollRect::OnBeginDrag(PointerEventData& e) {
    if (!content || e.button != PointerButton::Left) return;
    // From where the finger went down, so the content does not lag by the drag threshold.
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(viewRect(), e.pressPosition, nullptr, pointerStart)) return;
    contentStart = content->anchoredPosition;
    dragging = true;
}

void ScrollRect::OnDrag(PointerEventData& e) {
    if (!dragging || !content) return;
    Vector2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(viewRect(), e.position, nullptr, local)) return;
    Vector2 delta = local - pointerStart;
    // Computed from the start of the drag, not added up per event, so the edge resistance does not
    // accumulate and vanishes when the pointer comes back.
    Vector2 position = contentStart + delta;
    // A locked axis keeps its current position.
    if (!horizontal) position.x = content->anchoredPosition.x;
    if (!vertical) position.y = content->anchoredPosition.y;
    Vector2 offset = EdgeOffset(position - content->anchoredPosition);
    if (movementType != ScrollMovementType::Unrestricted) position += offset;
    if (movementType == ScrollMovementType::Elastic) {
        Rect view = viewBounds();
        // The offset has already put the position on the edge; this lets it out again by the
        // reduced amount, about 48 for a pointer 100 past in a 400 view.
        if (offset.x != 0) position.x -= RubberDelta(offset.x, view.width);
        if (offset.y != 0) position.y -= RubberDelta(offset.y, view.height);
    }
    content->anchoredPosition = position;
}

// Velocity is kept, so LateUpdate can carry on the glide.
void ScrollRect::OnEndDrag(PointerEventData&) { dragging = false; }

void ScrollRect::OnScroll(PointerEventData& e) {
    if (!content) return;
    Vector2 delta = e.scrollDelta;
    delta.y = -delta.y;  // wheel up shows what is above
    if (vertical && !horizontal) {
        // In a one-axis view the stronger wheel axis drives the scroll, so a sideways wheel also
        // works on a vertical list.
        if (std::fabs(delta.x) > std::fabs(delta.y)) delta.y = delta.x;
        delta.x = 0;
    }
    if (horizontal && !vertical) {
        if (std::fabs(delta.y) > std::fabs(delta.x)) delta.x = delta.y;
        delta.y = 0;
    }
    constexpr float kUnitsPerNotch = 20.f;
    Vector2 position = content->anchoredPosition + delta * (scrollSensitivity * kUnitsPerNotch);
    // Clamped content stops at the edge here. Elastic content may overshoot, and LateUpdate
    // springs it back.
    if (movementType == ScrollMovementType::Clamped) position += EdgeOffset(position - content->anchoredPosition);
    content->anchoredPosition = position;
}

void ScrollRect::OnEnable() {
    (void)EventSystem::current();
    // Change detection restarts from the present position, so a move made while disabled is not
    // reported.
    if (content) lastPosition = content->anchoredPosition;
}

void ScrollRect::LateUpdate() {
    RectTransform* c = content.get();
    if (!c) return;
    float dt = Time::unscaledDeltaTime();
    Vector2 position = c->anchoredPosition;
    Vector2 offset = EdgeOffset({});
    // The pointer owns the position during a drag. A zero dt is skipped as nothing would move.
    if (!dragging && dt > 0 && (offset.x != 0 || offset.y != 0 || velocity.x != 0 || velocity.y != 0)) {
        for (int axis = 0; axis < 2; ++axis) {
            float off = Get(offset, axis), v = Get(velocity, axis), p = Get(position, axis);
            if (movementType == ScrollMovementType::Elastic && off != 0) {
                // Critically damped spring back to the edge.
                float smooth = std::max(elasticity, 1e-4f);
                float omega = 2.f / smooth, x = omega * dt;
                // Rational approximation of e^-x. With elasticity 0.1 and dt 1/60, x is 0.333 and
                // this gives 0.717; content at rest 100 past the edge is about 95.6 past after
                // that frame.
                float exp = 1.f / (1.f + x + 0.48f * x * x + 0.235f * x * x * x);
                float change = -off;
                float temp = (v + omega * change) * dt;
                v = (v - omega * temp) * exp;
                float target = p + off;
                p = target + (change + temp) * exp;
                // Snapping ends the approach, which would otherwise go on in ever smaller steps.
                if (std::fabs(p - target) < 0.01f) {
                    p = target;
                    v = 0;
                }
            } else if (inertia) {
                // decelerationRate is the share of speed left after one second, whatever the frame
                // rate: at 0.135, 1000 units per second fall to 135.
                v *= std::pow(decelerationRate, dt);
                if (std::fabs(v) < 1.f) v = 0;
                p += v * dt;
            } else {
                v = 0;
            }
            Set(velocity, axis, v);
            Set(position, axis, p);
        }
        if (movementType == ScrollMovementType::Clamped) position += EdgeOffset(position - c->anchoredPosition);
        c->anchoredPosition = position;
    }
    if (dragging && inertia && dt > 0) {
        // Needs lastPosition from the previous frame, so it must come before the update below. At
        // 60 frames per second the blend takes a sixth of the new speed, which evens out jitter
        // and lets the speed fade when the pointer pauses before release.
        Vector2 now = (c->anchoredPosition - lastPosition) / dt;
        velocity = Vector2::Lerp(velocity, now, dt * 10.f);
    }
    if (!notifiedOnce || c->anchoredPosition != lastPosition) {
        // The first pass just records the position and reports nothing.
        bool moved = notifiedOnce;
        notifiedOnce = true;
        // Stored before the event, so content moved by a listener counts as a change in the next
        // frame.
        lastPosition = c->anchoredPosition;
        if (moved) onValueChanged.Invoke(normalizedPosition());
    }
}

void ScrollRect::Reflect(Reflector& r) {
    r.Field("content", content);
    r.Field("viewport", viewport);
    r.Field("horizontal", horizontal);
    r.Field("vertical", vertical);
    r.Field("movementType", movementType);
    r.Field("elasticity", elasticity);
    r.Field("inertia", inertia);
    r.Field("decelerationRate", decelerationRate);
    r.Field("scrollSensitivity", scrollSensitivity);
    r.Field("onValueChanged", onValueChanged);
}

}  // namespace engine
