#pragma once
// Builders shared by the rendering and interface tests: a world with a 720 x 1280 screen, a
// camera where one world unit is 128 pixels, solid sprites and interface objects.
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/TestSupport.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Canvas.h"
#include "engine/render/DrawList.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "engine/render/SortingLayer.h"
#include "engine/render/SpriteRenderer.h"

namespace engine::testing {

class RenderTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Screen::ReportSize(720, 1280);
    }
    static const DrawList& Frame() { return RenderSystem::Capture(); }
};

inline std::shared_ptr<Sprite> SolidSprite(int w, int h, Color c = Color::white(), float ppu = 100.f, Vector2 pivot = {0.5f, 0.5f}) {
    return Sprite::Create(Texture::Create(w, h, c), {0, 0, static_cast<float>(w), static_cast<float>(h)}, pivot, ppu);
}

// Size 5 on a 720 x 1280 screen: 128 pixels per unit, world origin at the screen centre.
inline Camera* MakeCamera(const std::string& name = "Main Camera", float depth = 0.f, int cullingMask = -1) {
    auto* g = GameObject::Create(name);
    g->tag = "MainCamera";
    g->transform()->SetPosition({0, 0, -10});
    auto* cam = g->AddComponent<Camera>();
    cam->orthographicSize = 5.f;
    cam->depth = depth;
    cam->cullingMask = cullingMask;
    return cam;
}

inline SpriteRenderer* MakeSprite(const std::string& name, Vector3 position, std::shared_ptr<Sprite> sprite = nullptr, int order = 0) {
    auto* g = GameObject::Create(name);
    g->transform()->SetPosition(position);
    auto* r = g->AddComponent<SpriteRenderer>();
    r->sprite = sprite ? std::move(sprite) : SolidSprite(100, 100);
    r->sortingOrder = order;
    return r;
}

// An overlay canvas in constant pixel size: one unit is one screen pixel.
inline Canvas* MakeCanvas(const std::string& name = "Canvas", int sortingOrder = 0) {
    auto* g = GameObject::Create(name, nullptr, TransformKind::Rect);
    auto* c = g->AddComponent<Canvas>();
    c->sortingOrder = sortingOrder;
    return c;
}

// A point-anchored interface object: centre `position` from the parent's centre, `size` units.
inline GameObject* MakeUi(const std::string& name, Transform* parent, Vector2 position, Vector2 size) {
    auto* g = GameObject::Create(name, parent, TransformKind::Rect);
    auto* rt = g->rectTransform();
    rt->anchoredPosition = position;
    rt->sizeDelta = size;
    return g;
}

}  // namespace engine::testing
