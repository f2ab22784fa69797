/*
 * Turns colliders into plain world-space shapes and answers point, overlap and ray questions on
 * those. WorldShape reads the transform at the moment of the call, so a shape is a snapshot and
 * must be made again after the object moves. Circles and spheres are solved by distance, quads and
 * boxes by separating axes or by clipping the ray against their sides. Touching counts as
 * overlapping, and a ray that starts inside a shape enters it at distance 0.
 */
#include "engine/physics/Shapes.h"

#include <cmath>
#include <limits>

#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collider2D.h"

namespace engine::shapes {
namespace {

// Positive when b points counter-clockwise of a, negative when clockwise, zero when they are
// parallel.
float Cross(Vector2 a, Vector2 b) { return a.x * b.y - a.y * b.x; }
float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }

// Shoelace sum: positive for counter-clockwise corners, negative for clockwise, zero for a
// collapsed quad. For (0,0), (1,0), (1,1), (0,1) the cross products are 0, 1, 1, 0, giving an area
// of 1.
float SignedArea(const std::array<Vector2, 4>& c) {
    float a = 0.f;
    for (size_t i = 0; i < 4; ++i) a += Cross(c[i], c[(i + 1) % 4]);
    return a * 0.5f;
}

// Outward unit normal of edge i of a quad.
Vector2 EdgeNormal(const std::array<Vector2, 4>& c, size_t i, bool ccw) {
    Vector2 e = c[(i + 1) % 4] - c[i];
    // The winding decides which perpendicular points outward. The bottom edge of a
    // counter-clockwise square runs along (1, 0), and its normal is (0, -1).
    Vector2 n = ccw ? Vector2{e.y, -e.x} : Vector2{-e.y, e.x};
    return n.normalized();
}

float SegmentDistance(Vector2 p, Vector2 a, Vector2 b) {
    Vector2 ab = b - a;
    float len2 = Dot(ab, ab);
    // Clamping keeps the nearest point between a and b. A zero-length segment takes t = 0, which
    // avoids a division by zero and measures the distance to a.
    float t = len2 > 0.f ? Mathf::Clamp01(Dot(p - a, ab) / len2) : 0.f;
    return Vector2::Distance(p, a + ab * t);
}

bool SeparatedOnAxis(const Shape2D& a, const Shape2D& b, Vector2 axis) {
    auto range = [&](const Shape2D& s, float& lo, float& hi) {
        lo = std::numeric_limits<float>::infinity();
        hi = -lo;
        for (auto p : s.corners) {
            float d = Dot(p, axis);
            lo = std::min(lo, d);
            hi = std::max(hi, d);
        }
    };
    float alo, ahi, blo, bhi;
    range(a, alo, ahi);
    range(b, blo, bhi);
    // Strict comparison, so ranges that share just an end point are not separated.
    return ahi < blo || bhi < alo;
}

Vector3 Abs(Vector3 v) { return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)}; }
float Component(Vector3 v, int i) { return i == 0 ? v.x : (i == 1 ? v.y : v.z); }

// Clamps the offset from the centre to the half extent along each axis. With a half extent of 1,
// an offset of 3 becomes 1 while 0.4 stays, so a point inside the box comes back as itself, up to
// rounding.
Vector3 ClosestPointInBox(const Shape3D& box, Vector3 p) {
    Vector3 d = p - box.centre;
    Vector3 q = box.centre;
    for (int i = 0; i < 3; ++i) {
        float h = Component(box.half, i);
        q += box.axes[i] * Mathf::Clamp(Vector3::Dot(d, box.axes[i]), -h, h);
    }
    return q;
}

bool BoxesOverlap(const Shape3D& a, const Shape3D& b) {
    // Separating axes of two oriented boxes: 3 + 3 face normals and 9 edge cross products.
    constexpr float eps = 1e-6f;
    // r is the rotation of b expressed in the frame of a. The eps matters when two edges are
    // nearly parallel: their cross product is then almost zero, and rounding alone could make the
    // boxes look separated.
    float r[3][3], absR[3][3];
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            r[i][j] = Vector3::Dot(a.axes[i], b.axes[j]);
            absR[i][j] = std::fabs(r[i][j]) + eps;
        }
    }
    Vector3 d = b.centre - a.centre;
    float t[3] = {Vector3::Dot(d, a.axes[0]), Vector3::Dot(d, a.axes[1]), Vector3::Dot(d, a.axes[2])};
    float ha[3] = {a.half.x, a.half.y, a.half.z}, hb[3] = {b.half.x, b.half.y, b.half.z};
    for (int i = 0; i < 3; ++i) {
        float ra = ha[i], rb = hb[0] * absR[i][0] + hb[1] * absR[i][1] + hb[2] * absR[i][2];
        if (std::fabs(t[i]) > ra + rb) return false;
    }
    for (int j = 0; j < 3; ++j) {
        float ra = ha[0] * absR[0][j] + ha[1] * absR[1][j] + ha[2] * absR[2][j], rb = hb[j];
        // The centre offset along b's axis j, rebuilt from its components in a's frame.
        float tj = t[0] * r[0][j] + t[1] * r[1][j] + t[2] * r[2][j];
        if (std::fabs(tj) > ra + rb) return false;
    }
    for (int i = 0; i < 3; ++i) {
        int i1 = (i + 1) % 3, i2 = (i + 2) % 3;
        for (int j = 0; j < 3; ++j) {
            int j1 = (j + 1) % 3, j2 = (j + 2) % 3;
            // The axis here is a.axes[i] x b.axes[j]. It is not normalised, which is fine because
            // the radii and the offset carry the same factor.
            float ra = ha[i1] * absR[i2][j] + ha[i2] * absR[i1][j];
            float rb = hb[j1] * absR[i][j2] + hb[j2] * absR[i][j1];
            float tv = t[i2] * r[i1][j] - t[i1] * r[i2][j];
            if (std::fabs(tv) > ra + rb) return false;
        }
    }
    return true;
}

