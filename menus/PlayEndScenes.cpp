/*
 * Builds in code the panels seen when a play is paused, lost or finished. Small helpers create
 * hidden panels and buttons; each panel builder then adds the panel's component, stores the
 * created widgets in its fields and binds the buttons to handlers by method name. Register is the
 * way in: it ties the result scene's name to its builder and provides the object through which a
 * game scene asks for its own panels. One extra component watches those panels and keeps the pause
 * button out of their way.
 */
#include "menus/PlayEndScenes.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Image.h"
#include "engine/render/Text.h"
#include "engine/ui/Button.h"
#include "foundation/ScreenServices.h"
#include "foundation/ServicePort.h"
#include "menus/MenuPrefabs.h"
#include "menus/ReplayGame.h"
#include "menus/TimeCountDown.h"
#include "menus/UiPrefabs.h"
#include "menus/VynGameResult.h"
#include "menus/VynWeekClear.h"
#include "play/GameController.h"
#include "play/GameOverController.h"
#include "play/GameResultSceneController.h"
#include "play/GameScene.h"
#include "play/GameUI.h"
#include "play/LevelController.h"
#include "play/SceneController.h"

namespace starcue {
namespace {

// The result panel's columns are 340 apart, so a width of 300 leaves a gap of 40 between
// neighbours.
constexpr engine::Vector2 kButtonSize{300, 130};
constexpr int kButtonFont = 50;

// The panel is already inactive when it is returned, so callers fill it while it is out of sight
// and need not hide it themselves.
engine::GameObject* HiddenPanel(const std::string& name, engine::Transform* parent, engine::Color color) {
    engine::GameObject* panel = UiPrefabs::Stretch(name, parent);
    panel->AddComponent<engine::Image>()->color = color;
    panel->SetActive(false);
    return panel;
}

// A panel over the whole screen (its shade covers a wide screen's sides too) whose content sits
// on the screens' upright column; returns the column.
engine::Transform* ShadePanel(const std::string& name, engine::Transform* column, engine::GameObject*& panel) {
    // The shade hangs on the column's parent, not on the column, which is what lets it reach
    // beyond the column's sides.
    panel = HiddenPanel(name, column->parent(), UiPrefabs::kShadeColor);
    engine::GameObject* content = UiPrefabs::Stretch("Column", panel->transform());
    const engine::RectTransform* shape = column->gameObject()->rectTransform();
    // With the column's anchors and size copied, positions inside the content mean the same as
    // positions on the column itself.
    content->rectTransform()->anchorMin = shape->anchorMin;
    content->rectTransform()->anchorMax = shape->anchorMax;
    content->rectTransform()->sizeDelta = shape->sizeDelta;
    return content->transform();
}

// The handler is named by a string, so the compiler does not check it: renaming a bound method
// means changing its name here too. The argument is for handlers that need one, such as the pause
// panel given to Resume.
engine::Button* PanelButton(const std::string& name, engine::Transform* parent, const char* english, engine::Vector2 position,
                            engine::Color color, engine::Object* target, const char* method, engine::MethodArg argument = {}) {
    engine::Button* button = UiPrefabs::TranslatedButton(name, parent, english, position, kButtonSize, color, kButtonFont);
    UiPrefabs::OnClick(button, target, method, std::move(argument));
    return button;
}

// A button with a small count under its label ("x2" adverts, a coin price).
engine::Text* CountOf(engine::Button* button) {
    // Created empty; the panel's component receives the returned text and can fill it in later.
    engine::Text* count = UiPrefabs::Label("Count", button->transform(), "", {0, -85}, {300, 60}, 42);
    count->color = MenuPrefabs::kAccentColor;
    return count;
}

// The texts start empty and the component gets a reference to each one, so what they say is
// decided when a result is shown, not here.
VynGameResult* BuildResultPanel(engine::Transform* screen) {
    engine::GameObject* panel = HiddenPanel("GameResult", screen, UiPrefabs::kBackgroundColor);
    engine::Transform* t = panel->transform();
    auto* result = panel->AddComponent<VynGameResult>();
    result->gameResultText = UiPrefabs::Label("ResultTitle", t, "", {0, 640}, {1000, 170}, 120);
    result->gameResultText->fontStyle = engine::FontStyle::Bold;
    result->txtResult = UiPrefabs::Label("ResultText", t, "", {0, 140}, {1000, 760}, 46, engine::TextAnchor::UpperCenter);
    result->coinRewardText = UiPrefabs::Label("CoinReward", t, "", {0, -300}, {600, 90}, 64);
    result->coinRewardText->color = MenuPrefabs::kAccentColor;
    // Stays hidden unless there is a reward to show; a lost play leaves it off.
    result->coinRewardText->gameObject()->SetActive(false);

    // The rows are 200 apart and the buttons 130 high, which leaves 70 between them as room for
    // the counts.
    const float row1 = -500, row2 = -700;
    result->btnHome = PanelButton("Home", t, TranslatableText("HOME"), {-340, row1}, UiPrefabs::kPanelColor, result, "OnClickBtnHome")->gameObject();
    result->btnReplay = PanelButton("Replay", t, TranslatableText("REPLAY"), {0, row1}, UiPrefabs::kButtonColor, result, "OnClickBtnReplay")->gameObject();
    // Takes the same place as the plain Replay button, just as UnlockAndNext takes that of Next.
    // Only one button of such a pair may be active at a time, or they would cover each other.
    engine::Button* unlockReplay = PanelButton("UnlockAndReplay", t, TranslatableText("REPLAY"), {0, row1}, MenuPrefabs::kAdvertColor, result,
                                               "OnClickBtnUnlockAndReplay");
    result->btnUnlockAndReplay = unlockReplay->gameObject();
    result->txtNumAdsRemainCurrentSong = CountOf(unlockReplay);
    result->btnNext = PanelButton("Next", t, TranslatableText("NEXT"), {340, row1}, MenuPrefabs::kGoodColor, result, "OnClickBtnNext")->gameObject();
    engine::Button* unlockNext = PanelButton("UnlockAndNext", t, TranslatableText("NEXT"), {340, row1}, MenuPrefabs::kAdvertColor, result,
                                             "OnClickBtnUnlockAndNext");
    result->btnUnlockAndNext = unlockNext->gameObject();
    result->txtNumAdsRemainNextSong = CountOf(unlockNext);
    // Placed in the second row below Next, so the coin offer can stand beside the advert offer
    // without overlapping it.
    engine::Button* byCoin = PanelButton("UnlockByCoinAndNext", t, TranslatableText("NEXT"), {340, row2}, MenuPrefabs::kAccentColor, result,
                                         "OnClickButtonUnlockByCoinAndNext");
    result->btnUnlockByCoinAndNext = byCoin->gameObject();
    result->txtNumCoinNeedNextSong = CountOf(byCoin);
    result->btnReplayPractice = PanelButton("ReplayPractice", t, TranslatableText("PRACTICE"), {0, row2}, UiPrefabs::kPanelColor, result,
                                            "OnClickBtnReplayPractice")->gameObject();
    // Runs after all seven fields are set, since it reads the buttons back from them. A button
    // added to this panel has to be listed here as well, or it would start active.
    for (engine::GameObject* button : {result->btnHome.get(), result->btnReplay.get(), result->btnUnlockAndReplay.get(), result->btnNext.get(),
                                       result->btnUnlockAndNext.get(), result->btnUnlockByCoinAndNext.get(), result->btnReplayPractice.get()}) {
        button->SetActive(false);  // the panel shows those that fit
    }
    return result;
}

// The scene controller is passed in because Continue is handled there and not by the panel's own
// component.
VynWeekClear* BuildWeekClearPanel(engine::Transform* screen, GameResultSceneController* scene) {
    engine::GameObject* panel = HiddenPanel("WeekClear", screen, UiPrefabs::kBackgroundColor);
    engine::Transform* t = panel->transform();
    auto* week = panel->AddComponent<VynWeekClear>();
    MenuPrefabs::Title(t, TranslatableText("WEEK CLEARED"));
    week->txtResult = UiPrefabs::Label("WeekResult", t, "", {0, 380}, {1000, 300}, 50, engine::TextAnchor::UpperCenter);
    week->coinRewardText = UiPrefabs::Label("CoinReward", t, "", {0, 120}, {600, 90}, 64);
    week->coinRewardText->color = MenuPrefabs::kAccentColor;
    week->coinRewardText->gameObject()->SetActive(false);
    // Groups the unlock title and the song list under one object, so switching that object shows
    // or hides both together.
    engine::GameObject* unlock = UiPrefabs::Rect("UnlockWeek", t, {0.5f, 0.5f}, {0, -200}, {1000, 400});
    UiPrefabs::TranslatedLabel("UnlockTitle", unlock->transform(), TranslatableText("NEW WEEK UNLOCKED"), {0, 130}, {1000, 100}, 60)->color =
        MenuPrefabs::kGoodColor;
    week->txtResult2 = UiPrefabs::Label("UnlockSongs", unlock->transform(), "", {0, -60}, {1000, 260}, 46, engine::TextAnchor::UpperCenter);
    unlock->SetActive(false);
    week->gUnlockWeek = unlock;
    PanelButton("Continue", t, TranslatableText("CONTINUE"), {0, -620}, MenuPrefabs::kGoodColor, scene, "OnBtnClearWeekClick");
    return week;
}

engine::GameObject* BuildPausePanel(engine::Transform* screen, GameUI& ui) {
    // ShadePanel sets this through its reference parameter: the shade is what gets switched and
    // returned, while the widgets go onto the content column in t.
    engine::GameObject* panel = nullptr;
    engine::Transform* t = ShadePanel("PauseScreen", screen, panel);
    auto* pause = panel->AddComponent<PauseGameUI>();
    MenuPrefabs::Title(t, TranslatableText("PAUSED"), -500.f);
    // Resume hands the pause panel to its handler as an argument. The pause button in
    // BuildGamePanels does the same, so no field of GameUI has to be set for this panel.
    PanelButton("Resume", t, TranslatableText("RESUME"), {0, 160}, MenuPrefabs::kGoodColor, &ui, "OnPauseScreenPlayButtonClick",
                static_cast<engine::Object*>(panel));
    // Replay goes to the panel's own component, unlike its two neighbours, which call GameUI.
    PanelButton("Replay", t, TranslatableText("REPLAY"), {0, 0}, UiPrefabs::kButtonColor, pause, "OnBtnReplayClick");
    PanelButton("Home", t, TranslatableText("HOME"), {0, -160}, UiPrefabs::kPanelColor, &ui, "OnPauseScreenExitButtonClick");
    return panel;
}

// One builder serves both variants: the automatic one gets a countdown, the other one the two
// revive buttons. Title, text and the GiveUp button are common to both.
engine::GameObject* BuildRevivalPanel(engine::Transform* screen, bool automatic) {
    engine::GameObject* panel = nullptr;
    engine::Transform* t = ShadePanel(automatic ? "RevivalAuto" : "Revival", screen, panel);
    auto* revival = panel->AddComponent<ReplayGame>();
    MenuPrefabs::Title(t, TranslatableText("CONTINUE?"), -500.f);
    UiPrefabs::TranslatedLabel("RevivalText", t, TranslatableText("Revive and keep singing"), {0, 300}, {1000, 120}, 52);
    if (automatic) {
        engine::Text* count = UiPrefabs::Label("CountDown", t, "3", {0, 100}, {300, 200}, 150);
        // The countdown component sits on the text's own object and writes to that text; the
        // revival component holds the countdown and not the text.
        auto* countDown = count->gameObject()->AddComponent<TimeCountDown>();
        countDown->text = count;
        revival->txtCountDown = countDown;
    } else {
        // The free and the advert button share one position, so only one of them may be active at
        // a time: a free revival on offer means the advert button is hidden.
        revival->btnFreeRevival =
            PanelButton("FreeRevival", t, TranslatableText("FREE REVIVAL"), {0, 100}, MenuPrefabs::kGoodColor, revival, "FreeRevival")->gameObject();
        revival->btnRevival =
            PanelButton("Revival", t, TranslatableText("REVIVE (AD)"), {0, 100}, MenuPrefabs::kAdvertColor, revival, "ShowAdsRewardToRevival")
                ->gameObject();
        // Widens both from the usual 300 to 560 for their longer labels; the height stays at 130.
        for (engine::GameObject* button : {revival->btnFreeRevival.get(), revival->btnRevival.get()}) {
            button->GetComponent<engine::RectTransform>()->sizeDelta = {560, 130};
        }
    }
    PanelButton("GiveUp", t, TranslatableText("GIVE UP"), {0, -120}, UiPrefabs::kPanelColor, revival, "Skip");
    return panel;
}

engine::GameObject* BuildGameOverPanel(engine::Transform* screen) {
    engine::GameObject* panel = nullptr;
    engine::Transform* t = ShadePanel("GameOver", screen, panel);
    auto* gameOver = panel->AddComponent<GameOverController>();
    engine::Text* title = UiPrefabs::TranslatedLabel("GameOverTitle", t, TranslatableText("GAME OVER"), {0, 360}, {1000, 200}, 130);
    title->color = {1.f, 0.3f, 0.3f, 1.f};
    title->fontStyle = engine::FontStyle::Bold;
    engine::Text* hint = UiPrefabs::TranslatedLabel("GameOverText", t, TranslatableText("Your health ran out"), {0, 180}, {1000, 100}, 52);
    // The controller gets the two texts as a list and the button in a field of its own, so it can
    // switch or move them apart from each other.
    gameOver->listGameOverObject = {engine::Ref<engine::GameObject>(title->gameObject()), engine::Ref<engine::GameObject>(hint->gameObject())};
    engine::Button* next = PanelButton("Next", t, TranslatableText("NEXT"), {0, -200}, MenuPrefabs::kGoodColor, gameOver, "OnClickNextBtn");
    gameOver->btnNext = next->transform();
    return panel;
}

// The pause button is hidden while the game-over or a revival panel covers the play, and comes
// back when they close (a revival); a button hidden for another reason stays hidden.
class PauseButtonUnderPanels final : public engine::Component {
    ENGINE_COMPONENT(PauseButtonUnderPanels)

public:
    // Looks at the panels' state instead of being told of changes, so it works whichever code
    // opens or closes them.
    void LateUpdate() override {
        if (!button) return;
        bool covered = false;
        // An unset panel is skipped, and one under an inactive parent does not count as covering.
        for (const auto& panel : panels) covered |= panel && panel->activeInHierarchy();
        // For example, game over opens: the button is active, so it is hidden and the flag set.
        // The revival panel replaces it: still covered, the button is already inactive, nothing
        // happens. The revival closes: uncovered with the flag set, so the button returns. Had the
        // button been inactive from the start, the flag would have stayed false and the button
        // hidden.
        if (covered && button->activeSelf()) {
            button->SetActive(false);
            hiddenHere = true;
        } else if (!covered && hiddenHere) {
            button->SetActive(true);
            // Without this reset, a button hidden later by other code would be switched on again
            // at the next update.
            hiddenHere = false;
        }
    }

