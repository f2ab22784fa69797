/*
 * Answers 3D queries by scanning the PhysicsWorld collider list, skipping layers off the mask and
 * testing the rest as world-space shapes built afresh on each call. Both Raycast forms end in
 * RaycastAll, so mask, range and ordering are decided in one place. Gravity is stored in the world
 * as well, and component registration covers the 2D types along with the 3D ones.
 */
#include "engine/physics/Physics.h"

#include <algorithm>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Shapes.h"

namespace engine {

Vector3 Physics::gravity() { return PhysicsWorld::Get().gravity; }
void Physics::SetGravity(Vector3 g) { PhysicsWorld::Get().gravity = g; }

std::vector<Collider*> Physics::OverlapSphere(Vector3 center, float radius, int layerMask) {
    shapes::Shape3D query;
    query.sphere = true;
    query.centre = center;
    // A negative radius becomes 0, which makes the query a single point.
    query.radius = std::max(0.f, radius);
    std::vector<Collider*> out;
    for (Collider* c : PhysicsWorld::Get().Colliders3D()) {
        if (!LayerMask::Contains(layerMask, c->gameObject()->layer)) continue;
        if (shapes::Overlap(query, shapes::WorldShape(*c))) out.push_back(c);
    }
    return out;
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, int layerMask) {
    std::vector<RaycastHit> hits;
    if (ray.direction == Vector3::zero()) return hits;
    for (Collider* c : PhysicsWorld::Get().Colliders3D()) {
        if (!LayerMask::Contains(layerMask, c->gameObject()->layer)) continue;
        Vector3 normal;
        auto t = shapes::RayEntry(shapes::WorldShape(*c), ray, &normal);
        // The range is inclusive: an entry at exactly maxDistance still counts.
        if (!t || *t > maxDistance) continue;
        hits.push_back({c, ray.GetPoint(*t), normal, *t});
    }
    // Stable, so hits at equal distance keep the order of the world's list, which also settles
    // which one Raycast returns.
    std::stable_sort(hits.begin(), hits.end(), [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
    return hits;
}

bool Physics::Raycast(const Ray& ray, RaycastHit& hitInfo, float maxDistance, int layerMask) {
    auto hits = RaycastAll(ray, maxDistance, layerMask);
    // On a miss hitInfo keeps whatever the caller had in it.
    if (hits.empty()) return false;
    hitInfo = hits.front();
    return true;
}

bool Physics::Raycast(const Ray& ray, float maxDistance, int layerMask) {
    RaycastHit unused;
    return Raycast(ray, unused, maxDistance, layerMask);
}

void RegisterPhysicsComponents() {
    ComponentRegistry::Register<BoxCollider2D>();
    ComponentRegistry::Register<CircleCollider2D>();
    ComponentRegistry::Register<SphereCollider>();
    ComponentRegistry::Register<BoxCollider>();
    ComponentRegistry::Register<Rigidbody>();
    ComponentRegistry::Register<Rigidbody2D>();
}

}  // namespace engine
