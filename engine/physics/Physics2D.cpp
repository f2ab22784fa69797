/*
 * Answers 2D queries by scanning the PhysicsWorld list of 2D colliders, with the layer mask tested
 * before any geometry. Point queries ask the collider itself, while both kinds of ray work on a
 * world shape built for the call. The ray queries collect every hit and then sort, so Raycast
 * costs as much as RaycastAll.
 */
#include "engine/physics/Physics2D.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Shapes.h"

namespace engine {
namespace {

// Stable, so colliders at the same distance, such as sprites sharing one z, stay in the order of
// the world's list.
void SortByDistance(std::vector<RaycastHit2D>& hits) {
    std::stable_sort(hits.begin(), hits.end(), [](const RaycastHit2D& a, const RaycastHit2D& b) { return a.distance < b.distance; });
}

}  // namespace

Vector2 Physics2D::gravity() { return PhysicsWorld::Get().gravity2D; }
void Physics2D::SetGravity(Vector2 g) { PhysicsWorld::Get().gravity2D = g; }

std::vector<Collider2D*> Physics2D::OverlapPointAll(Vector2 point, int layerMask) {
    std::vector<Collider2D*> out;
    for (Collider2D* c : PhysicsWorld::Get().Colliders2D()) {
        if (LayerMask::Contains(layerMask, c->gameObject()->layer) && c->OverlapPoint(point)) out.push_back(c);
    }
    return out;
}

// Does its own scan instead of using OverlapPointAll, so it can stop at the first match.
Collider2D* Physics2D::OverlapPoint(Vector2 point, int layerMask) {
    for (Collider2D* c : PhysicsWorld::Get().Colliders2D()) {
        if (LayerMask::Contains(layerMask, c->gameObject()->layer) && c->OverlapPoint(point)) return c;
    }
    return nullptr;
}

std::vector<RaycastHit2D> Physics2D::RaycastAll(Vector2 origin, Vector2 direction, float distance, int layerMask) {
    std::vector<RaycastHit2D> hits;
    // With unit length, t below is a world distance: directions (2, 0) and (1, 0) give the same
    // hits and the same range limit.
    Vector2 dir = direction.normalized();
    if (dir == Vector2::zero()) return hits;
    for (Collider2D* c : PhysicsWorld::Get().Colliders2D()) {
        if (!LayerMask::Contains(layerMask, c->gameObject()->layer)) continue;
        Vector2 normal;
        auto t = shapes::RayEntry(shapes::WorldShape(*c), origin, dir, &normal);
        if (!t || *t > distance) continue;
        hits.push_back({c, origin + dir * *t, normal, *t});
    }
    SortByDistance(hits);
    return hits;
}

RaycastHit2D Physics2D::Raycast(Vector2 origin, Vector2 direction, float distance, int layerMask) {
    auto hits = RaycastAll(origin, direction, distance, layerMask);
    // A miss yields a default hit, whose null collider makes it test false.
    return hits.empty() ? RaycastHit2D{} : hits.front();
}

std::vector<RaycastHit2D> Physics2D::GetRayIntersectionAll(const Ray& ray, float distance, int layerMask) {
    std::vector<RaycastHit2D> hits;
    if (std::fabs(ray.direction.z) < 1e-8f) return hits;  // parallel to every collider plane
    for (Collider2D* c : PhysicsWorld::Get().Colliders2D()) {
        if (!LayerMask::Contains(layerMask, c->gameObject()->layer)) continue;
        auto shape = shapes::WorldShape(*c);
        // Solves origin.z + t * direction.z = shape.z. From z = -10 along +z, a shape at z = -2
        // gives t = 8; a negative t means the plane lies behind the origin.
        float t = (shape.z - ray.origin.z) / ray.direction.z;
        if (t < 0.f || t > distance) continue;
        Vector3 p = ray.GetPoint(t);
        if (!shapes::Contains(shape, {p.x, p.y})) continue;
        hits.push_back({c, {p.x, p.y}, {}, t});
    }
    SortByDistance(hits);
    return hits;
}

}  // namespace engine
