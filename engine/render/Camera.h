#pragma once
// Orthographic camera looking along +z: it shows a box `orthographicSize` world units from its
// centre to the top edge, and `orthographicSize * aspect` to the side edge, in its viewport
// rectangle of the screen. Cameras draw in depth order (lower first); each draws only the layers
// of its culling mask.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/physics/Bounds.h"  // Ray
#include "engine/render/Affine.h"

namespace engine {

enum class CameraClearFlags { Skybox, SolidColor, Depth, Nothing };

class Camera final : public Component {
    ENGINE_COMPONENT(Camera)

    bool orthographic = true;  // perspective projection is not supported; such a camera draws orthographically
    float orthographicSize = 5.f;
    float depth = 0.f;
    int cullingMask = -1;  // every layer
    CameraClearFlags clearFlags = CameraClearFlags::SolidColor;
    Color backgroundColor{0.192f, 0.302f, 0.475f, 1.f};
    Rect rect{0, 0, 1, 1};  // viewport, normalised
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.f;

    float aspect() const;  // width / height of the viewport unless set
    void SetAspect(float value) { aspectOverride = value; }
    void ResetAspect() { aspectOverride = 0.f; }
    Rect pixelRect() const;
    int pixelWidth() const { return static_cast<int>(pixelRect().width); }
    int pixelHeight() const { return static_cast<int>(pixelRect().height); }

    // Screen points are pixels from the bottom-left; z is the distance in front of the camera.
    Vector3 WorldToScreenPoint(Vector3 world) const;
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    Vector3 WorldToViewportPoint(Vector3 world) const;
    Vector3 ViewportToWorldPoint(Vector3 viewport) const;
    Vector3 ScreenToViewportPoint(Vector3 screen) const;
    Vector3 ViewportToScreenPoint(Vector3 viewport) const;
    // From the near plane at the screen point, straight ahead.
    Ray ScreenPointToRay(Vector3 screen) const;

    // The enabled camera tagged "MainCamera" (none without one).
    static Camera* main();
    // Enabled cameras in drawing order.
    static std::vector<Camera*> allCameras();
    static int allCamerasCount();

    // Engine side: world to screen pixels (x, y) and view depth (z).
    Affine ScreenFromWorld() const;

    void OnEnable() override;
    void OnDisable() override;
    void Reflect(Reflector& r) override;

private:
    float aspectOverride = 0.f;
};

}  // namespace engine
