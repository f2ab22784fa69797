#pragma once
// An interface picture of a sprite: stretched (simple), nine-sliced by the sprite's borders, or
// filled part way (horizontal, vertical or radial) by `fillAmount`. Without a sprite it is a
// plain rectangle of its colour.
#include <memory>

#include "engine/anim/AnimationClip.h"  // SpriteFrameReceiver
#include "engine/render/Graphic.h"
#include "engine/render/Sprite.h"

namespace engine {

enum class ImageType { Simple, Sliced, Tiled, Filled };
enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };
// Fill origins: horizontal Left 0 / Right 1; vertical Bottom 0 / Top 1; radial 90 corners
// BottomLeft 0, TopLeft 1, TopRight 2, BottomRight 3; radial 180 edges Bottom 0, Left 1, Top 2,
// Right 3; radial 360 Bottom 0, Right 1, Top 2, Left 3.

class Image : public Graphic, public SpriteFrameReceiver {
    ENGINE_COMPONENT(Image)

    std::shared_ptr<Sprite> sprite;
    ImageType type = ImageType::Simple;
    bool preserveAspect = false;
    bool fillCenter = true;
    FillMethod fillMethod = FillMethod::Radial360;
    int fillOrigin = 0;
    bool fillClockwise = true;
    float fillAmount = 1.f;  // 0..1 (drawn clamped)
    float pixelsPerUnitMultiplier = 1.f;

    // Sizes the rectangle to the sprite's pixels.
    void SetNativeSize() override;
    void ShowSpriteFrame(const SpriteFrame& frame) override;

    float preferredWidth() const override;
    float preferredHeight() const override;

    void Populate(RenderContext& context, const Affine& local) override;
    void Reflect(Reflector& r) override;

private:
    void DrawSimple(RenderContext& c, const Affine& local, Rect r, Color col);
    void DrawSliced(RenderContext& c, const Affine& local, Rect r, Color col);
    void DrawFilled(RenderContext& c, const Affine& local, Rect r, Color col);
};

// An interface picture of a whole texture (or a part, by uvRect), for pictures made at run time.
class RawImage final : public Graphic {
    ENGINE_COMPONENT(RawImage)

    std::shared_ptr<Texture> texture;
    Rect uvRect{0, 0, 1, 1};

    void SetNativeSize() override;
    float preferredWidth() const override;
    float preferredHeight() const override;
    void Populate(RenderContext& context, const Affine& local) override;
    void Reflect(Reflector& r) override;
};

}  // namespace engine