// Solves t*t + 2*b*t + c = 0 for the distance along dir, which must have unit length since the
// squared term has no factor. One body serves circles and spheres; z joins in for Vector3 only.
template <class V>
std::optional<float> SphereEntry(V centre, float radius, V origin, V dir, V* normal) {
    V m = origin - centre;
    float b = m.x * dir.x + m.y * dir.y;
    float c = m.x * m.x + m.y * m.y - radius * radius;
    if constexpr (std::is_same_v<V, Vector3>) {
        b += m.z * dir.z;
        c += m.z * m.z;
    }
    if (c <= 0.f) {  // starts inside
        if (normal) *normal = -dir;
        return 0.f;
    }
    float disc = b * b - c;
    if (disc < 0.f) return std::nullopt;
    // The smaller root is the entry. From (-5, 0) along (1, 0) towards a unit circle at the
    // origin, b is -5, c is 24 and disc is 1, so t is 4. A negative result means the circle lies
    // behind the origin.
    float t = -b - std::sqrt(disc);
    if (t < 0.f) return std::nullopt;
    if (normal) *normal = (origin + dir * t - centre).normalized();
    return t;
}

}  // namespace

Shape2D WorldShape(const Collider2D& c) {
    Shape2D s;
    const Transform* t = c.transform();
    Vector3 centre = t->TransformPoint(Vector3(c.offset));
    s.centre = centre;
    s.z = centre.z;
    if (auto* circle = dynamic_cast<const CircleCollider2D*>(&c)) {
        Vector3 scale = t->lossyScale();
        s.circle = true;
        // A circle stays a circle under uneven scale by taking the larger factor: radius 0.5 at
        // scale (2, -3) gives 1.5.
        s.radius = circle->radius * std::max(std::fabs(scale.x), std::fabs(scale.y));
    } else if (auto* box = dynamic_cast<const BoxCollider2D*>(&c)) {
        Vector2 h = box->size * 0.5f;
        const Vector2 local[4] = {{-h.x, -h.y}, {h.x, -h.y}, {h.x, h.y}, {-h.x, h.y}};
        // Each corner goes through the full transform, so a mirrored scale reverses the winding;
        // the tests below therefore read it from the signed area.
        for (size_t i = 0; i < 4; ++i) s.corners[i] = t->TransformPoint(Vector3(c.offset + local[i]));
    }
    return s;
}

// Points on the border count as inside. A quad with no area contains nothing.
bool Contains(const Shape2D& s, Vector2 p) {
    if (s.circle) {
        Vector2 d = p - s.centre;
        return Dot(d, d) <= s.radius * s.radius;
    }
    float area = SignedArea(s.corners);
    if (area == 0.f) return false;
    for (size_t i = 0; i < 4; ++i) {
        float side = Cross(s.corners[(i + 1) % 4] - s.corners[i], p - s.corners[i]);
        // For clockwise corners the inner side has negative cross products, so the sign is turned
        // first.
        if ((area > 0.f ? side : -side) < 0.f) return false;
    }
    return true;
}

bool Overlap(const Shape2D& a, const Shape2D& b) {
    if (a.circle && b.circle) return Vector2::Distance(a.centre, b.centre) <= a.radius + b.radius;
    if (a.circle || b.circle) {
        const Shape2D& circle = a.circle ? a : b;
        const Shape2D& quad = a.circle ? b : a;
        // Needed for a small circle deep inside: with radius 1 in the middle of a 10 x 10 quad,
        // each edge is 5 away and the loop below would find nothing.
        if (Contains(quad, circle.centre)) return true;
        for (size_t i = 0; i < 4; ++i) {
            if (SegmentDistance(circle.centre, quad.corners[i], quad.corners[(i + 1) % 4]) <= circle.radius) return true;
        }
        return false;
    }
    bool ccwA = SignedArea(a.corners) > 0.f, ccwB = SignedArea(b.corners) > 0.f;
    for (size_t i = 0; i < 4; ++i) {
        if (SeparatedOnAxis(a, b, EdgeNormal(a.corners, i, ccwA))) return false;
        if (SeparatedOnAxis(a, b, EdgeNormal(b.corners, i, ccwB))) return false;
    }
    return true;
}

