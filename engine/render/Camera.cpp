/*
 * Maps points between world, screen pixels and normalised viewport coordinates, and registers
 * enabled cameras with the render system. The conversions rest on pixelRect and on
 * ScreenFromWorld, which joins the inverse of the camera's pose to a scale and offset into the
 * viewport. Going back inverts that same matrix, so both directions agree.
 */
#include "engine/render/Camera.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"

namespace engine {

namespace {
// The camera's own frame: position and rotation, no scale (scaling a camera does not zoom).
Affine ViewFromWorld(const Camera& c) {
    const Transform* t = c.transform();
    return Affine::TRS(t->position(), t->rotation(), Vector3::one()).Inverse();
}
}  // namespace

Rect Camera::pixelRect() const {
    float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
    // The edges are clamped, not the width: x -0.25 with width 0.5 leaves 0 to 0.25, a quarter of
    // the screen.
    float x0 = Mathf::Clamp01(rect.x), y0 = Mathf::Clamp01(rect.y);
    float x1 = Mathf::Clamp01(rect.x + rect.width), y1 = Mathf::Clamp01(rect.y + rect.height);
    return {x0 * w, y0 * h, std::max(0.f, x1 - x0) * w, std::max(0.f, y1 - y0) * h};
}

float Camera::aspect() const {
    // An override that differs from the viewport's own ratio stretches the picture, since x and y
    // then get different pixels per unit.
    if (aspectOverride > 0.f) return aspectOverride;
    Rect p = pixelRect();
    return p.height > 0 ? p.width / p.height : 1.f;
}

Affine Camera::ScreenFromWorld() const {
    Rect p = pixelRect();
    // The floor keeps a zero or negative size from dividing by zero or flipping the picture.
    float halfH = std::max(orthographicSize, 1e-6f);
    float halfW = halfH * aspect();
    // View x in [-halfW, halfW] maps to the viewport's width, y likewise; z stays the depth.
    Affine proj;
    // With size 5 on 720x1280, halfW is 2.8125 and x gets 720 / 5.625 = 128 pixels per unit, so
    // view x 1 lands at 360 + 128 = 488.
    proj.x = {p.width / (2.f * halfW), 0, 0};
    proj.y = {0, p.height / (2.f * halfH), 0};
    proj.z = {0, 0, 1};
    proj.t = {p.x + p.width * 0.5f, p.y + p.height * 0.5f, 0};
    return proj * ViewFromWorld(*this);
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const { return ScreenFromWorld().Apply(world); }

// The caller's z decides how far in front of the camera the resulting point lies.
Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const { return ScreenFromWorld().Inverse().Apply(screen); }

Vector3 Camera::ScreenToViewportPoint(Vector3 screen) const {
    Rect p = pixelRect();
    return {p.width > 0 ? (screen.x - p.x) / p.width : 0.f, p.height > 0 ? (screen.y - p.y) / p.height : 0.f, screen.z};
}

Vector3 Camera::ViewportToScreenPoint(Vector3 v) const {
    Rect p = pixelRect();
    return {p.x + v.x * p.width, p.y + v.y * p.height, v.z};
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const { return ScreenToViewportPoint(WorldToScreenPoint(world)); }
Vector3 Camera::ViewportToWorldPoint(Vector3 v) const { return ScreenToWorldPoint(ViewportToScreenPoint(v)); }

Ray Camera::ScreenPointToRay(Vector3 screen) const {
    // The z passed in is ignored; the near plane replaces it.
    Vector3 origin = ScreenToWorldPoint({screen.x, screen.y, nearClipPlane});
    return {origin, (transform()->rotation() * Vector3::forward()).normalized()};
}

Camera* Camera::main() {
    // With several tagged cameras, the first in sorted order wins.
    for (Camera* c : RenderSystem::Get().SortedCameras()) {
        if (c->gameObject()->CompareTag("MainCamera")) return c;
    }
    return nullptr;
}

std::vector<Camera*> Camera::allCameras() { return RenderSystem::Get().SortedCameras(); }
int Camera::allCamerasCount() { return static_cast<int>(allCameras().size()); }

void Camera::OnEnable() { RenderSystem::Get().Add(this); }
void Camera::OnDisable() { RenderSystem::Get().Remove(this); }

void Camera::Reflect(Reflector& r) {
    r.Field("orthographic", orthographic);
    r.Field("orthographicSize", orthographicSize);
    r.Field("depth", depth);
    r.Field("cullingMask", cullingMask);
    r.Field("clearFlags", clearFlags);
    r.Field("backgroundColor", backgroundColor);
    r.Field("rect", rect);
    r.Field("nearClipPlane", nearClipPlane);
    r.Field("farClipPlane", farClipPlane);
}

}  // namespace engine
