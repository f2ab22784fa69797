#pragma once
// Draws a sprite at its object's transform, tinted by `color` (alpha included), mirrored by the
// flip flags around the pivot, and — with a mask interaction — only inside or only outside the
// sprite masks that cover it.
#include <memory>

#include "engine/anim/AnimationClip.h"  // SpriteFrameReceiver: animator clips show frames here
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace engine {

class SpriteRenderer : public Renderer, public SpriteFrameReceiver {
    ENGINE_COMPONENT(SpriteRenderer)

    std::shared_ptr<Sprite> sprite;
    Color color = Color::white();
    bool flipX = false;
    bool flipY = false;
    SpriteMaskInteraction maskInteraction = SpriteMaskInteraction::None;

    Bounds bounds() const override;
    SpriteMaskInteraction maskMode() const override { return maskInteraction; }
    void Draw(RenderContext& context) override;
    // A frame of an animator clip: its sprite object becomes the one shown.
    void ShowSpriteFrame(const SpriteFrame& frame) override;
    void Reflect(Reflector& r) override;
};

// Marks where masked sprite renderers show: the mask sprite's rectangle on screen. With a custom
// range it affects only renderers sorted after (back layer, back order) up to (front layer,
// front order) inclusive; otherwise every masked renderer.
class SpriteMask final : public Component {
    ENGINE_COMPONENT(SpriteMask)

    std::shared_ptr<Sprite> sprite;
    bool isCustomRangeActive = false;
    int frontSortingLayerID = 0;
    int frontSortingOrder = 0;
    int backSortingLayerID = 0;
    int backSortingOrder = 0;

    Bounds bounds() const;
    bool Affects(int sortingLayerValue, int sortingOrder) const;

    void OnEnable() override;
    void OnDisable() override;
    void Reflect(Reflector& r) override;
};

}  // namespace engine
