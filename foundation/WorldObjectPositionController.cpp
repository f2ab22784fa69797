/*
 * Moves an object once, on waking, to a screen edge or corner seen by the main camera. Awake turns
 * a screen corner into a world point and subtracts the offset. Later changes of anchor, offset or
 * screen size do not move it.
 */
#include "foundation/WorldObjectPositionController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"

namespace starcue {

void WorldObjectPositionController::Awake() {
    // The centre anchor leaves before the camera lookup, so it needs no camera and logs no error.
    if (anchor == ScreenAnchor::MIDDLE_CENTER) return;
    engine::Camera* camera = engine::Camera::main();
    if (!camera) {
        engine::Log::Error("WorldObjectPositionController: no main camera; " + gameObject()->name + " stays in place");
        return;
    }
    const float w = static_cast<float>(engine::Screen::width());
    const float h = static_cast<float>(engine::Screen::height());
    auto at = [camera](float x, float y) { return camera->ScreenToWorldPoint(engine::Vector3(x, y, 0.f)); };
    engine::Transform* t = transform();
    // Axes the anchor does not govern keep these values: z throughout, x for top and bottom
    // centre, y for middle left and right.
    const engine::Vector3 current = t->position();
    const engine::Vector3& off = offsetPosition;
    engine::Vector3 p = current;
    switch (anchor) {
        // Height h is the top edge. With that corner at world (-8, 5) and an offset of (1, 1), the
        // object lands at (-9, 4).
        case ScreenAnchor::TOP_LEFT: p = {at(0, h).x - off.x, at(0, h).y - off.y, current.z}; break;
        case ScreenAnchor::TOP_CENTER: p = {current.x, at(0, h).y - off.y, current.z}; break;
        case ScreenAnchor::TOP_RIGHT: p = {at(w, h).x - off.x, at(w, h).y - off.y, current.z}; break;
        case ScreenAnchor::MIDDLE_LEFT: p = {at(0, 0).x - off.x, current.y, current.z}; break;
        case ScreenAnchor::MIDDLE_CENTER: break;
        case ScreenAnchor::MIDDLE_RIGHT: p = {at(w, 0).x - off.x, current.y, current.z}; break;
        case ScreenAnchor::BOTTOM_LEFT: p = {at(0, 0).x - off.x, at(0, 0).y - off.y, current.z}; break;
        case ScreenAnchor::BOTTOM_CENTER: p = {current.x, at(0, 0).y - off.y, current.z}; break;
        case ScreenAnchor::BOTTOM_RIGHT: p = {at(w, 0).x - off.x, at(w, 0).y - off.y, current.z}; break;
    }
    t->SetPosition(p);
}

void WorldObjectPositionController::Reflect(engine::Reflector& r) {
    engine::Component::Reflect(r);
    r.Field("anchor", anchor);
    r.Field("offsetPosition", offsetPosition);
}

}  // namespace starcue
