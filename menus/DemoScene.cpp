/*
 * Builds a small scene by hand: a camera, two sprites, and a canvas with a title and a button. The
 * sprites are placed in world coordinates, while the title and the button are placed in canvas
 * units against a 1080 by 1920 reference. Pressing the button turns the yellow sprite and writes a
 * log line, so one tap exercises input, drawing and logging.
 */
#include "menus/DemoScene.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Canvas.h"
#include "engine/render/Image.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"

namespace starcue {

namespace {
engine::GameObject* UiObject(const char* name, engine::Transform* parent, engine::Vector2 anchor, engine::Vector2 position,
                             engine::Vector2 size) {
    auto* g = engine::GameObject::Create(name, parent, engine::TransformKind::Rect);
    auto* rt = g->rectTransform();
    // Both anchors sit on the same point, so sizeDelta is the object's real size and position is
    // its offset from that point of the parent.
    rt->anchorMin = rt->anchorMax = anchor;
    rt->anchoredPosition = position;
    rt->sizeDelta = size;
    return g;
}

engine::SpriteRenderer* SquareSprite(const char* name, engine::Vector3 position, engine::Color colour, int order) {
    auto* g = engine::GameObject::Create(name);
    g->transform()->SetPosition(position);
    auto* r = g->AddComponent<engine::SpriteRenderer>();
    // The texture is plain white, so the renderer's colour, which tints it, is the colour seen on
    // screen.
    r->sprite = engine::Sprite::FromTexture(engine::Texture::Create(100, 100, engine::Color::white()));
    r->color = colour;
    r->sortingOrder = order;
    return r;
}
}  // namespace

void BuildDemoScene() {
    using namespace engine;
    auto* cameraObject = GameObject::Create("Main Camera");
    cameraObject->tag = "MainCamera";
    cameraObject->transform()->SetPosition({0, 0, -10});
    auto* camera = cameraObject->AddComponent<Camera>();
    camera->orthographicSize = 5.f;
    camera->backgroundColor = {0.08f, 0.09f, 0.16f, 1.f};

    // Sorting order 1 draws red in front of yellow, which has order 0, wherever the two overlap.
    auto* red = SquareSprite(kDemoRedSprite, {-1.2f, 0.5f, 0}, Color::red(), 1);
    red->transform()->SetLocalScale({1.5f, 1.5f, 1});
    auto* yellow = SquareSprite(kDemoYellowSprite, {1.2f, 0.5f, 0}, Color::yellow(), 0);
    yellow->transform()->SetEulerAngles({0, 0, 30});

    auto* canvasObject = GameObject::Create("Canvas", nullptr, TransformKind::Rect);
    canvasObject->AddComponent<Canvas>();
    auto* scaler = canvasObject->AddComponent<CanvasScaler>();
    scaler->uiScaleMode = CanvasScaleMode::ScaleWithScreenSize;
    scaler->referenceResolution = {1080, 1920};
    scaler->matchWidthOrHeight = 0.5f;

    // The anchor is the middle of the canvas's top edge, so -300 means 300 units below it. The
    // button further down is anchored to the bottom edge and sits 420 above it.
    auto* title = UiObject(kDemoTitle, canvasObject->transform(), {0.5f, 1.f}, {0, -300}, {900, 160});
    auto* titleText = title->AddComponent<Text>();
    titleText->text = "Star<color=#FFD24A>cue</color>";
    titleText->fontSize = 120;
    titleText->fontStyle = FontStyle::Bold;
    titleText->alignment = TextAnchor::MiddleCenter;
    titleText->raycastTarget = false;

    auto* buttonObject = UiObject(kDemoButton, canvasObject->transform(), {0.5f, 0.f}, {0, 420}, {520, 150});
    auto* buttonImage = buttonObject->AddComponent<Image>();
    buttonImage->color = {0.18f, 0.55f, 0.95f, 1.f};
    auto* button = buttonObject->AddComponent<Button>();
    auto* label = UiObject("DemoButtonLabel", buttonObject->transform(), {0.5f, 0.5f}, {0, 0}, {520, 150});
    auto* labelText = label->AddComponent<Text>();
    labelText->text = "Play";
    labelText->fontSize = 72;
    labelText->alignment = TextAnchor::MiddleCenter;
    // The label covers the whole button, so it must not catch taps meant for the button's image
    // underneath.
    labelText->raycastTarget = false;
    // The listener holds a Ref and tests it on each press, because the sprite may be gone by then.
    // The first press takes the angle from 30 to 45 degrees; the log line is written with or
    // without the sprite.
    Ref<SpriteRenderer> spin = yellow;
    button->onClick.AddListener([spin] {
        if (spin) spin->transform()->SetEulerAngles({0, 0, spin->transform()->eulerAngles().z + 15.f});
        Log::Info("play pressed");
    });
    (void)EventSystem::current();
}

}  // namespace starcue
