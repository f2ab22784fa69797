// The warning box, the exit and rate dialogues, the privacy link and the object switch.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInputSource.h"
#include "engine/render/Text.h"
#include "engine/services/Services.h"
#include "engine/ui/Button.h"
#include "foundation/BaseObjectEnableCondition.h"
#include "foundation/PlayOptions.h"
#include "menus/ExitGamePopup.h"
#include "menus/ObjectEnableManager.h"
#include "menus/PrivacyPolicyUI.h"
#include "menus/RatePopup.h"
#include "menus/ScreenTestSupport.h"
#include "menus/SomethingWentWrong.h"
#include "menus/UiPrefabs.h"

namespace starcue {
namespace {

// Builds each small dialogue by hand from bare objects, without a packaged screen, and records
// opened addresses instead of leaving the game.
class SmallPopupsTest : public testing::ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        // The service owns the recorder; `opener` is borrowed so that tests can read what was
        // opened.
        opener = &engine::Services::SetUrlOpener(std::make_unique<engine::RecordingUrlOpener>());
        canvas = engine::GameObject::Create("Canvas", nullptr, engine::TransformKind::Rect);
        UiPrefabs::OverlayCanvas(canvas, 0);
    }
    // A rate dialogue with its two labelled buttons and its shown and hidden markers.
    RatePopup* Rate() {
        auto* panel = UiPrefabs::Rect("RatePanel", canvas->transform(), {0.5f, 0.5f}, {0, -2000}, {800, 600});
        // The panel stays inactive until its label, buttons and markers are assigned, so whatever
        // the dialogue does on becoming active finds them in place.
        panel->SetActive(false);
        auto* rate = panel->AddComponent<RatePopup>();
        rate->status = UiPrefabs::Label("Status", panel->transform(), "", {0, 100}, {700, 200}, 40);
        rate->btnYes = UiPrefabs::Button("Yes", panel->transform(), "", {-150, -200}, {250, 120}, engine::Color::white());
        rate->btnNo = UiPrefabs::Button("No", panel->transform(), "", {150, -200}, {250, 120}, engine::Color::white());
        // The dialogue moves between these two markers, at y 0 when shown and y -2000 when hidden.
        rate->showPos = UiPrefabs::Rect("ShowPos", canvas->transform(), {0.5f, 0.5f}, {0, 0}, {1, 1})->rectTransform();
        rate->hidePos = UiPrefabs::Rect("HidePos", canvas->transform(), {0.5f, 0.5f}, {0, -2000}, {1, 1})->rectTransform();
        panel->SetActive(true);
        engine::Engine::RunFrames(1);
        return rate;
    }
    static std::string Label(const engine::Ref<engine::Button>& button) { return UiPrefabs::LabelOf(button.get())->text; }

    engine::RecordingUrlOpener* opener = nullptr;
    engine::GameObject* canvas = nullptr;
};

TEST_F(SmallPopupsTest, TheWarningBoxShowsItsTextAndHides) {
    auto* box = engine::GameObject::Create("Warning");
    auto* warning = box->AddComponent<SomethingWentWrong>();
    warning->txtContent = UiPrefabs::Label("Text", box->transform(), "", {0, 0}, {100, 100}, 20);
    // The box is hidden first so that ShowWarning has to activate it as well as set the text.
    box->SetActive(false);
    warning->ShowWarning("Clear week 2 in STORY MODE to unlock this mode");
    EXPECT_TRUE(box->activeSelf());
    EXPECT_EQ(warning->txtContent->text, "Clear week 2 in STORY MODE to unlock this mode");
    warning->Hide();
    EXPECT_FALSE(box->activeSelf());
}

