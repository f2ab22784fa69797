#pragma once
// 2D queries and settings. Queries see every enabled 2D collider on an active object whose layer
// is in the mask, triggers included.
//
// A ray through a screen point: the camera makes a world-space Ray (for an orthographic camera it
// runs along z) and GetRayIntersectionAll returns every 2D collider whose plane the ray crosses
// inside the shape, nearest first. RaycastAll is the in-plane form: a 2D ray from a point.
#include <limits>
#include <vector>

#include "engine/physics/Bounds.h"

namespace engine {

class Collider2D;

struct RaycastHit2D {
    Collider2D* collider = nullptr;
    Vector2 point;
    Vector2 normal;      // in-plane rays; (0, 0) for rays crossing the plane
    float distance = 0.f;
    explicit operator bool() const { return collider != nullptr; }
};

class Physics2D {
public:
    static constexpr int AllLayers = ~0;
    static constexpr int DefaultRaycastLayers = ~(1 << 2);
    static constexpr float Infinity = std::numeric_limits<float>::infinity();

    static Vector2 gravity();  // (0, -9.81) by default
    static void SetGravity(Vector2 g);

    // The first collider (in registration order) containing the point; none when no collider does.
    static Collider2D* OverlapPoint(Vector2 point, int layerMask = AllLayers);
    static std::vector<Collider2D*> OverlapPointAll(Vector2 point, int layerMask = AllLayers);

    // In-plane ray from origin along direction; hits nearest first. A ray starting inside a
    // shape hits it at distance 0.
    static std::vector<RaycastHit2D> RaycastAll(Vector2 origin, Vector2 direction, float distance = Infinity,
                                                int layerMask = DefaultRaycastLayers);
    static RaycastHit2D Raycast(Vector2 origin, Vector2 direction, float distance = Infinity,
                                int layerMask = DefaultRaycastLayers);

    // A world-space 3D ray (from a camera through a screen point) against the 2D colliders.
    static std::vector<RaycastHit2D> GetRayIntersectionAll(const Ray& ray, float distance = Infinity,
                                                           int layerMask = DefaultRaycastLayers);
};

}  // namespace engine
