#pragma once
// Growing a world box to take in more points, for renderers that measure several pieces.
#include <algorithm>

#include "engine/physics/Bounds.h"

namespace engine {

inline void Encapsulate(Bounds& b, Vector3 p) {
    Vector3 lo = b.min(), hi = b.max();
    b = Bounds::FromMinMax({std::min(lo.x, p.x), std::min(lo.y, p.y), std::min(lo.z, p.z)},
                           {std::max(hi.x, p.x), std::max(hi.y, p.y), std::max(hi.z, p.z)});
}

inline void Encapsulate(Bounds& b, const Bounds& other) {
    Encapsulate(b, other.min());
    Encapsulate(b, other.max());
}

}  // namespace engine