TEST_F(SmallPopupsTest, TheBackKeyOpensTheExitDialogueWhoseButtonsQuitOrClose) {
    auto script = std::make_shared<engine::ScriptedInputSource>();
    engine::Input::SetSource(script);
    auto* holder = engine::GameObject::Create("Exit");
    holder->SetActive(false);
    auto* exit = holder->AddComponent<ExitGamePopup>();
    // The dialogue is a child of the holder: hiding it leaves the holder active, and with it the
    // component that listens for the key.
    exit->gShow = engine::GameObject::Create("Dialogue", holder->transform());
    // The buttons hang from the canvas, outside the dialogue, so they stay active when it closes;
    // Yes is pressed below after No has already closed it.
    exit->btnYes = UiPrefabs::Button("Yes", canvas->transform(), "Yes", {0, 0}, {100, 100}, engine::Color::white());
    exit->btnNo = UiPrefabs::Button("No", canvas->transform(), "No", {0, 200}, {100, 100}, engine::Color::white());
    exit->gShow->SetActive(false);
    holder->SetActive(true);
    engine::Engine::RunFrames(2);
    // The dialogue must not open by itself; only the queued Escape press, which stands for the
    // back key, may show it.
    EXPECT_FALSE(exit->gShow->activeSelf());
    script->Queue(engine::ScriptedInputSource::Frame{}.Key(engine::KeyCode::Escape));
    engine::Engine::RunFrames(1);
    EXPECT_TRUE(exit->gShow->activeSelf());
    exit->btnNo->Press();
    EXPECT_FALSE(exit->gShow->activeSelf());
    EXPECT_FALSE(engine::Engine::QuitRequested());
    exit->btnYes->Press();
    EXPECT_TRUE(engine::Engine::QuitRequested());
}

TEST_F(SmallPopupsTest, TheRateDialogueAsksTwiceAndRatingOpensTheStorePageOnce) {
    RatePopup* rate = Rate();
    EXPECT_EQ(rate->status->text, RatePopup::enjoy);
    EXPECT_EQ(Label(rate->btnYes), "Có chứ <3");
    EXPECT_EQ(Label(rate->btnNo), "Ghét vãi");
    // The stored call passes 1 to SetActive on the canvas, so pressing the button leaves the
    // canvas active and the rest of the test undisturbed.
    rate->btnYes->onClick.persistentCalls.push_back({});  // a call stored on the screen stays
    rate->btnYes->onClick.persistentCalls.back().target = canvas;
    rate->btnYes->onClick.persistentCalls.back().method = "SetActive";
    rate->btnYes->onClick.persistentCalls.back().argument = 1;
    rate->btnYes->onClick.AddListener([] {});  // added at run time by someone else: replaced too

    rate->btnYes->Press();
    EXPECT_EQ(rate->status->text, RatePopup::like);
    EXPECT_EQ(Label(rate->btnYes), "Ngay và luôn");
    EXPECT_EQ(Label(rate->btnNo), "Biến !!!");
    // Moving to the second question swaps the run-time listeners but keeps the stored call: one of
    // each remains, although a foreign listener had been added.
    EXPECT_EQ(rate->btnYes->onClick.persistentCalls.size(), 1u);
    EXPECT_EQ(rate->btnYes->onClick.runtimeListenerCount(), 1u) << "only the dialogue's own listener";
    EXPECT_FALSE(rate->isShow()) << "asked again: hidden for a moment";
    // A quarter of a second is enough for the dialogue to come back with its second question, at
    // the shown marker's y of 0.
    engine::Engine::RunFor(0.25);
    EXPECT_TRUE(rate->isShow());
    EXPECT_FLOAT_EQ(rate->gameObject()->rectTransform()->anchoredPosition.y, 0.f);

    // The same button now means something else: the second Yes opens the store page, records the
    // rating and closes the dialogue.
    rate->btnYes->Press();
    EXPECT_FALSE(rate->isShow());
    EXPECT_EQ(opener->opened, (std::vector<std::string>{"https://play.google.com/store/apps/details?id=com.starcue.game"}));
    EXPECT_EQ(Store().GetInt("Rated"), 1);

    engine::Random::Seed(3);
    // At one chance in three, sixty draws would almost surely open an unrated game's dialogue, so
    // staying hidden shows that the stored rating blocks it. The fixed seed keeps the run
    // repeatable.
    for (int i = 0; i < 60; ++i) rate->RandomShow();
    EXPECT_FALSE(rate->isShow()) << "never again once rated";
}

