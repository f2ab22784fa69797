/*
 * Turns a list of points into one triangle mesh with a quad for each segment of non-zero length.
 * Points are stored as given and converted by ToWorld when bounds or Draw needs them, so widths
 * are measured in world units in both spaces. Draw then takes the finished corners back to local
 * space for the context.
 */
#include "engine/render/LineRenderer.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/render/AssetField.h"
#include "engine/render/RenderContext.h"

namespace engine {

// The clamp comes before the cast because a negative count would turn into a huge size_t. Growing
// keeps the existing points; shrinking drops the tail.
void LineRenderer::SetPositionCount(int count) { points.resize(static_cast<size_t>(std::max(count, 0))); }

// An index outside the list is ignored and does not grow it, so set the count first.
void LineRenderer::SetPosition(int index, Vector3 p) {
    if (index >= 0 && index < positionCount()) points[static_cast<size_t>(index)] = p;
}

Vector3 LineRenderer::GetPosition(int index) const {
    return index >= 0 && index < positionCount() ? points[static_cast<size_t>(index)] : Vector3{};
}

Vector3 LineRenderer::ToWorld(Vector3 p) const { return useWorldSpace ? p : transform()->TransformPoint(p); }

Bounds LineRenderer::bounds() const {
    if (points.empty()) return Bounds(transform()->position(), {});
    // Starts at the first point and not at the object, which may lie far from a world space line.
    Bounds b(ToWorld(points[0]), {});
    // Half of the wider end pads every point in x and y, so a top point at y = 2 with width 0.5
    // gives a maximum of 2.25.
    float half = std::max(startWidth, endWidth) * widthMultiplier * 0.5f;
    for (auto& p : points) {
        Vector3 w = ToWorld(p);
        Encapsulate(b, w + Vector3{half, half, 0});
        Encapsulate(b, w - Vector3{half, half, 0});
    }
    return b;
}

void LineRenderer::Draw(RenderContext& ctx) {
    std::vector<Vector3> pts;
    for (auto& p : points) pts.push_back(ToWorld(p));
    // Closing two points would only retrace the same segment, hence the minimum of three.
    if (loop && pts.size() > 2) pts.push_back(pts.front());
    if (pts.size() < 2) return;
    // Positions are in world space; the context maps the renderer's local space, so undo it.
    Affine worldToLocal = WorldAffine(*transform()).Inverse();
    float total = 0;
    // The full length is needed before any quad is built, since colour and width blend by distance
    // and not by point index.
    for (size_t i = 1; i < pts.size(); ++i) total += Vector3::Distance(pts[i - 1], pts[i]);
    std::vector<DrawVertex> tris;
    float walked = 0;
    for (size_t i = 1; i < pts.size(); ++i) {
        Vector3 a = pts[i - 1], b = pts[i];
        float len = Vector3::Distance(a, b);
        // Coinciding neighbours have no direction, and dividing by their length would spoil the
        // vertices.
        if (len <= 0) continue;
        float t0 = total > 0 ? walked / total : 0, t1 = total > 0 ? (walked + len) / total : 1;
        walked += len;
        Vector3 dir = (b - a) / len;
        // The direction turned a quarter in the xy plane, so the line's width lies in that plane.
        Vector3 normal{-dir.y, dir.x, 0};
        float w0 = Mathf::LerpUnclamped(startWidth, endWidth, t0) * widthMultiplier * 0.5f;
        float w1 = Mathf::LerpUnclamped(startWidth, endWidth, t1) * widthMultiplier * 0.5f;
        Color c0 = Color::Lerp(startColor, endColor, t0), c1 = Color::Lerp(startColor, endColor, t1);
        auto v = [&](Vector3 p, float u, float vv, Color c) {
            Vector3 l = worldToLocal.Apply(p);
            return DrawVertex{{l.x, l.y}, {u, vv}, c};
        };
        DrawVertex q[4] = {v(a - normal * w0, t0, 0, c0), v(b - normal * w1, t1, 0, c1), v(b + normal * w1, t1, 1, c1),
                           v(a + normal * w0, t0, 1, c0)};
        // Six vertices per segment, with u running along the line and v across it.
        tris.insert(tris.end(), {q[0], q[1], q[2], q[0], q[2], q[3]});
    }
    ctx.Mesh(tris, texture);
}

void LineRenderer::Reflect(Reflector& r) {
    Renderer::Reflect(r);
    r.Field("useWorldSpace", useWorldSpace);
    r.Field("loop", loop);
    r.Field("startWidth", startWidth);
    r.Field("endWidth", endWidth);
    r.Field("widthMultiplier", widthMultiplier);
    r.Field("startColor", startColor);
    r.Field("endColor", endColor);
    r.Field("texture", texture);
    r.Field("positions", points);
}

}  // namespace engine
