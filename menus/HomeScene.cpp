/*
 * Builds the home scene in code and returns its controller. The game state is made sure of first,
 * then come the canvas and the controller object, which also receives the catalogue loader. The
 * title and subtitle hang from the top edge, and a full-screen button over them sends the tap to
 * the controller.
 */
#include "menus/HomeScene.h"

#include "engine/core/GameObject.h"
#include "engine/render/Image.h"
#include "engine/render/Text.h"
#include "engine/ui/Button.h"
#include "foundation/ScreenServices.h"
#include "menus/ContentServices.h"
#include "menus/DebugConsole.h"
#include "menus/DebugList.h"
#include "menus/HomeController.h"
#include "menus/UiPrefabs.h"
#include "play/LevelController.h"

namespace starcue {

void HomeScene::EnsureGameState() {
    // An existing game state is kept, so returning to home does not lose the chosen song or mode.
    if (!LevelController::ins()) engine::GameObject::Create("LevelController")->AddComponent<LevelController>();
}

HomeController* HomeScene::Build() {
    EnsureGameState();
    engine::Transform* screen = UiPrefabs::ScreenCanvas("HomeCanvas");
    auto* controllerObject = engine::GameObject::Create("HomeController");
    auto* home = controllerObject->AddComponent<HomeController>();
    ISongCatalogueDownload::AddLoader(controllerObject);
#if defined(STARCUE_DEV_TOOLS)
    // The developer commands and their console, for the rest of the process.
    DebugConsole::Instance();
    DebugList::Instance();
#endif

    engine::Text* title = UiPrefabs::Label("Title", screen, "Star<color=#FFD24A>cue</color>", {0, -520}, {1000, 240}, 170);
    // Both anchors sit on the middle of the top edge, so the offset of -520 counts downwards from
    // there on any screen height.
    title->rectTransform()->anchorMin = title->rectTransform()->anchorMax = {0.5f, 1.f};
    title->fontStyle = engine::FontStyle::Bold;
    engine::Text* subtitle = UiPrefabs::TranslatedLabel("Subtitle", screen, TranslatableText("Rhythm duel"), {0, -700}, {1000, 110}, 64);
    subtitle->rectTransform()->anchorMin = subtitle->rectTransform()->anchorMax = {0.5f, 1.f};
    subtitle->color = {0.75f, 0.8f, 1.f, 1.f};

    // The whole screen takes the tap.
    engine::GameObject* target = UiPrefabs::Stretch("TapToStart", screen);
    // Alpha 0 keeps the target invisible while it covers the screen.
    target->AddComponent<engine::Image>()->color = {0, 0, 0, 0};
    // The handler is given by name, so this text must match the method's name on the controller.
    UiPrefabs::OnClick(target->AddComponent<engine::Button>(), home, "EnterGame");
    engine::Text* prompt = UiPrefabs::TranslatedLabel("TapText", target->transform(), TranslatableText("TAP TO START"), {0, 520},
                                                      {1000, 140}, 84);
    prompt->rectTransform()->anchorMin = prompt->rectTransform()->anchorMax = {0.5f, 0.f};
    prompt->fontStyle = engine::FontStyle::Bold;
    return home;
}

}  // namespace starcue
