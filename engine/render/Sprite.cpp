/*
 * Builds sprites from a texture area and derives their local box and texture coordinates. Create
 * is where the input is checked, so bounds and uv can divide by the stored scale and work on a
 * clipped area.
 */
#include "engine/render/Sprite.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace engine {

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture> texture, Rect rect, Vector2 pivot, float pixelsPerUnit,
                                       SpriteBorder border) {
    auto s = std::make_shared<Sprite>();
    // bounds() divides by this value, so zero or less is replaced.
    if (pixelsPerUnit <= 0.f) {
        Log::Error("sprite with pixels per unit " + std::to_string(pixelsPerUnit) + ": using 100");
        pixelsPerUnit = 100.f;
    }
    if (texture) {
        // Keep the rectangle inside the texture; a rectangle past its edge would read garbage.
        float tw = static_cast<float>(texture->width()), th = static_cast<float>(texture->height());
        float x0 = std::clamp(rect.x, 0.f, tw), y0 = std::clamp(rect.y, 0.f, th);
        // Both edges are clamped, not the width: on a texture 100 wide, x = -10 with width 50
        // becomes 0 to 40.
        float x1 = std::clamp(rect.x + std::max(rect.width, 0.f), 0.f, tw);
        float y1 = std::clamp(rect.y + std::max(rect.height, 0.f), 0.f, th);
        if (x0 != rect.x || y0 != rect.y || x1 - x0 != rect.width || y1 - y0 != rect.height) {
            Log::Warning("sprite rectangle outside texture " + texture->name + ": clipped");
        }
        rect = {x0, y0, x1 - x0, y1 - y0};
        s->name = texture->name;
    }
    s->tex = std::move(texture);
    s->area = rect;
    s->pivotPoint = pivot;
    s->ppu = pixelsPerUnit;
    s->edges = border;
    return s;
}

std::shared_ptr<Sprite> Sprite::FromTexture(std::shared_ptr<Texture> texture, float pixelsPerUnit) {
    // The size is read before the pointer is moved into Create.
    Rect r = texture ? Rect{0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height())} : Rect{};
    return Create(std::move(texture), r, {0.5f, 0.5f}, pixelsPerUnit);
}

std::shared_ptr<Sprite> Sprite::Shared(Object* object) {
    auto* s = object ? dynamic_cast<Sprite*>(object) : nullptr;
    // The lock gives null for a sprite that no shared_ptr owns.
    return s ? s->weak_from_this().lock() : nullptr;
}

Bounds Sprite::bounds() const {
    float w = area.width / ppu, h = area.height / ppu;
    // A pivot of {0, 0} on a 1 x 0.5 sprite puts the centre at {0.5, 0.25}.
    Vector3 center{(0.5f - pivotPoint.x) * w, (0.5f - pivotPoint.y) * h, 0};
    return Bounds(center, {w, h, 0});
}

Rect Sprite::uv() const {
    // A missing or empty texture gives the full unit square instead of a division by zero.
    if (!tex || tex->width() == 0 || tex->height() == 0) return {0, 0, 1, 1};
    float tw = static_cast<float>(tex->width()), th = static_cast<float>(tex->height());
    return {area.x / tw, area.y / th, area.width / tw, area.height / th};
}

}  // namespace engine
