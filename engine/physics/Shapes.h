#pragma once
// Engine-internal geometry of the colliders in world space, and the tests between shapes.
#include <array>
#include <optional>

#include "engine/physics/Bounds.h"

namespace engine {

class Collider;
class Collider2D;

namespace shapes {

// 2D: a convex quadrilateral (corners counter-clockwise or clockwise) or a circle, at depth z.
struct Shape2D {
    bool circle = false;
    std::array<Vector2, 4> corners{};
    Vector2 centre;
    float radius = 0.f;
    float z = 0.f;
};
Shape2D WorldShape(const Collider2D& c);
bool Contains(const Shape2D& s, Vector2 p);
bool Overlap(const Shape2D& a, const Shape2D& b);
// Entry distance of an in-plane ray (direction unit length) and the normal there.
std::optional<float> RayEntry(const Shape2D& s, Vector2 origin, Vector2 dir, Vector2* normal);

// 3D: a sphere or an oriented box.
struct Shape3D {
    bool sphere = false;
    Vector3 centre;
    float radius = 0.f;
    std::array<Vector3, 3> axes{};  // unit axes of the box
    Vector3 half;                   // half extents along the axes
};
Shape3D WorldShape(const Collider& c);
Bounds BoundsOf(const Shape3D& s);
bool Overlap(const Shape3D& a, const Shape3D& b);
std::optional<float> RayEntry(const Shape3D& s, const Ray& ray, Vector3* normal);

}  // namespace shapes
}  // namespace engine
