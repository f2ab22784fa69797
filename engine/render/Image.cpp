/*
 * Turns sprites and textures into quads and triangle meshes for the render context.
 * Image::Populate takes the rectangle and the tinted colour, fits the aspect where asked and
 * passes both to the simple, sliced or filled drawing. Positions and texture coordinates are cut
 * by the same shares, so a partial fill uncovers the picture instead of squeezing it. RawImage
 * sends one quad with its own uvRect.
 */
#include "engine/render/Image.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/AssetField.h"
#include "engine/render/RenderContext.h"

namespace engine {

namespace {
constexpr float kReferencePixelsPerUnit = 100.f;

// Sprite pixels to interface units.
float UnitsPerPixel(const Sprite& s, float multiplier) {
    // At 100 pixels per unit and multiplier 1 a sprite pixel is one interface unit; at 50 it is
    // two. The lower limit keeps a zero or negative multiplier from dividing by zero or flipping
    // the size.
    return kReferencePixelsPerUnit / s.pixelsPerUnit() / std::max(multiplier, 1e-3f);
}

// Shrinks the rectangle to the aspect and centres it. A 200 by 100 box with aspect 1 becomes 100
// by 100, moved right by 50. Empty boxes come back unchanged.
Rect FitAspect(Rect r, float aspect) {
    if (aspect <= 0 || r.width <= 0 || r.height <= 0) return r;
    if (r.width / r.height > aspect) {
        float w = r.height * aspect;
        return {r.x + (r.width - w) * 0.5f, r.y, w, r.height};
    }
    float h = r.width / aspect;
    return {r.x, r.y + (r.height - h) * 0.5f, r.width, h};
}

// Finds where a ray from c, inside or on the rectangle, leaves it: the nearest of the sides it
// heads for. From (0.5, 0.5) towards (1, 0) in the unit square, t is 0.5 and the point (1, 0.5).
Vector2 RayToRectEdge(Vector2 c, Vector2 d, const Rect& r) {
    float t = 1e30f;
    if (d.x > 1e-6f) t = std::min(t, (r.xMax() - c.x) / d.x);
    // The threshold matters for rays along a side. Straight up from the bottom-left corner, the
    // rounded cosine is about -4e-8; taken as leftward it would give t = 0 and collapse the
    // triangle onto the corner.
    if (d.x < -1e-6f) t = std::min(t, (r.x - c.x) / d.x);
    if (d.y > 1e-6f) t = std::min(t, (r.yMax() - c.y) / d.y);
    if (d.y < -1e-6f) t = std::min(t, (r.y - c.y) / d.y);
    if (t > 1e29f) t = 0;
    return c + d * t;
}
}  // namespace

float Image::preferredWidth() const { return sprite ? sprite->rect().width * UnitsPerPixel(*sprite, pixelsPerUnitMultiplier) : 0.f; }
float Image::preferredHeight() const { return sprite ? sprite->rect().height * UnitsPerPixel(*sprite, pixelsPerUnitMultiplier) : 0.f; }

void Image::SetNativeSize() {
    RectTransform* rt = rectTransform();
    if (!sprite || !rt) return;
    // Joining the anchors makes sizeDelta the whole size, not an addition to a stretched span.
    rt->anchorMax = rt->anchorMin;
    rt->sizeDelta = {preferredWidth(), preferredHeight()};
}

void Image::ShowSpriteFrame(const SpriteFrame& frame) {
    // A frame that yields no sprite leaves the current one showing.
    if (auto s = Sprite::Shared(frame.sprite.object())) sprite = std::move(s);
}

void Image::Populate(RenderContext& ctx, const Affine& local) {
    RectTransform* rt = rectTransform();
    if (!rt) return;
    Rect r = rt->rect();
    Color col = DrawColor(1.f);
    // Sliced and tiled pictures keep the full rectangle. The height test guards the division.
    if ((type == ImageType::Simple || type == ImageType::Filled) && preserveAspect && sprite && sprite->rect().height > 0) {
        r = FitAspect(r, sprite->rect().width / sprite->rect().height);
    }
    switch (type) {
        case ImageType::Simple:
            DrawSimple(ctx, local, r, col);
            break;
        case ImageType::Sliced:
        case ImageType::Tiled:  // tiling is drawn as slicing
            DrawSliced(ctx, local, r, col);
            break;
        case ImageType::Filled:
            DrawFilled(ctx, local, r, col);
            break;
    }
}

void Image::DrawSimple(RenderContext& ctx, const Affine& local, Rect r, Color col) {
    ctx.Quad(local, r, sprite ? sprite->uv() : Rect{0, 0, 1, 1}, sprite ? sprite->texture() : nullptr, col);
}

void Image::DrawSliced(RenderContext& ctx, const Affine& local, Rect r, Color col) {
    if (!sprite || sprite->border().IsZero()) {
        DrawSimple(ctx, local, r, col);
        return;
    }
    SpriteBorder b = sprite->border();
    float k = UnitsPerPixel(*sprite, pixelsPerUnitMultiplier);
    float l = b.left * k, rr = b.right * k, bo = b.bottom * k, t = b.top * k;
    // Borders wider than the rectangle shrink in proportion.
    if (l + rr > r.width && l + rr > 0) {
        // Borders of 30 and 10 in a width of 20 are scaled by 0.5 to 15 and 5; the middle column
        // is then empty and is skipped below.
        float f = r.width / (l + rr);
        l *= f;
        rr *= f;
    }
    if (bo + t > r.height && bo + t > 0) {
        float f = r.height / (bo + t);
        bo *= f;
        t *= f;
    }
    Rect uv = sprite->uv();
    Rect px = sprite->rect();
    // Texture cuts use the unscaled border as a share of the sprite, so shrunken borders still
    // show their whole picture. A border of 8 in 32 pixels with a uv width of 0.5 takes 0.125.
    float ul = px.width > 0 ? b.left / px.width * uv.width : 0, ur = px.width > 0 ? b.right / px.width * uv.width : 0;
    float vb = px.height > 0 ? b.bottom / px.height * uv.height : 0, vt = px.height > 0 ? b.top / px.height * uv.height : 0;
    // Four cuts per axis bound three columns and three rows, with cell i running from cut i to cut
    // i + 1.
    float xs[4] = {r.x, r.x + l, r.xMax() - rr, r.xMax()};
    float ys[4] = {r.y, r.y + bo, r.yMax() - t, r.yMax()};
    float us[4] = {uv.x, uv.x + ul, uv.xMax() - ur, uv.xMax()};
    float vs[4] = {uv.y, uv.y + vb, uv.yMax() - vt, uv.yMax()};
    for (int j = 0; j < 3; ++j) {
        for (int i = 0; i < 3; ++i) {
            if (i == 1 && j == 1 && !fillCenter) continue;
            Rect cell{xs[i], ys[j], xs[i + 1] - xs[i], ys[j + 1] - ys[j]};
            if (cell.width <= 0 || cell.height <= 0) continue;
            ctx.Quad(local, cell, {us[i], vs[j], us[i + 1] - us[i], vs[j + 1] - vs[j]}, sprite->texture(), col);
        }
    }
}

void Image::DrawFilled(RenderContext& ctx, const Affine& local, Rect r, Color col) {
    float fill = Mathf::Clamp01(fillAmount);
    if (fill <= 0.f) return;
    Rect uv = sprite ? sprite->uv() : Rect{0, 0, 1, 1};
    auto tex = sprite ? sprite->texture() : nullptr;
    if (fillMethod == FillMethod::Horizontal || fillMethod == FillMethod::Vertical) {
        bool horizontal = fillMethod == FillMethod::Horizontal;
        bool fromEnd = fillOrigin == 1;  // right or top
        Rect part = r, partUv = uv;
        if (horizontal) {
            part.width = r.width * fill;
            partUv.width = uv.width * fill;
            // Filling from the right moves both the part and its uv to the far end: at 0.25 of a
            // width of 200, the last 50 units show the last quarter of the picture.
            if (fromEnd) {
                part.x = r.xMax() - part.width;
                partUv.x = uv.xMax() - partUv.width;
            }
        } else {
            part.height = r.height * fill;
            partUv.height = uv.height * fill;
            if (fromEnd) {
                part.y = r.yMax() - part.height;
                partUv.y = uv.yMax() - partUv.height;
            }
        }
        ctx.Quad(local, part, partUv, tex, col);
        return;
    }
    // Radial: a fan from the centre of rotation out to the edge, worked out on the unit square so
    // that angles follow the picture (half of a 90-degree fill is its diagonal), then stretched.
    const Rect full = r;
    r = {0, 0, 1, 1};
    float sweep = 0, start = 0;
    Vector2 centre;
    // The origin indexes the four-entry tables below, so it must stay within 0 to 3.
    int o = std::clamp(fillOrigin, 0, 3);
    switch (fillMethod) {
        case FillMethod::Radial90: {
            sweep = 90.f;
            // Angles are in degrees, counter-clockwise from the right. The start is the sector's
            // upper end: origin 0 covers 0 to 90, origin 1 covers -90 to 0.
            start = 90.f - 90.f * static_cast<float>(o);
            Vector2 corners[4] = {{r.x, r.y}, {r.x, r.yMax()}, {r.xMax(), r.yMax()}, {r.xMax(), r.y}};
            centre = corners[o];
            break;
        }
        case FillMethod::Radial180: {
            sweep = 180.f;
            start = 180.f - 90.f * static_cast<float>(o);
            Vector2 mids[4] = {{r.center().x, r.y}, {r.x, r.center().y}, {r.center().x, r.yMax()}, {r.xMax(), r.center().y}};
            centre = mids[o];
            break;
        }
        default:
            sweep = 360.f;
            // Origins 0 to 3 start at -90, 0, 90 and 180 degrees: bottom, right, top, left.
            start = -90.f + 90.f * static_cast<float>(o);
            centre = r.center();
            break;
    }
    // Clockwise fills turn towards lower angles from the start; counter-clockwise ones cover the
    // same sector from its other end.
    float hi, lo;
    if (fillClockwise) {
        hi = start;
        lo = start - sweep * fill;
    } else {
        // A full circle has no other end, so both directions begin at the same angle. For a
        // half-filled Radial90 at origin 0, clockwise covers 45 to 90 and counter-clockwise 0 to
        // 45.
        lo = sweep == 360.f ? start : start - sweep;
        hi = lo + sweep * fill;
    }
    std::vector<float> angles{lo};
    Vector2 corners[4] = {{r.x, r.y}, {r.xMax(), r.y}, {r.xMax(), r.yMax()}, {r.x, r.yMax()}};
    // Corners inside the sweep become fan points; without them a triangle would cut straight
    // across the corner. A half Radial360 clockwise from the top runs from 90 to -90, gains 45 and
    // -45, and makes three triangles.
    for (auto& c : corners) {
        Vector2 d = c - centre;
        // The centre of a Radial90 fill is itself a corner and has no direction.
        if (d.magnitude() < 1e-4f) continue;
        float a = std::atan2(d.y, d.x) * Mathf::Rad2Deg;
        // atan2 answers within -180 to 180, while the sweep can reach from -450 to 540, so each
        // corner is also tried whole turns away.
        for (float k = -720.f; k <= 720.f; k += 360.f) {
            if (a + k > lo && a + k < hi) angles.push_back(a + k);
        }
    }
    angles.push_back(hi);
    // Neighbouring angles form the triangles, and the corners were added in no angular order.
    std::sort(angles.begin(), angles.end());
    // One point of the unit square gives both the position and the uv, which keeps the texture
    // fixed while the fill changes.
    auto toVertex = [&](Vector2 p) {
        Vector3 w = local.Apply({full.x + p.x * full.width, full.y + p.y * full.height, 0});
        return DrawVertex{{w.x, w.y}, {uv.x + p.x * uv.width, uv.y + p.y * uv.height}, col};
    };
    std::vector<DrawVertex> tris;
    for (size_t i = 1; i < angles.size(); ++i) {
        float a0 = angles[i - 1] * Mathf::Deg2Rad, a1 = angles[i] * Mathf::Deg2Rad;
        if (a1 - a0 < 1e-6f) continue;
        Vector2 p0 = RayToRectEdge(centre, {std::cos(a0), std::sin(a0)}, r);
        Vector2 p1 = RayToRectEdge(centre, {std::cos(a1), std::sin(a1)}, r);
        tris.push_back(toVertex(centre));
        tris.push_back(toVertex(p0));
        tris.push_back(toVertex(p1));
    }
    ctx.Mesh(tris, tex);
}

void Image::Reflect(Reflector& r) {
    Graphic::Reflect(r);
    r.Field("sprite", sprite);
    r.Field("type", type);
    r.Field("preserveAspect", preserveAspect);
    r.Field("fillCenter", fillCenter);
    r.Field("fillMethod", fillMethod);
    r.Field("fillAmount", fillAmount);
    r.Field("fillOrigin", fillOrigin);
    r.Field("fillClockwise", fillClockwise);
    r.Field("pixelsPerUnitMultiplier", pixelsPerUnitMultiplier);
}

// Only the part chosen by uvRect counts: half of a texture 200 pixels wide prefers 100.
float RawImage::preferredWidth() const { return texture ? texture->width() * uvRect.width : 0.f; }
float RawImage::preferredHeight() const { return texture ? texture->height() * uvRect.height : 0.f; }

void RawImage::SetNativeSize() {
    RectTransform* rt = rectTransform();
    if (!texture || !rt) return;
    rt->anchorMax = rt->anchorMin;
    rt->sizeDelta = {preferredWidth(), preferredHeight()};
}

void RawImage::Populate(RenderContext& ctx, const Affine& local) {
    RectTransform* rt = rectTransform();
    if (!rt) return;
    ctx.Quad(local, rt->rect(), uvRect, texture, DrawColor(1.f));
}

void RawImage::Reflect(Reflector& r) {
    // The base fields come first, followed by those of this class.
    Graphic::Reflect(r);
    r.Field("texture", texture);
    r.Field("uvRect", uvRect);
}

}  // namespace engine
