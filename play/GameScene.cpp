/*
 * Builds the stage, the play controller and the display of the game scene in code and wires them
 * to one another. Small helpers make rectangles, pictures and labels; the builders of the health
 * bar, time bar and count-in use them and return the part that the play or the display keeps. The
 * controller's object and the canvas stay inactive while their references are filled, and are
 * switched on at the very end, canvas first. From then on a layout component on the canvas moves
 * the score line and the health bar whenever the screen's shape or the bar in use changes.
 */
#include "play/GameScene.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Canvas.h"
#include "engine/render/Image.h"
#include "engine/render/Screen.h"
#include "engine/render/Text.h"
#include "engine/render/Texture.h"
#include "engine/storage/Resources.h"
#include "engine/ui/Slider.h"
#include "foundation/GameStatic.h"
#include "play/GameController.h"
#include "play/GameUI.h"
#include "play/HealthBar.h"
#include "play/LevelController.h"
#include "play/PlayComponents.h"
#include "play/PreGameOverController.h"
#include "songs/EventHandler.h"
#include "songs/MusicController.h"
#include "songs/MusicTimeBar.h"
#include "songs/TextScoreBonusEffect.h"
#include "songs/TimeMusicTrigger.h"

namespace starcue {

namespace {

using engine::Color;
using engine::GameObject;
using engine::TransformKind;
using engine::Vector2;

// Both anchors sit on one point of the parent, so `size` is the real size and `position` the
// offset from that point. The time bar, for example, uses anchor {0.5, 1} and position {0, -44},
// which puts its pivot 44 units below the middle of the parent's top edge.
GameObject* UiObject(const std::string& name, engine::Transform* parent, Vector2 anchor, Vector2 position, Vector2 size) {
    GameObject* g = GameObject::Create(name, parent, TransformKind::Rect);
    engine::RectTransform* rect = g->rectTransform();
    rect->anchorMin = rect->anchorMax = anchor;
    rect->anchoredPosition = position;
    rect->sizeDelta = size;
    return g;
}

// Stretched over its parent.
GameObject* Filling(const std::string& name, engine::Transform* parent) {
    GameObject* g = GameObject::Create(name, parent, TransformKind::Rect);
    engine::RectTransform* rect = g->rectTransform();
    rect->anchorMin = {0.f, 0.f};
    rect->anchorMax = {1.f, 1.f};
    // With stretched anchors this is the difference from the parent's size, so zero means exactly
    // as large as the parent.
    rect->sizeDelta = {0.f, 0.f};
    return g;
}

// The picture takes no touches, so it cannot block what lies under it. Without a sprite it shows
// as a plain block of the colour.
engine::Image* Panel(GameObject* g, Color colour) {
    auto* image = g->AddComponent<engine::Image>();
    image->color = colour;
    image->raycastTarget = false;
    return image;
}

engine::Text* Label(GameObject* g, int size, engine::TextAnchor alignment) {
    auto* text = g->AddComponent<engine::Text>();
    text->fontSize = size;
    text->alignment = alignment;
    text->raycastTarget = false;
    // Text longer than its rectangle runs on in one line; the layout below switches the score text
    // to wrapping on a wide screen.
    text->horizontalOverflow = engine::HorizontalWrapMode::Overflow;
    return text;
}

// The sprite is remembered through a weak pointer, so this function does not keep it alive. While
// someone holds it, callers share the same one; after the last holder is gone, the next call makes
// a new one.
std::shared_ptr<engine::Sprite> WhiteSprite() {
    static std::weak_ptr<engine::Sprite> shared;
    if (auto sprite = shared.lock()) return sprite;
    auto sprite = engine::Sprite::FromTexture(engine::Texture::Create(4, 4, Color::white()));
    shared = sprite;
    return sprite;
}

// A missing template is logged and returned as null, and the scene is still built. Callers that go
// on to use the object at once must check it first.
GameObject* Template(const char* path) {
    GameObject* found = engine::Resources::Load<GameObject>(path).get();
    if (!found) engine::Log::Error(std::string("game scene: the packaged template \"") + path + "\" is missing");
    return found;
}

// The singers' health: the opponent's share fills from the left over the player's colour; the
// icons ride on the boundary.
HealthBar* BuildHealthBar(engine::Transform* parent) {
    // The position repeats the tall-screen values of the layout component; on a wide screen that
    // component moves the bar when it starts.
    GameObject* root = UiObject(kGameHealthBar, parent, {0.5f, 0.f}, {0.f, 150.f}, {760.f, 34.f});
    auto* bar = root->AddComponent<HealthBar>();
    GameObject* frame = Filling("Frame", root->transform());
    // 12 units larger than the bar in both directions, which leaves a border of 6 on every side.
    // The frame is made first so that the two colours lie over it.
    frame->rectTransform()->sizeDelta = {12.f, 12.f};
    Panel(frame, {0.05f, 0.03f, 0.1f, 1.f});
    bar->myHealthImage = Panel(Filling("Player", root->transform()), {0.24f, 0.55f, 0.9f, 1.f});
    engine::Image* fill = Panel(Filling("Opponent", root->transform()), {0.6f, 0.27f, 0.75f, 1.f});
    // White leaves the panel's colour unchanged, while the fill type below cuts the picture to the
    // opponent's share.
    fill->sprite = WhiteSprite();
    fill->type = engine::ImageType::Filled;
    fill->fillMethod = engine::FillMethod::Horizontal;
    fill->fillOrigin = 0;
    fill->fillAmount = 0.5f;
    bar->fillImage = fill;
    // Both fields name the same picture, so a change of colour or sprite through one also shows
    // through the other.
    bar->opHealthImage = fill;

    GameObject* sliderObject = Filling("IconSlider", root->transform());
    auto* slider = sliderObject->AddComponent<engine::Slider>();
    slider->interactable = false;
    // The value runs against the fill: 0 is at the right end and 1 at the left. With the
    // opponent's fill at 0.7 the boundary lies 532 of the 760 units from the left, and the slider
    // must stand at 0.3 to put the icons there.
    slider->direction = engine::SliderDirection::RightToLeft;
    GameObject* handle = GameObject::Create("Handle", sliderObject->transform(), TransformKind::Rect);
    engine::RectTransform* handleRect = handle->rectTransform();
    handleRect->anchorMin = {0.5f, 0.5f};
    handleRect->anchorMax = {0.5f, 0.5f};
    handleRect->sizeDelta = {8.f, 60.f};
    slider->handleRect = handleRect;
    // Matches the fill amount of 0.5 above, so icons and boundary start together; setting it
    // quietly tells no listener while the bar is still being built.
    slider->SetValueWithoutNotify(0.5f);
    bar->iconSlider = slider;
    auto icon = [&](const char* name, float x) {
        // The icons are children of the handle and move with it. At 100 units wide and 52 from the
        // centre, they leave a gap of 4 units between them.
        auto* image = Panel(UiObject(name, handle->transform(), {0.5f, 0.5f}, {x, 0.f}, {100.f, 100.f}), Color::white());
        image->preserveAspect = true;
        return image;
    };
    bar->opIcon = icon("OpIcon", -52.f);
    bar->myIcon = icon("MyIcon", 52.f);
    return bar;
}

MusicTimeBar* BuildTimeBar(engine::Transform* parent) {
    GameObject* root = UiObject("TimeBar", parent, {0.5f, 1.f}, {0.f, -44.f}, {600.f, 26.f});
    Panel(Filling("Back", root->transform()), {0.05f, 0.03f, 0.1f, 0.85f});
    auto* bar = root->AddComponent<MusicTimeBar>();
    GameObject* sliderObject = Filling("Progress", root->transform());
    auto* slider = sliderObject->AddComponent<engine::Slider>();
    // The bar just shows the time; the player cannot drag it.
    slider->interactable = false;
    GameObject* fillObject = Filling("Fill", sliderObject->transform());
    Panel(fillObject, {1.f, 0.82f, 0.29f, 1.f});
    slider->fillRect = fillObject->rectTransform();
    bar->sliderTime = slider;
    // Made after the progress fill, so the text lies over it.
    bar->txtTimeLeft = Label(Filling("TimeLeft", root->transform()), 22, engine::TextAnchor::MiddleCenter);
    return bar;
}

// Takes the display as well because it fills the display's list of pictures; the holder it returns
// is wired by the caller. Holder and pictures all start hidden.
GameObject* BuildCountIn(engine::Transform* parent, GameUI& ui) {
    GameObject* holder = UiObject("CountIn", parent, {0.5f, 0.5f}, {0.f, 80.f}, {900.f, 300.f});
    holder->SetActive(false);
    // The display's list: 0 "go", 1 "set", 2 "ready".
    for (const char* word : {"go", "set", "ready"}) {
        // The word serves as object name and as the end of the resource path, such as
        // "ui/countdown_go".
        GameObject* picture = Filling(word, holder->transform());
        auto* image = Panel(picture, Color::white());
        image->sprite = engine::Sprite::Shared(engine::Resources::Load<engine::Sprite>(std::string("ui/countdown_") + word).get());
        image->preserveAspect = true;
        picture->SetActive(false);
        // The place in the list decides which picture is shown at which step, so the order of the
        // words in the loop must stay as it is.
        ui.listCountDown.emplace_back(picture);
    }
    return holder;
}

// Places the score line and the health bar for the screen's shape: below the tap area on a
// tall screen, where the notes do not come from; at the top on a wide one, where the bottom
// is taken by the tap area and the sides are free. The health bar is the one the play uses,
// which a chosen cosmetic bar may have replaced since the scene was built.
class HudLayout final : public engine::Component {
    ENGINE_COMPONENT(HudLayout)

public:
    void Start() override { Apply(); }
    void Update() override {
        // A square screen counts as tall, since the width must be strictly greater.
        const bool wide = engine::Screen::width() > engine::Screen::height();
        // Checked every frame, but the rectangles are written again just when the shape or the bar
        // differs from the last layout.
        if (wide != laidOutWide || !laidOut || BarInUse() != laidOutBar) Apply();
    }

