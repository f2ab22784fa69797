/*
 * Maps screen points into a rectangle's local space and tests them against its bounds. The
 * containment test relies on the mapping, so a missing or collapsed rectangle contains no point.
 */
#include "engine/ui/RectTransformUtility.h"

#include <cmath>

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Canvas.h"

namespace engine {

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform* rect, Vector2 p, const Camera* camera,
                                                               Vector2& local) {
    // On either false return `local` is left as the caller passed it.
    if (!rect) return false;
    Affine m = ScreenFromLocal(*rect, camera);
    float det = m.x.x * m.y.y - m.y.x * m.x.y;
    if (std::fabs(det) < 1e-12f) return false;
    // Solve the 2D part: the rectangle's plane is z = 0 in its local space.
    float dx = p.x - m.t.x, dy = p.y - m.t.y;
    // Cramer's rule: the screen offset is local.x times column m.x plus local.y times column m.y.
    local = {(dx * m.y.y - dy * m.y.x) / det, (m.x.x * dy - m.x.y * dx) / det};
    return true;
}

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform* rect, Vector2 p, const Camera* camera) {
    Vector2 local;
    if (!ScreenPointToLocalPointInRectangle(rect, p, camera, local)) return false;
    Rect r = rect->rect();
    // Points exactly on an edge count as inside, on all four sides.
    return local.x >= r.x && local.x <= r.xMax() && local.y >= r.y && local.y <= r.yMax();
}

Vector2 RectTransformUtility::WorldToScreenPoint(const Camera* camera, Vector3 world) {
    if (!camera) return world;
    return camera->WorldToScreenPoint(world);
}

}  // namespace engine
