#pragma once
// 3D queries and settings. Queries see every enabled collider on an active object whose layer is
// in the mask, triggers included. Rays are world-space: turning a screen point into a ray is the
// camera's job.
#include <limits>
#include <vector>

#include "engine/physics/Bounds.h"

namespace engine {

class Collider;

struct RaycastHit {
    Collider* collider = nullptr;
    Vector3 point;
    Vector3 normal;
    float distance = 0.f;
};

class Physics {
public:
    static constexpr int AllLayers = ~0;
    static constexpr int IgnoreRaycastLayer = 1 << 2;
    static constexpr int DefaultRaycastLayers = ~IgnoreRaycastLayer;
    static constexpr float Infinity = std::numeric_limits<float>::infinity();

    static Vector3 gravity();  // (0, -9.81, 0) by default
    static void SetGravity(Vector3 g);

    // Colliders touching the sphere (surfaces touching count), in registration order.
    static std::vector<Collider*> OverlapSphere(Vector3 center, float radius, int layerMask = AllLayers);
    // The nearest hit within maxDistance; a ray starting inside a collider hits it at distance 0.
    static bool Raycast(const Ray& ray, RaycastHit& hitInfo, float maxDistance = Infinity,
                        int layerMask = DefaultRaycastLayers);
    static bool Raycast(const Ray& ray, float maxDistance = Infinity, int layerMask = DefaultRaycastLayers);
    // Every hit, nearest first.
    static std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = Infinity,
                                              int layerMask = DefaultRaycastLayers);
};

// Makes the physics components known to prefab and scene files.
void RegisterPhysicsComponents();

}  // namespace engine