TEST_F(SmallPopupsTest, AnUnratedGameOpensTheDialogueOneTimeInThree) {
    RatePopup* rate = Rate();
    engine::Random::Seed(11);
    int shown = 0;
    // One in three of 300 draws is about 100, and the limits of 70 and 130 leave room for chance.
    // NotRate closes the dialogue after each draw, so every pass counts a fresh decision, and it
    // does not count as having rated.
    for (int i = 0; i < 300; ++i) {
        rate->RandomShow();
        shown += rate->isShow() ? 1 : 0;
        rate->NotRate();
    }
    EXPECT_GT(shown, 70);
    EXPECT_LT(shown, 130);
    rate->ShowLikeQuestion();
    // No to the first question ends the matter: the dialogue closes and no page is opened.
    rate->btnNo->Press();
    EXPECT_FALSE(rate->isShow());
    EXPECT_TRUE(opener->opened.empty());
}

TEST_F(SmallPopupsTest, ThePrivacyButtonExistsOnlyWithAnAddressAndOpensOnlyHttps) {
    // The address is a process-wide setting, so it is copied here and put back at the end. The
    // checks in between are all non-fatal, so a failure does not skip the restoring.
    const std::string saved = GameConfig::PRIVACY_POLICY_URL;
    struct Case {
        const char* url;
        bool present;
        bool opened;
    };
    const Case cases[] = {{"", false, false},
                          {"https://corvanelab.example/privacy", true, true},
                          {"http://corvanelab.example/privacy", true, false}};
    for (const Case& c : cases) {
        // The record is emptied for each case, so its size counts that case's click alone.
        opener->opened.clear();
        GameConfig::PRIVACY_POLICY_URL = c.url;
        auto* button = engine::GameObject::Create("Privacy")->AddComponent<PrivacyPolicyUI>();
        engine::Engine::RunFrames(1);
        EXPECT_EQ(button->gameObject()->activeSelf(), c.present) << c.url;
        // The handler is called directly, even when the button has hidden itself, so the empty
        // address is tested on the click as well. The plain http address keeps its button but
        // opens nothing.
        button->OnClick();
        EXPECT_EQ(opener->opened.size(), c.opened ? 1u : 0u) << c.url;
        engine::Object::DestroyImmediate(button->gameObject());
    }
    GameConfig::PRIVACY_POLICY_URL = saved;
}

TEST_F(SmallPopupsTest, AnObjectSwitchShowsItsObjectOnlyWhileEveryConditionHolds) {
    PlayOptions options;
    // The current options are held by pointer, which is why changing `options.gameMode` in the
    // loop takes effect. The pointer is cleared at the end, before the local object goes away.
    PlayOptions::SetCurrent(&options);
    struct Case {
        GameMode mode;
        bool notInMode;
        bool shown;
    };
    // `notInMode` inverts the list: story mode, which is listed, is shown without it and hidden
    // with it, while Challenge, which is not listed, is shown with it.
    const Case cases[] = {{GameMode::StoryMode, false, true}, {GameMode::FreePlay, false, false},
                          {GameMode::StoryMode, true, false}, {GameMode::Challenge, true, true}};
    for (const Case& c : cases) {
        options.gameMode = c.mode;
        auto* object = engine::GameObject::Create("Story only");
        auto* condition = object->AddComponent<ObjectEnableByGameModeCondition>();
        condition->gameModes = {GameMode::StoryMode, GameMode::StoryModeNoteUp};
        condition->notInMode = c.notInMode;
        object->AddComponent<ObjectEnableManager>()->objectEnables = {condition};
        engine::Engine::RunFrames(1);
        EXPECT_EQ(object->activeSelf(), c.shown) << static_cast<int>(c.mode) << " " << c.notInMode;
        // Each case's object is destroyed at once, so its condition is gone before the mode
        // changes for the next one.
        engine::Object::DestroyImmediate(object);
    }
    auto* free = engine::GameObject::Create("Always");
    free->AddComponent<ObjectEnableManager>();
    engine::Engine::RunFrames(1);
    EXPECT_TRUE(free->activeSelf()) << "no conditions: shown";
    PlayOptions::SetCurrent(nullptr);
}

}  // namespace
}  // namespace starcue
