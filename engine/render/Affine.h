#pragma once
// The full local-to-world transform of an object as one affine matrix, so a renderer walks its
// parent chain once per frame instead of once per corner.
#include "engine/core/Math.h"

namespace engine {

class Transform;

struct Affine {
    Vector3 x{1, 0, 0}, y{0, 1, 0}, z{0, 0, 1}, t;  // columns: axes and translation

    Vector3 Apply(Vector3 p) const { return x * p.x + y * p.y + z * p.z + t; }
    Vector3 ApplyVector(Vector3 v) const { return x * v.x + y * v.y + z * v.z; }
    friend Affine operator*(const Affine& a, const Affine& b) {
        return {a.ApplyVector(b.x), a.ApplyVector(b.y), a.ApplyVector(b.z), a.Apply(b.t)};
    }
    // Inverse of a matrix that may hold scale; a degenerate matrix gives the identity.
    Affine Inverse() const;
    static Affine TRS(Vector3 position, Quaternion rotation, Vector3 scale);
};

// Local space of `t` to world space.
Affine WorldAffine(const Transform& t);

}  // namespace engine
