#pragma once
// A scroll view: its content (a child of the viewport) moves under the viewport by dragging and
// wheel scrolling, keeps gliding with inertia, and springs back (elastic) or stops (clamped) at
// the edges. The normalised position is 0..1 per axis (0 left and bottom, 1 right and top);
// onValueChanged reports it after every frame in which the content moved.
#include "engine/core/Event.h"
#include "engine/core/Transform.h"
#include "engine/ui/EventSystem.h"

namespace engine {

enum class ScrollMovementType { Unrestricted, Elastic, Clamped };

class ScrollRect : public Component,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
    ENGINE_COMPONENT(ScrollRect)

    Ref<RectTransform> content;
    Ref<RectTransform> viewport;  // none: its own rectangle
    bool horizontal = true;
    bool vertical = true;
    ScrollMovementType movementType = ScrollMovementType::Elastic;
    float elasticity = 0.1f;
    bool inertia = true;
    float decelerationRate = 0.135f;
    float scrollSensitivity = 1.f;
    Vector2 velocity;
    SceneEvent<Vector2> onValueChanged;

    Vector2 normalizedPosition() const { return {horizontalNormalizedPosition(), verticalNormalizedPosition()}; }
    void SetNormalizedPosition(Vector2 p);
    float horizontalNormalizedPosition() const;
    void SetHorizontalNormalizedPosition(float t);
    float verticalNormalizedPosition() const;
    void SetVerticalNormalizedPosition(float t);
    void StopMovement() { velocity = {}; }
    bool isDragging() const { return dragging; }

    // Content and view boxes in the viewport's local space.
    Rect viewBounds() const;
    Rect contentBounds() const;

    void OnInitializePotentialDrag(PointerEventData& e) override;
    void OnBeginDrag(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void OnEndDrag(PointerEventData& e) override;
    void OnScroll(PointerEventData& e) override;
    void OnEnable() override;
    void LateUpdate() override;
    void Reflect(Reflector& r) override;

private:
    RectTransform* viewRect() const;
    Vector2 EdgeOffset(Vector2 delta) const;  // how far the content must move to sit inside
    void SetNormalized(int axis, float t);
    float Normalized(int axis) const;
    bool dragging = false;
    Vector2 pointerStart, contentStart, lastPosition;
    bool notifiedOnce = false;
};

}  // namespace engine