    engine::Ref<engine::GameObject> button;
    std::vector<engine::Ref<engine::GameObject>> panels;

private:
    // True only from the moment this component hides the button until it shows it again.
    bool hiddenHere = false;
};

class GameScenePanels final : public IGameScenePanels {
public:
    void BuildPanels(GameUI& ui, GameController& play) override { PlayEndScenes::BuildGamePanels(ui, play); }
};

GameScenePanels& Panels() {
    // Created at the first call and kept until the program ends, so the pointer given out by the
    // port stays valid across scenes.
    static GameScenePanels panels;  // no state: the builder of each game scene's panels
    return panels;
}

}  // namespace

GameResultSceneController* PlayEndScenes::BuildResultScene() {
    // Created only when there is none yet, so a level controller left by the play before keeps its
    // state.
    if (!LevelController::ins()) engine::GameObject::Create("LevelController")->AddComponent<LevelController>();
    engine::Transform* screen = UiPrefabs::ScreenCanvas("GameResultCanvas");
    // Has to exist before the week panel is built, because that panel's Continue button is bound
    // to it.
    auto* scene = engine::GameObject::Create("GameResultController")->AddComponent<GameResultSceneController>();
    scene->gGameResult = BuildResultPanel(screen)->gameObject();
    scene->gWeekClear = BuildWeekClearPanel(screen, scene)->gameObject();
    return scene;
}

void PlayEndScenes::BuildGamePanels(GameUI& ui, GameController& /*play*/) {
    engine::Transform* screen = UiPrefabs::ScreenCanvas("PlayPanels", 10);
    ui.gGameOver = BuildGameOverPanel(screen);
    ui.gReplayScreen = BuildRevivalPanel(screen, false);
    ui.gReplayAutoScreen = BuildRevivalPanel(screen, true);
    // Built before the pause button, whose click carries this panel as its argument.
    engine::GameObject* pause = BuildPausePanel(screen, ui);
    engine::Button* button = UiPrefabs::Button("PauseButton", screen, "II", {-80, -260}, {120, 120}, UiPrefabs::kPanelColor);
    // Anchored to the column's upper right corner, so the offset of -80 and -260 leads left and
    // down from there.
    MenuPrefabs::Anchor(button->gameObject(), {1.f, 1.f});
    UiPrefabs::OnClick(button, &ui, "OnPauseButtonClick", static_cast<engine::Object*>(pause));
    ui.buttonPause = button->gameObject();
    // Sits on the screen's object and not on the button, so that hiding the button does not switch
    // off the component that must bring it back.
    auto* visibility = screen->gameObject()->AddComponent<PauseButtonUnderPanels>();
    visibility->button = ui.buttonPause;
    // Copies the fields filled above, so it must come after them. The pause panel is not in the
    // list and does not hide the button.
    visibility->panels = {ui.gGameOver, ui.gReplayScreen, ui.gReplayAutoScreen};
}

void PlayEndScenes::Register() {
    engine::SceneManager::Register(SceneController::SCENE_GAME_RESULT(), [] { BuildResultScene(); });
    // The port gets a function that returns the shared builder's address; it does not own the
    // builder.
    ServicePort<IGameScenePanels>::Provide([]() -> IGameScenePanels* { return &Panels(); });
}

}  // namespace starcue
