/*
 * Builds the result scene in code, with both of its panels hidden and handed to the controller.
 * Build first makes sure the game state exists, then creates the controller, because the panels'
 * buttons need it as their click target. ResultPanel reads the ended play once, while building, so
 * its texts and the choice of buttons do not follow later changes. The buttons name their
 * controller methods as strings.
 */
#include "menus/GameResultScreen.h"

#include <cstdio>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/render/Image.h"
#include "engine/render/Text.h"
#include "engine/ui/Button.h"
#include "foundation/DataTransaction.h"
#include "menus/HomeScene.h"
#include "menus/MenuPrefabs.h"
#include "foundation/ScreenServices.h"
#include "menus/UiPrefabs.h"
#include "play/GameResultSceneController.h"
#include "play/LevelController.h"
#include "play/PlayResultRecord.h"

namespace starcue {

namespace {

// The outcome decides the title's text and colour here, and further down whether a Next button is
// made at all.
engine::GameObject* ResultPanel(engine::Transform* screen, GameResultSceneController* result) {
    engine::GameObject* panel = MenuPrefabs::FullPanel("GameResultPanel", screen);
    const DataTransaction& play = *DataTransaction::Instance();
    const bool won = play.IsWin();
    engine::Text* title = UiPrefabs::TranslatedLabel("ResultTitle", panel->transform(), won ? TranslatableText("VICTORY") : TranslatableText("LOSE"),
                                                     {0, 500}, {1000, 200}, 130);
    title->color = won ? MenuPrefabs::kAccentColor : engine::Color{1.f, 0.3f, 0.25f, 1.f};
    title->fontStyle = engine::FontStyle::Bold;
    char line[256];
    // The score comes from the match recorder and reads 0 when there is none, while the counts
    // come from the play itself. The accuracy is printed unscaled, so 97.5 shows as "97.50%". Six
    // ints of up to 11 characters and the fixed words leave ample room in the 256 bytes, and
    // snprintf would cut off a longer line rather than overrun.
    std::snprintf(line, sizeof line, "Score: %d\nPerfect %d - Good %d - Cool %d - Bad %d - Misses %d\nAccuracy %.2f%%",
                  play.matchRecorder ? play.matchRecorder->score : 0, play.perfectCount, play.goodCount, play.coolCount, play.badCount,
                  play.missCount, static_cast<double>(play.gameAccuracy));
    UiPrefabs::Label("ResultLine", panel->transform(), line, {0, 150}, {1000, 400}, 52);

    // The method name is a plain string that the compiler cannot check, so renaming a handler in
    // the controller means changing it here too. Home and Replay sit at -260 and 260 with a width
    // of 440, which leaves a gap of 80 between them.
    UiPrefabs::OnClick(UiPrefabs::TranslatedButton("Home", panel->transform(), TranslatableText("HOME"), {-260, -450}, {440, 150},
                                                   UiPrefabs::kPanelColor, 60),
                       result, "OnBtnHomeClick");
    UiPrefabs::OnClick(UiPrefabs::TranslatedButton("Replay", panel->transform(), TranslatableText("REPLAY"), {260, -450}, {440, 150},
                                                   UiPrefabs::kButtonColor, 60),
                       result, "OnBtnReplayClick");
    // A lost play or one with song options of its own has no next song to go on to.
    const LevelController* level = LevelController::ins();
    // A missing level counts as "not a custom song", so a win without one still gets the button.
    if (won && !(level && level->isCustomSong)) {
        UiPrefabs::OnClick(UiPrefabs::TranslatedButton("Next", panel->transform(), TranslatableText("NEXT"), {0, -650}, {440, 150},
                                                       MenuPrefabs::kGoodColor, 60),
                           result, "OnBtnNextClick");
    }
    return panel;
}

engine::GameObject* WeekClearPanel(engine::Transform* screen, GameResultSceneController* result) {
    engine::GameObject* panel = MenuPrefabs::FullPanel("WeekClearPanel", screen);
    MenuPrefabs::Title(panel->transform(), TranslatableText("WEEK CLEARED"), -600.f);
    UiPrefabs::OnClick(UiPrefabs::TranslatedButton("ClearWeek", panel->transform(), TranslatableText("CONTINUE"), {0, -450}, {500, 150},
                                                   MenuPrefabs::kGoodColor, 60),
                       result, "OnBtnClearWeekClick");
    return panel;
}

}  // namespace

GameResultSceneController* GameResultScreen::Build() {
    // This comes first because ResultPanel reads the DataTransaction instance and the level while
    // it is being built.
    HomeScene::EnsureGameState();
    engine::Transform* screen = UiPrefabs::ScreenCanvas("GameResultCanvas");
    auto* result = engine::GameObject::Create("GameResultController")->AddComponent<GameResultSceneController>();
    // Each pair joins a new panel with the address of the controller field that is to hold it.
    // Both panels are built before the loop body first runs, in the order written, so the result
    // panel is created before the week-cleared one.
    for (auto [panel, slot] : {std::pair{ResultPanel(screen, result), &result->gGameResult},
                               std::pair{WeekClearPanel(screen, result), &result->gWeekClear}}) {
        panel->SetActive(false);  // the controller shows the one that fits
        *slot = panel;
    }
    return result;
}

}  // namespace starcue
