/*
 * Turns each frame's touch and mouse state into pointer events. OnPhase finds the Pointer record
 * of a finger, or of the mouse under id -1, and steers it through Press, Move and Release. These
 * share the record to remember which object took the press, which takes the drag and whether a
 * click is still possible. RaycastTopmost decides what lies under a point, and the event then
 * climbs the hierarchy from there to the nearest handler. Hover and the wheel keep no press state
 * and use fresh event data.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphic.h"
#include "engine/render/Renderer.h"
#include "engine/render/RenderSystem.h"

namespace engine {

EventSystem::EventSystem() {
    // The input layer must build its frame before pointers are read: make sure it runs first.
    (void)Input::touchCount();
}

EventSystem& EventSystem::current() { return Engine::System<EventSystem>(); }

GameObject* EventSystem::RaycastTopmost(Vector2 point) {
    if (GameObject* ui = RaycastInterface(point)) return ui;
    return RaycastWorld(point);
}

GameObject* EventSystem::RaycastInterface(Vector2 point) {
    auto hits = RenderSystem::RaycastGraphics(point);
    // Relies on RaycastGraphics listing the topmost graphic first.
    return hits.empty() ? nullptr : hits.front()->gameObject();
}

GameObject* EventSystem::RaycastWorld(Vector2 point) {
    auto cameras = Camera::allCameras();
    // Goes from the last camera back to the first and stops at the first one with a hit, so
    // distances are not compared between cameras.
    for (auto it = cameras.rbegin(); it != cameras.rend(); ++it) {
        Camera* camera = *it;
        if (!camera->pixelRect().Contains(point)) continue;
        Ray ray = camera->ScreenPointToRay({point.x, point.y, 0});
        // The culling mask keeps objects that this camera does not draw from taking the pointer.
        auto hits = Physics2D::GetRayIntersectionAll(ray, camera->farClipPlane, camera->cullingMask & Physics2D::DefaultRaycastLayers);
        // Nearest first; a renderer drawn on top comes before a nearer one drawn below.
        const RaycastHit2D* best = nullptr;
        std::pair<int, int> bestOrder{0, 0};
        for (const auto& hit : hits) {
            // A collider without an active renderer gets the lowest order, so it loses to a drawn
            // object and wins only among its own kind by distance.
            std::pair<int, int> order{std::numeric_limits<int>::min(), std::numeric_limits<int>::min()};
            if (auto* r = hit.collider->GetComponent<Renderer>(); r && r->isActiveAndEnabled()) {
                order = {r->sortingLayerValue(), r->sortingOrder};
            }
            // Pairs compare the layer first, then the order within it. With (0, 2), (0, 2) and (1,
            // 0) from near to far, the second ties and is passed over, keeping the nearer one, and
            // the third wins on its layer.
            if (!best || order > bestOrder) {
                best = &hit;
                bestOrder = order;
            }
        }
        if (best) return best->collider->gameObject();
    }
    return nullptr;
}

bool EventSystem::IsPointerOverGameObject(int pointerId) {
    auto& es = current();
    for (auto& p : es.pointers) {
        // With -1 any recorded pointer can answer, fingers included. The stored raycast may be a
        // world object, so the interface is tested again at the pointer's position.
        if ((pointerId == -1 || p.data.pointerId == pointerId) && p.data.pointerCurrentRaycast &&
            RaycastInterface(p.data.position)) {
            return true;
        }
    }
    // The mouse record takes new positions only from a press until its release, so a hovering
    // mouse is tested at its live position.
    if (pointerId == -1) return RaycastInterface(Input::mousePosition()) != nullptr;
    return false;
}

GameObject* EventSystem::currentSelectedGameObject() { return current().selected.get(); }

void EventSystem::SetSelectedGameObject(GameObject* g) {
    auto& es = current();
    if (es.selected.get() == g) return;
    // The old object is told before selected changes, so during OnDeselect the current selection
    // is still that object, while OnSelect already sees the new one.
    if (GameObject* old = es.selected.get()) ExecuteHierarchy<IDeselectHandler>(old, [](IDeselectHandler& h) { h.OnDeselect(); });
    es.selected.Reset(g);
    if (g) ExecuteHierarchy<ISelectHandler>(g, [](ISelectHandler& h) { h.OnSelect(); });
}

EventSystem::Pointer& EventSystem::PointerFor(int id) {
    for (auto& p : pointers) {
        if (p.data.pointerId == id) return p;
    }
    // Growing the vector can move the records, so a Pointer reference from an earlier call must
    // not be used after this one.
    pointers.emplace_back();
    pointers.back().data.pointerId = id;
    return pointers.back();
}

void EventSystem::Press(Pointer& p, Vector2 position) {
    auto& d = p.data;
    GameObject* hit = RaycastTopmost(position);
    d.position = d.pressPosition = position;
    d.delta = {};
    d.used = false;
    d.dragging = false;
    d.eligibleForClick = true;
    d.pointerCurrentRaycast.Reset(hit);
    d.pointerPressRaycast.Reset(hit);
    GameObject* press = ExecuteHierarchy<IPointerDownHandler>(hit, [&](IPointerDownHandler& h) { h.OnPointerDown(d); });
    // When nothing handles pointer-down, the nearest click handler takes the press, so a component
    // with only OnPointerClick can still be clicked.
    if (!press) press = GetEventHandler<IPointerClickHandler>(hit);
    float now = Time::unscaledTime();
    d.clickCount = (press && press == d.pointerPress.get() && now - d.clickTime < 0.3f) ? d.clickCount + 1 : 1;
    d.clickTime = now;
    d.pointerPress.Reset(press);
    d.rawPointerPress.Reset(hit);
    // Looked up apart from the press, so a button inside a draggable parent can take the press
    // while the parent takes the drag.
    d.pointerDrag.Reset(GetEventHandler<IDragHandler>(hit));
    if (GameObject* drag = d.pointerDrag.get()) {
        ExecuteHierarchy<IInitializePotentialDragHandler>(drag, [&](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(d); });
    }
    // A press elsewhere moves the selection (an input field loses focus).
    GameObject* selectable = GetEventHandler<ISelectHandler>(hit);
    // A hit with no select handler at or above it gives null here, which clears the selection.
    SetSelectedGameObject(selectable);
    p.down = true;
}

void EventSystem::Move(Pointer& p, Vector2 position) {
    auto& d = p.data;
    d.delta = position - d.position;
    d.position = position;
    // During a drag the raycast is refreshed even for a resting pointer, since objects may move
    // beneath it.
    if (d.delta.x == 0 && d.delta.y == 0 && !d.dragging) return;
    d.pointerCurrentRaycast.Reset(RaycastTopmost(position));
    GameObject* drag = d.pointerDrag.get();
    // Without a drag target the press stays eligible, so a long slide that ends back on the
    // pressed object still clicks.
    if (!drag) return;
    // Measured from the press point, not per frame: with a threshold of 10, three moves of 4 along
    // a line give 4, 8 and 12, and the drag begins on the third.
    if (!d.dragging && Vector2::Distance(d.pressPosition, position) >= pixelDragThreshold) {
        ExecuteHierarchy<IBeginDragHandler>(drag, [&](IBeginDragHandler& h) { h.OnBeginDrag(d); });
        d.dragging = true;
        // Once dragging, the press is no longer a click on something else.
        if (GameObject* press = d.pointerPress.get(); press && press != drag) {
            ExecuteHierarchy<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(d); });
            d.pointerPress.Reset();
        }
        // Applies even when one object takes both press and drag: it keeps the press and gets
        // pointer-up on release, but no click.
        d.eligibleForClick = false;
    }
    // The frame that begins the drag passes this test too, so OnDrag follows OnBeginDrag at once.
    if (d.dragging && (d.delta.x != 0 || d.delta.y != 0)) {
        ExecuteHierarchy<IDragHandler>(drag, [&](IDragHandler& h) { h.OnDrag(d); });
    }
}

void EventSystem::Release(Pointer& p, Vector2 position, bool canceled) {
    auto& d = p.data;
    // Runs first so that a last jump past the threshold still starts the drag and rules out the
    // click below.
    Move(p, position);
    GameObject* hit = RaycastTopmost(position);
    d.pointerCurrentRaycast.Reset(hit);
    if (GameObject* press = d.pointerPress.get()) {
        ExecuteHierarchy<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(d); });
        GameObject* clickHandler = GetEventHandler<IPointerClickHandler>(hit);
        // Both lookups climb from the hit object, so pressing on a button's child and releasing on
        // the button itself still clicks. A release elsewhere finds another handler or none and
        // sends only pointer-up.
        if (!canceled && d.eligibleForClick && clickHandler == press) {
            ExecuteHierarchy<IPointerClickHandler>(press, [&](IPointerClickHandler& h) { h.OnPointerClick(d); });
        }
    }
    if (d.dragging) {
        if (GameObject* drag = d.pointerDrag.get()) ExecuteHierarchy<IEndDragHandler>(drag, [&](IEndDragHandler& h) { h.OnEndDrag(d); });
    }
    // The press and drag objects are dropped, but pointerCurrentRaycast stays, and
    // IsPointerOverGameObject reads it after the release.
    d.dragging = false;
    d.eligibleForClick = false;
    d.pointerPress.Reset();
    d.pointerDrag.Reset();
    d.rawPointerPress.Reset();
    p.down = false;
}

void EventSystem::Hover(Vector2 position) {
    GameObject* now = RaycastTopmost(position);
    if (now == hovered.get()) return;
    PointerEventData d;
    d.position = position;
    // Exit the old chain and enter the new one (objects on both chains stay entered).
    std::vector<GameObject*> oldChain, newChain;
    // Collects an object and its ancestors, nearest first. Null gives an empty chain, so moving
    // off everything exits the whole old one.
    auto chain = [](GameObject* g, std::vector<GameObject*>& out) {
        for (; g; g = g->transform()->parent() ? g->transform()->parent()->gameObject() : nullptr) out.push_back(g);
    };
    chain(hovered.get(), oldChain);
    chain(now, newChain);
    auto contains = [](const std::vector<GameObject*>& v, GameObject* g) { return std::find(v.begin(), v.end(), g) != v.end(); };
    for (GameObject* g : oldChain) {
        if (contains(newChain, g)) continue;
        for (auto& c : g->components()) {
            if (auto* h = dynamic_cast<IPointerExitHandler*>(c.get()); h && c->isActiveAndEnabled()) h->OnPointerExit(d);
        }
    }
    for (GameObject* g : newChain) {
        if (contains(oldChain, g)) continue;
        for (auto& c : g->components()) {
            if (auto* h = dynamic_cast<IPointerEnterHandler*>(c.get()); h && c->isActiveAndEnabled()) h->OnPointerEnter(d);
        }
    }
    hovered.Reset(now);
}

void EventSystem::OnPhase(FramePhase phase) {
    if (phase != FramePhase::Input) return;
    const auto& touches = Input::touches();
    if (!touches.empty()) {
        for (const Touch& t : touches) {
            Pointer& p = PointerFor(t.fingerId);
            switch (t.phase) {
                case TouchPhase::Began:
                    // The finger began again before its earlier press ended; closing that press as
                    // cancelled keeps downs and ups paired.
                    if (p.down) Release(p, t.position, true);
                    Press(p, t.position);
                    break;
                case TouchPhase::Moved:
                case TouchPhase::Stationary:
                    if (p.down) Move(p, t.position);
                    break;
                case TouchPhase::Ended:
                case TouchPhase::Canceled:
                    if (p.down) Release(p, t.position, t.phase == TouchPhase::Canceled);
                    break;
            }
        }
    } else {
        Vector2 mouse = Input::mousePosition();
        Pointer& p = PointerFor(-1);
        if (Input::GetMouseButtonDown(0)) {
            if (p.down) Release(p, mouse, true);
            Press(p, mouse);
        } else if (p.down && Input::GetMouseButton(0)) {
            Move(p, mouse);
        }
        // Tested separately from the press above, so a button that goes down and up within one
        // frame still makes a click.
        if (p.down && Input::GetMouseButtonUp(0)) Release(p, mouse, false);
        if (mouse.x != lastMouse.x || mouse.y != lastMouse.y) {
            lastMouse = mouse;
            if (!Input::touchSupported()) Hover(mouse);
        }
    }
    // A pointer still marked down whose finger vanished (focus lost) ends as cancelled.
    for (auto& p : pointers) {
        // The mouse has a negative id and is not among the touches, so without this test a held
        // mouse press would be cancelled in the same frame.
        if (!p.down || p.data.pointerId < 0) continue;
        bool present = std::any_of(touches.begin(), touches.end(), [&](const Touch& t) { return t.fingerId == p.data.pointerId; });
        if (!present) Release(p, p.data.position, true);
    }
    if (Vector2 wheel = Input::mouseScrollDelta(); wheel != Vector2{}) {
        PointerEventData d;
        d.position = Input::mousePosition();
        d.scrollDelta = wheel;
        GameObject* hit = RaycastTopmost(d.position);
        d.pointerCurrentRaycast.Reset(hit);
        ExecuteHierarchy<IScrollHandler>(hit, [&](IScrollHandler& h) { h.OnScroll(d); });
    }
}

}  // namespace engine
