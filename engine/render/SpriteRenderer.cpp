/*
 * Draws one sprite as a textured quad and decides which renderers a mask applies to. Both
 * components measure themselves by carrying the sprite's local box into the world, and fall back
 * to an empty box at their position without a sprite. Masks register with RenderSystem while
 * enabled.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/AssetField.h"
#include "engine/render/RenderContext.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SortingLayer.h"

namespace engine {

namespace {
Bounds WorldBox(const Transform& t, const Bounds& local) {
    Affine m = WorldAffine(t);
    Vector3 lo = local.min(), hi = local.max();
    Bounds out(m.Apply(lo), {});
    // The bits of i pick low or high on each axis, covering all eight corners. A rotated box needs
    // them all: a unit square turned by 45 degrees measures about 1.41 across.
    for (int i = 0; i < 8; ++i) Encapsulate(out, m.Apply({i & 1 ? hi.x : lo.x, i & 2 ? hi.y : lo.y, i & 4 ? hi.z : lo.z}));
    return out;
}
}  // namespace

Bounds SpriteRenderer::bounds() const {
    if (!sprite) return Bounds(transform()->position(), {});
    Bounds local = sprite->bounds();
    // Mirroring about the pivot moves only the centre, from 0.5 to -0.5 for a left-edge pivot and
    // width 1; the size stays.
    if (flipX) local.center.x = -local.center.x;
    if (flipY) local.center.y = -local.center.y;
    return WorldBox(*transform(), local);
}

void SpriteRenderer::Draw(RenderContext& ctx) {
    if (!sprite) return;
    Bounds b = sprite->bounds();
    Rect r{b.min().x, b.min().y, b.size().x, b.size().y};
    // Mirroring negates local coordinates, so the sprite flips around its pivot.
    Affine local;
    if (flipX) local.x = {-1, 0, 0};
    if (flipY) local.y = {0, -1, 0};
    ctx.Quad(local, r, sprite->uv(), sprite->texture(), color);
}

void SpriteRenderer::ShowSpriteFrame(const SpriteFrame& frame) {
    // A frame whose object is not a sprite leaves the current one showing.
    if (auto s = Sprite::Shared(frame.sprite.object())) sprite = std::move(s);
}

void SpriteRenderer::Reflect(Reflector& r) {
    Renderer::Reflect(r);
    r.Field("sprite", sprite);
    r.Field("color", color);
    r.Field("flipX", flipX);
    r.Field("flipY", flipY);
    r.Field("maskInteraction", maskInteraction);
}

Bounds SpriteMask::bounds() const {
    if (!sprite) return Bounds(transform()->position(), {});
    return WorldBox(*transform(), sprite->bounds());
}

bool SpriteMask::Affects(int layerValue, int order) const {
    if (!isCustomRangeActive) return true;
    // Ids say nothing about drawing order, so they are turned into positions before comparing.
    int backLayer = SortingLayer::GetLayerValueFromID(backSortingLayerID);
    int frontLayer = SortingLayer::GetLayerValueFromID(frontSortingLayerID);
    auto after = [&](int l, int o) { return layerValue != l ? layerValue > l : order > o; };
    auto atMost = [&](int l, int o) { return layerValue != l ? layerValue < l : order <= o; };
    // The back end is exclusive and the front end inclusive: with orders 0 and 10 in one layer, 10
    // is affected and 0 is not. Orders count only when the layers are equal.
    return after(backLayer, backSortingOrder) && atMost(frontLayer, frontSortingOrder);
}

void SpriteMask::OnEnable() { RenderSystem::Get().Add(this); }
void SpriteMask::OnDisable() { RenderSystem::Get().Remove(this); }

void SpriteMask::Reflect(Reflector& r) {
    r.Field("sprite", sprite);
    r.Field("isCustomRangeActive", isCustomRangeActive);
    r.Field("frontSortingLayerID", frontSortingLayerID);
    r.Field("frontSortingOrder", frontSortingOrder);
    r.Field("backSortingLayerID", backSortingLayerID);
    r.Field("backSortingOrder", backSortingOrder);
}

}  // namespace engine
