/*
 * Turns quads, meshes and text runs into commands on a DrawList. Each drawing method works out the
 * screen positions, asks Begin for a command, fills in what is particular to its kind and ends
 * with Finish. Begin returns null for what would not be seen, and Finish splits the command over
 * the sprite-mask regions when there are any. Layer, order, camera and object are taken from the
 * context's fields, which the caller sets beforehand.
 */
#include "engine/render/RenderContext.h"

#include <algorithm>

#include "engine/core/GameObject.h"

namespace engine {

namespace {
// Needs at least one point, because the first one seeds the limits.
Rect BoundsOf(const Vector2* p, size_t n) {
    float x0 = p[0].x, x1 = p[0].x, y0 = p[0].y, y1 = p[0].y;
    for (size_t i = 1; i < n; ++i) {
        x0 = std::min(x0, p[i].x);
        x1 = std::max(x1, p[i].x);
        y0 = std::min(y0, p[i].y);
        y1 = std::max(y1, p[i].y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

// The comparisons are strict, so boxes that merely share an edge do not overlap: 0 to 10 and 10 to
// 20 are apart.
bool Overlap(const Rect& a, const Rect& b) {
    return a.x < b.xMax() && b.x < a.xMax() && a.y < b.yMax() && b.y < a.yMax();
}

Rect Intersect(const Rect& a, const Rect& b) {
    float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    float x1 = std::min(a.xMax(), b.xMax()), y1 = std::min(a.yMax(), b.yMax());
    // Boxes that do not meet give a size of zero, not a negative one, which Finish relies on to
    // skip a region.
    return {x0, y0, std::max(0.f, x1 - x0), std::max(0.f, y1 - y0)};
}
}  // namespace

void RenderContext::Fill(DrawCommand& c) const {
    if (object) {
        c.objectId = object->GetInstanceID();
        c.name = object->name;
    }
    c.camera = camera;
    c.sortingLayer = sortingLayer;
    c.sortingOrder = sortingOrder;
}

DrawCommand* RenderContext::Begin(DrawKind kind, const Rect& bounds, const Color& color) {
    // Degenerate boxes (a flat line, one glyph column) still count as drawn where they touch.
    Rect test = bounds;
    // The strict overlap test would lose a flat box lying on the viewport's left or bottom edge:
    // at x = 0 with no width, 0 < 0 fails, while 0 < 0.001 passes. The command still stores the
    // unwidened bounds.
    if (test.width <= 0) test.width = 0.001f;
    if (test.height <= 0) test.height = 0.001f;
    if (color.a <= 0.f || !Overlap(test, viewport)) return nullptr;
    // With mask regions set, the clip is left to Finish, which intersects it with each region.
    if (!regions && hasClip && !Overlap(test, clip)) return nullptr;
    // Built in place: a command is large, and most frames add thousands.
    DrawCommand& c = list->commands.emplace_back();
    c.kind = kind;
    c.bounds = bounds;
    c.color = color;
    Fill(c);
    if (!regions && hasClip) {
        c.clipped = true;
        c.clip = clip;
    }
    // The pointer refers into the command vector, so it holds until the next command is added.
    // Callers must fill it before calling Finish.
    return &c;
}

void RenderContext::Finish() {
    if (!regions) return;
    // Sprite-mask visibility: the command is drawn once per region it touches, clipped to it.
    DrawCommand whole = std::move(list->commands.back());
    // The unsplit command is taken off first, so if no region shows it, nothing of it stays in the
    // list.
    list->commands.pop_back();
    Rect test = whole.bounds;
    if (test.width <= 0) test.width = 0.001f;
    if (test.height <= 0) test.height = 0.001f;
    for (const Rect& region : *regions) {
        Rect r = hasClip ? Intersect(region, clip) : region;
        if (r.width <= 0 || r.height <= 0 || !Overlap(test, r)) continue;
        DrawCommand& piece = list->commands.emplace_back(whole);
        piece.clipped = true;
        piece.clip = r;
    }
}

void RenderContext::QuadScreen(const Vector2 corners[4], Rect uv, const std::shared_ptr<const Texture>& texture, Color color) {
    DrawCommand* c = Begin(DrawKind::Quad, BoundsOf(corners, 4), color.WithAlpha(color.a * alpha));
    if (!c) return;
    for (int i = 0; i < 4; ++i) c->quad[i] = corners[i];
    c->uv = uv;
    // The texture is added after the null check, so a culled quad does not put its texture in the
    // list.
    c->texture = list->AddTexture(texture);
    Finish();
}

void RenderContext::Quad(const Affine& local, Rect r, Rect uv, const std::shared_ptr<const Texture>& texture, Color color) {
    Affine m = toScreen * local;
    auto at = [&](float x, float y) {
        Vector3 s = m.Apply({x, y, 0});
        return Vector2{s.x, s.y};
    };
    // Counter-clockwise from the lower left in local space, the corner order in which QuadScreen
    // carries the uv rectangle.
    Vector2 corners[4] = {at(r.x, r.y), at(r.xMax(), r.y), at(r.xMax(), r.yMax()), at(r.x, r.yMax())};
    QuadScreen(corners, uv, texture, color);
}

void RenderContext::Mesh(const std::vector<DrawVertex>& triangles, const std::shared_ptr<const Texture>& texture) {
    if (triangles.empty()) return;
    // The vertices are appended before it is known whether the mesh is seen. This index marks
    // where to cut them off again.
    size_t first = list->vertices.size();
    for (const auto& v : triangles) {
        DrawVertex s = v;
        s.position = ToScreen({v.position.x, v.position.y, 0});
        s.color.a *= alpha;
        list->vertices.push_back(s);
    }
    std::vector<Vector2> pts;
    pts.reserve(triangles.size());
    for (size_t i = first; i < list->vertices.size(); ++i) pts.push_back(list->vertices[i].position);
    const Color& lead = triangles.front().color;
    DrawCommand* c = Begin(DrawKind::Mesh, BoundsOf(pts.data(), pts.size()), lead.WithAlpha(lead.a * alpha));
    if (!c) {
        list->vertices.resize(first);  // culled: drop its vertices
        return;
    }
    c->firstVertex = static_cast<int>(first);
    c->vertexCount = static_cast<int>(triangles.size());
    c->texture = list->AddTexture(texture);
    // This count includes the new command. Finish removes it and adds one piece per region, so a
    // smaller count afterwards means there were no pieces. Several pieces share the same vertex
    // range.
    size_t before = list->commands.size();
    Finish();
    if (list->commands.size() < before) list->vertices.resize(first);  // no region showed it
}

void RenderContext::TextRun(const Affine& local, Rect box, const std::string& text, const std::shared_ptr<const Font>& font,
                            int pixelSize, bool bold, bool italic, Color color) {
    if (text.empty() || pixelSize <= 0) return;
    Affine m = toScreen * local;
    auto at = [&](float x, float y) {
        Vector3 s = m.Apply({x, y, 0});
        return Vector2{s.x, s.y};
    };
    Vector2 corners[4] = {at(box.x, box.y), at(box.xMax(), box.y), at(box.xMax(), box.yMax()), at(box.x, box.yMax())};
    DrawCommand* c = Begin(DrawKind::Text, BoundsOf(corners, 4), color.WithAlpha(color.a * alpha));
    if (!c) return;
    for (int i = 0; i < 4; ++i) c->quad[i] = corners[i];
    c->text = text;
    c->font = list->AddFont(font);
    c->fontSize = pixelSize;
    c->bold = bold;
    c->italic = italic;
    Finish();
}

}  // namespace engine
