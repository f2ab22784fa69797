/*
 * Composes and inverts affine matrices held as columns. WorldAffine turns one transform's local
 * values into a matrix through TRS, then recurses to the parent until there is none. Inverse
 * undoes a matrix, which lets a camera map screen points back to the world.
 */
#include "engine/render/Affine.h"

#include <cmath>

#include "engine/core/Transform.h"

namespace engine {

Affine Affine::TRS(Vector3 position, Quaternion rotation, Vector3 scale) {
    if (rotation == Quaternion::identity()) return {{scale.x, 0, 0}, {0, scale.y, 0}, {0, 0, scale.z}, position};  // the common case
    return {rotation * Vector3{scale.x, 0, 0}, rotation * Vector3{0, scale.y, 0}, rotation * Vector3{0, 0, scale.z}, position};
}

Affine Affine::Inverse() const {
    // 3x3 inverse by cofactors; columns x, y, z.
    float a = x.x, b = y.x, c = z.x;
    float d = x.y, e = y.y, f = z.y;
    float g = x.z, h = y.z, i = z.z;
    float A = e * i - f * h, B = -(d * i - f * g), C = d * h - e * g;
    // The determinant scales with volume: a uniform scale of 0.01 gives 1e-6, still far above the
    // cut-off below.
    float det = a * A + b * B + c * C;
    if (std::fabs(det) < 1e-12f) {
        // A flat object (z scale 0 is common for sprites): invert the xy part alone.
        float det2 = a * e - b * d;
        if (std::fabs(det2) < 1e-12f) return {};
        Affine r;
        r.x = {e / det2, -d / det2, 0};
        r.y = {-b / det2, a / det2, 0};
        r.z = {0, 0, 1};
        r.t = {-(r.x.x * t.x + r.y.x * t.y), -(r.x.y * t.x + r.y.y * t.y), -t.z};
        return r;
    }
    float inv = 1.f / det;
    Affine r;
    r.x = {A * inv, B * inv, C * inv};
    r.y = {-(b * i - c * h) * inv, (a * i - c * g) * inv, -(a * h - b * g) * inv};
    r.z = {(b * f - c * e) * inv, -(a * f - c * d) * inv, (a * e - b * d) * inv};
    // Undoing the translation comes last, so it must pass through the inverted axes first.
    r.t = (r.x * t.x + r.y * t.y + r.z * t.z) * -1.f;
    return r;
}

Affine WorldAffine(const Transform& t) {
    Affine local = Affine::TRS(t.localPosition(), t.localRotation(), t.localScale());
    const Transform* p = t.parent();
    // The right-hand matrix is applied first, so the parent stands on the left.
    return p ? WorldAffine(*p) * local : local;
}

}  // namespace engine