std::optional<float> RayEntry(const Shape2D& s, Vector2 origin, Vector2 dir, Vector2* normal) {
    if (s.circle) return SphereEntry(s.centre, s.radius, origin, dir, normal);
    float area = SignedArea(s.corners);
    if (area == 0.f) return std::nullopt;
    // The ray is inside the quad between enter and exit. Starting enter at 0 covers an origin
    // inside, which keeps the reversed direction as its normal, and rejects a quad behind the ray,
    // whose exit is negative.
    float enter = 0.f, exit = std::numeric_limits<float>::infinity();
    Vector2 enterNormal = -dir;
    for (size_t i = 0; i < 4; ++i) {
        Vector2 n = EdgeNormal(s.corners, i, area > 0.f);
        float num = Dot(n, s.corners[i] - origin);  // >= 0 while origin is on the inner side
        float den = Dot(n, dir);
        // The ray runs parallel to this edge: it misses if it lies outside, otherwise the edge
        // sets no limit.
        if (den == 0.f) {
            if (num < 0.f) return std::nullopt;
            continue;
        }
        float t = num / den;
        // Against the outward normal the ray is going in, so the latest such crossing counts;
        // along it the ray is leaving, so the earliest does. For a square from -1 to 1 and a ray
        // from (-5, 0) along (1, 0), enter is 4 and exit is 6.
        if (den < 0.f) {
            if (t > enter) {
                enter = t;
                enterNormal = n;
            }
        } else {
            exit = std::min(exit, t);
        }
        if (enter > exit) return std::nullopt;
    }
    if (normal) *normal = enterNormal;
    return enter;
}

Shape3D WorldShape(const Collider& c) {
    Shape3D s;
    const Transform* t = c.transform();
    Vector3 scale = Abs(t->lossyScale());
    s.centre = t->TransformPoint(c.center);
    if (auto* sphere = dynamic_cast<const SphereCollider*>(&c)) {
        s.sphere = true;
        s.radius = sphere->radius * std::max({scale.x, scale.y, scale.z});
    } else if (auto* box = dynamic_cast<const BoxCollider*>(&c)) {
        Quaternion q = t->rotation();
        s.axes = {q * Vector3::right(), q * Vector3::up(), q * Vector3::forward()};
        // The axes come from the rotation alone and stay unit length, so scale goes into the half
        // extents: size (2, 2, 2) at scale (1, -3, 1) gives (1, 3, 1).
        s.half = Vector3::Scale(box->size, scale) * 0.5f;
    }
    return s;
}

Bounds BoundsOf(const Shape3D& s) {
    if (s.sphere) return Bounds(s.centre, Vector3::one() * (2.f * s.radius));
    Vector3 e;
    // Sums how far each box axis reaches along the world axes. A cube with half extents 1, turned
    // 45 degrees about z, reaches 1.414 in x and y.
    for (int i = 0; i < 3; ++i) e += Abs(s.axes[i]) * Component(s.half, i);
    return Bounds(s.centre, e * 2.f);
}

bool Overlap(const Shape3D& a, const Shape3D& b) {
    if (a.sphere && b.sphere) return Vector3::Distance(a.centre, b.centre) <= a.radius + b.radius;
    if (a.sphere || b.sphere) {
        const Shape3D& sphere = a.sphere ? a : b;
        const Shape3D& box = a.sphere ? b : a;
        return Vector3::Distance(ClosestPointInBox(box, sphere.centre), sphere.centre) <= sphere.radius;
    }
    return BoxesOverlap(a, b);
}

std::optional<float> RayEntry(const Shape3D& s, const Ray& ray, Vector3* normal) {
    if (s.sphere) return SphereEntry(s.centre, s.radius, ray.origin, ray.direction, normal);
    float enter = 0.f, exit = std::numeric_limits<float>::infinity();
    Vector3 enterNormal = -ray.direction;
    Vector3 rel = ray.origin - s.centre;
    // The same clipping in the box's own frame, where each axis gives a pair of opposite faces.
    for (int i = 0; i < 3; ++i) {
        float o = Vector3::Dot(rel, s.axes[i]), d = Vector3::Dot(ray.direction, s.axes[i]);
        float h = Component(s.half, i);
        if (std::fabs(d) < 1e-8f) {
            if (std::fabs(o) > h) return std::nullopt;
            continue;
        }
        float t1 = (-h - o) / d, t2 = (h - o) / d;
        // The face entered is the one that looks against the ray.
        Vector3 n = s.axes[i] * (d > 0.f ? -1.f : 1.f);
        if (t1 > t2) std::swap(t1, t2);
        if (t1 > enter) {
            enter = t1;
            enterNormal = n;
        }
        exit = std::min(exit, t2);
        if (enter > exit) return std::nullopt;
    }
    if (normal) *normal = enterNormal;
    return enter;
}

}  // namespace engine::shapes
