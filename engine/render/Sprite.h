#pragma once
// A rectangle of a texture with a pivot and a scale: pixelsPerUnit texture pixels make one
// world unit. Its local geometry is centred on the pivot, so the pivot sits on the transform's
// position. Borders (in pixels) mark the part that sliced images keep unstretched.
#include <memory>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/render/BoundsUtil.h"
#include "engine/render/Texture.h"

namespace engine {

struct SpriteBorder {
    float left = 0, bottom = 0, right = 0, top = 0;
    bool IsZero() const { return left == 0 && bottom == 0 && right == 0 && top == 0; }
};

class Sprite : public Object, public std::enable_shared_from_this<Sprite> {
public:
    // The shared handle of a sprite object (a frame of a clip); none when it is not a sprite.
    static std::shared_ptr<Sprite> Shared(Object* object);

    // `rect` in texture pixels from the bottom-left; `pivot` normalised in the rectangle.
    static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture> texture, Rect rect, Vector2 pivot = {0.5f, 0.5f},
                                          float pixelsPerUnit = 100.f, SpriteBorder border = {});
    // The whole texture, centred.
    static std::shared_ptr<Sprite> FromTexture(std::shared_ptr<Texture> texture, float pixelsPerUnit = 100.f);

    const std::shared_ptr<Texture>& texture() const { return tex; }
    Rect rect() const { return area; }
    Rect textureRect() const { return area; }
    Vector2 pivot() const { return pivotPoint; }        // normalised
    Vector2 pivotPixels() const { return {pivotPoint.x * area.width, pivotPoint.y * area.height}; }
    float pixelsPerUnit() const { return ppu; }
    SpriteBorder border() const { return edges; }
    // Local-space box in world units around the pivot.
    Bounds bounds() const;
    // The rectangle's corners in normalised texture coordinates (v from the bottom).
    Rect uv() const;

    const char* TypeName() const override { return "Sprite"; }

private:
    std::shared_ptr<Texture> tex;
    Rect area;
    Vector2 pivotPoint{0.5f, 0.5f};
    float ppu = 100.f;
    SpriteBorder edges;
};

}  // namespace engine