    engine::Ref<GameController> play;
    engine::Ref<engine::RectTransform> scoreLine;
    engine::Ref<engine::Text> scoreText;

private:
    // Tall: the score line at the bottom under the tap areas, the health bar above it. Wide: the
    // health bar under the time bar, the score line in the free corner left of the lanes, its
    // text wrapped to that corner.
    void Apply() {
        laidOut = true;
        laidOutWide = engine::Screen::width() > engine::Screen::height();
        if (scoreLine) {
            // On a wide screen anchor and pivot are both the lower left corner, so {24, 24} is the
            // margin. On a tall one the line is centred 60 units above the bottom and 96 high, so
            // it covers 12 to 108; a health bar 34 high centred at 150 starts at 133, above it.
            scoreLine->anchorMin = scoreLine->anchorMax = laidOutWide ? Vector2{0.f, 0.f} : Vector2{0.5f, 0.f};
            scoreLine->pivot = laidOutWide ? Vector2{0.f, 0.f} : Vector2{0.5f, 0.5f};
            scoreLine->anchoredPosition = laidOutWide ? Vector2{24.f, 24.f} : Vector2{0.f, 60.f};
            scoreLine->sizeDelta = laidOutWide ? Vector2{470.f, 230.f} : Vector2{1040.f, 96.f};
        }
        if (scoreText) {
            scoreText->horizontalOverflow = laidOutWide ? engine::HorizontalWrapMode::Wrap : engine::HorizontalWrapMode::Overflow;
        }
        // Remembered even when there is no bar, so a bar that appears later differs from it and is
        // placed in the next update.
        laidOutBar = BarInUse();
        if (engine::RectTransform* healthBar = laidOutBar.get()) {
            // Anchors and position are set but not the size or the pivot, so a replaced bar keeps
            // its own.
            healthBar->anchorMin = healthBar->anchorMax = laidOutWide ? Vector2{0.5f, 1.f} : Vector2{0.5f, 0.f};
            healthBar->anchoredPosition = laidOutWide ? Vector2{0.f, -130.f} : Vector2{0.f, 150.f};
        }
    }
    // Asks the play each time instead of keeping the bar from the build, which is how a
    // replacement is noticed. Gives null when the play or its bar is missing.
    engine::Ref<engine::RectTransform> BarInUse() const {
        return play && play->healthBar ? engine::Ref<engine::RectTransform>(play->healthBar->gameObject()->rectTransform()) : nullptr;
    }
    engine::Ref<engine::RectTransform> laidOutBar;
    bool laidOut = false;
    bool laidOutWide = false;
};

}  // namespace

GameController* BuildGameScene() {
    using engine::Transform;
    // Started directly (no menus before it), the scene carries the game state, as the first
    // scene of the game does.
    if (!LevelController::ins()) GameObject::Create("LevelController")->AddComponent<LevelController>();

    GameObject* mapCameraObject = GameObject::Create("Map Camera");
    mapCameraObject->transform()->SetPosition({0.f, -0.4f, -10.f});
    auto* mapCamera = mapCameraObject->AddComponent<engine::Camera>();
    mapCamera->orthographicSize = kGameMapCameraSize;
    mapCamera->depth = 0.f;
    // The two cameras split the layers between them: this one draws the map layer alone, the main
    // camera everything but that layer.
    mapCamera->cullingMask = 1 << kMapLayer;
    mapCamera->backgroundColor = {0.09f, 0.06f, 0.16f, 1.f};

    GameObject* cameraObject = GameObject::Create("Main Camera");
    cameraObject->tag = "MainCamera";
    cameraObject->transform()->SetPosition({0.f, 0.f, -10.f});
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    camera->orthographicSize = kGameMainCameraSize;
    camera->depth = 1.f;
    // Clears the depth but not the colour. This camera draws second, having the higher depth, so
    // the stage stays visible behind the notes.
    camera->clearFlags = engine::CameraClearFlags::Depth;
    camera->cullingMask = ~(1 << kMapLayer);

    GameObject::Create("EventHandler")->AddComponent<Vyn::EventHandler>();
    // Fires the stage's timed actions with the play's music time.
    GameObject::Create("TimeMusicTriggerManager")->AddComponent<TimeMusicTriggerManager>();
    GameObject::Create("PreGameOverController")->AddComponent<PreGameOverController>();

    GameObject* host = GameObject::Create("GameController");
    // Inactive until the end of the build, so that the controller does not begin with half of its
    // references empty.
    host->SetActive(false);
    auto* play = host->AddComponent<GameController>();
    play->musicController = host->AddComponent<MusicController>();
    host->AddComponent<GameStatic>()->gameController = play;
    play->mainCamera = camera;
    play->mapCamera = mapCamera;
    play->background = GameObject::Create("Background", host->transform());
    play->boxsContainer = GameObject::Create("BoxsContainer", host->transform());
    for (int lane = 0; lane < 4; ++lane) {
        GameObject* origin = GameObject::Create("Lane" + std::to_string(lane), host->transform());
        // The origins stand at 6.5, above the main camera's upper edge at 5.7 and the top line at
        // 6.2, so they are out of view. The lanes are 1.6 apart.
        origin->transform()->SetLocalPosition({kGameLaneX[lane], kGameLaneOriginY, 0.f});
        play->defaulBoxPos.emplace_back(origin->transform());
    }
    GameObject* bottom = GameObject::Create("Bottom1", host->transform());
    bottom->transform()->SetLocalPosition({0.f, -kGameMainCameraSize - 1.f, 0.f});
    play->bottom1Transform = bottom->transform();
    // A copy of the world position, so it has to be read after the object has been placed; the
    // same holds for the top line.
    play->bottomLinePosition = bottom->transform()->position();
    GameObject* top = GameObject::Create("Top", host->transform());
    top->transform()->SetLocalPosition({0.f, kGameMainCameraSize + 0.5f, 0.f});
    play->topTransform = top->transform();
    play->topLinePosition = top->transform()->position();
    play->boxSquareTemplate = Template("notes/default/ShortNote");
    play->boxSquareLongTemplate = Template("notes/default/LongNote");
    play->gDefaultTapArea = Template("notes/default/TapArea");
    play->touchEffectTemplate = Template("notes/default/NoteSplash");
    // The play keeps the component and not the object, so a missing template has to be caught
    // before it is asked for one.
    if (GameObject* text = Template("notes/default/TextScoreBonus")) {
        play->defaultTextScoreBonusEffect = text->GetComponent<TextScoreBonusEffect>();
    }

    GameObject* canvasObject = GameObject::Create("HUD", nullptr, TransformKind::Rect);
    canvasObject->SetActive(false);
    canvasObject->AddComponent<engine::Canvas>();
    auto* scaler = canvasObject->AddComponent<engine::CanvasScaler>();
    scaler->uiScaleMode = engine::CanvasScaleMode::ScaleWithScreenSize;
    scaler->referenceResolution = {1080.f, 1920.f};
    // Width and height of the screen weigh equally in the scale, which suits a display used both
    // tall and wide.
    scaler->matchWidthOrHeight = 0.5f;
    auto* ui = canvasObject->AddComponent<GameUI>();
    engine::Transform* hud = canvasObject->transform();

    GameObject* scoreLine = UiObject(kGameScoreLine, hud, {0.5f, 0.f}, {0.f, 60.f}, {1040.f, 96.f});
    Panel(scoreLine, {0.02f, 0.01f, 0.06f, 0.55f});
    ui->textInfo = Label(Filling("Text", scoreLine->transform()), 30, engine::TextAnchor::MiddleCenter);
    HealthBar* bar = BuildHealthBar(hud);
    MusicTimeBar* timeBar = BuildTimeBar(hud);
    ui->gStartGameCountDown = BuildCountIn(hud, *ui);
    // The count-in is left out of this list, as it has its own field.
    ui->listStartGame = {scoreLine, bar->gameObject(), timeBar->gameObject()};
    auto* layout = canvasObject->AddComponent<HudLayout>();
    layout->scoreLine = scoreLine->rectTransform();
    layout->scoreText = ui->textInfo;
    play->healthBar = bar;
    // The layout gets the play and not the bar, so it can follow a later change of `healthBar`.
    layout->play = play;
    play->timeBar = timeBar;
    play->gameUI = ui;
    // Called after the display and the play are wired, since the provider receives both, and
    // before either is switched on.
    if (IGameScenePanels* panels = ServicePort<IGameScenePanels>::Get()) panels->BuildPanels(*ui, *play);

    // The display goes first, so it is already active when the controller's object is switched on.
    canvasObject->SetActive(true);
    host->SetActive(true);
    return play;
}

}  // namespace starcue
