#pragma once
// Pointer events for interface widgets and world objects. Once a frame, in the Input phase, the
// event system reads the touches (or, without touches, the left mouse button) from the input
// layer, finds what is under each pointer — the topmost interface graphic that takes pointer
// events, or where no graphic does, the world object with a 2D collider that is drawn on top
// (cameras from the last drawn, then sorting layer and order of the object's renderer, then the
// nearest) — and sends the events to the nearest object at or above it that handles them: down,
// up, click (released over the object that took the press), drag (after a small movement) and
// scroll (the input layer's mouse wheel, sent to what is under the mouse). Anything else under
// the pointer receives nothing.
//
// It runs once something asks for it: every widget does when enabled; a scene with only custom
// handlers calls EventSystem::current() once.
#include <deque>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

namespace engine {

class Graphic;

enum class PointerButton { Left, Right, Middle };

struct PointerEventData {
    int pointerId = -1;  // finger id, or -1 for the mouse
    PointerButton button = PointerButton::Left;
    Vector2 position, delta, pressPosition;
    Vector2 scrollDelta;
    Ref<GameObject> pointerCurrentRaycast;  // topmost object under the pointer
    Ref<GameObject> pointerPressRaycast;    // topmost object when it went down
    Ref<GameObject> pointerPress;           // the object that took the press
    Ref<GameObject> rawPointerPress;
    Ref<GameObject> pointerDrag;            // the object that takes the drag
    Ref<GameObject> pointerEnter;
    bool eligibleForClick = false;
    bool dragging = false;
    int clickCount = 0;
    float clickTime = 0;
    bool used = false;
    void Use() { used = true; }
};

struct IPointerDownHandler {
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData& e) = 0;
};
struct IPointerUpHandler {
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(PointerEventData& e) = 0;
};
struct IPointerClickHandler {
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(PointerEventData& e) = 0;
};
struct IPointerEnterHandler {
    virtual ~IPointerEnterHandler() = default;
    virtual void OnPointerEnter(PointerEventData& e) = 0;
};
struct IPointerExitHandler {
    virtual ~IPointerExitHandler() = default;
    virtual void OnPointerExit(PointerEventData& e) = 0;
};
struct IInitializePotentialDragHandler {
    virtual ~IInitializePotentialDragHandler() = default;
    virtual void OnInitializePotentialDrag(PointerEventData& e) = 0;
};
struct IBeginDragHandler {
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(PointerEventData& e) = 0;
};
struct IDragHandler {
    virtual ~IDragHandler() = default;
    virtual void OnDrag(PointerEventData& e) = 0;
};
struct IEndDragHandler {
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(PointerEventData& e) = 0;
};
struct IScrollHandler {
    virtual ~IScrollHandler() = default;
    virtual void OnScroll(PointerEventData& e) = 0;
};
struct ISelectHandler {
    virtual ~ISelectHandler() = default;
    virtual void OnSelect() = 0;
};
struct IDeselectHandler {
    virtual ~IDeselectHandler() = default;
    virtual void OnDeselect() = 0;
};

// Sends an event to the components of the nearest object at or above `start` that handle it;
// returns that object (none when nothing up the chain handles it).
template <class Handler, class F>
GameObject* ExecuteHierarchy(GameObject* start, F&& call) {
    for (GameObject* g = start; g; g = g->transform()->parent() ? g->transform()->parent()->gameObject() : nullptr) {
        bool handled = false;
        std::vector<Ref<Component>> list;
        for (auto& c : g->components()) list.emplace_back(c.get());
        for (auto& ref : list) {
            Component* c = ref.get();
            if (!c || !c->isActiveAndEnabled()) continue;
            if (auto* h = dynamic_cast<Handler*>(c)) {
                call(*h);
                handled = true;
            }
        }
        if (handled) return g;
    }
    return nullptr;
}

template <class Handler>
GameObject* GetEventHandler(GameObject* start) {
    for (GameObject* g = start; g; g = g->transform()->parent() ? g->transform()->parent()->gameObject() : nullptr) {
        for (auto& c : g->components()) {
            if (c->isActiveAndEnabled() && dynamic_cast<Handler*>(c.get())) return g;
        }
    }
    return nullptr;
}

class EventSystem final : public FrameSystem {
public:
    EventSystem();
    // The world's event system, started on first use.
    static EventSystem& current();

    float pixelDragThreshold = 10.f;

    // The topmost object under a screen point that takes pointer events; none when nothing.
    static GameObject* RaycastTopmost(Vector2 screenPoint);
    // The interface object alone, and the world object with a 2D collider alone.
    static GameObject* RaycastInterface(Vector2 screenPoint);
    static GameObject* RaycastWorld(Vector2 screenPoint);
    // Whether a pointer (finger id, or -1 for the mouse) is over an interface object (a world
    // object under it does not count).
    static bool IsPointerOverGameObject(int pointerId = -1);

    static GameObject* currentSelectedGameObject();
    static void SetSelectedGameObject(GameObject* selected);

    void OnPhase(FramePhase phase) override;

private:
    struct Pointer {
        PointerEventData data;
        bool down = false;
    };
    Pointer& PointerFor(int id);
    void Press(Pointer& p, Vector2 position);
    void Move(Pointer& p, Vector2 position);
    void Release(Pointer& p, Vector2 position, bool canceled);
    void Hover(Vector2 position);

    std::vector<Pointer> pointers;
    Ref<GameObject> selected;
    Ref<GameObject> hovered;
    Vector2 lastMouse{-1, -1};
};

}  // namespace engine
