// The scene flow on the headless engine: start-up to home, mode select, a game, its result and
// back, with the held load, the loading overlay and the advert gate; the play-song routines
// with built-in and downloadable songs; remembered panels.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/audio/AudioClipLoader.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/core/Scene.h"
#include "engine/render/Screen.h"
#include "engine/services/LocalAnalytics.h"
#include "engine/services/Services.h"
#include "engine/storage/File.h"
#include "foundation/GameConfig.h"
#include "foundation/OnlineServices.h"
#include "foundation/PrefsStore.h"
#include "foundation/ScreenServices.h"
#include "play/PlayComponents.h"
#include "play/PlayServices.h"
#include "play/PlayTestSupport.h"
#include "play/SceneShell.h"
#include "songs/MapDelivery.h"

namespace starcue {
namespace {

using testing::Keep;
using testing::MakeSong;

// Counts calls instead of drawing an overlay, so a test can check how often the loading overlay
// was shown and hidden. A shell scene ends loading whenever it starts, even if nothing began it,
// so tests compare `ends` with a baseline.
class CountingLoading final : public ISceneLoading {
public:
    void StartLoading() override { ++starts; }
    void EndLoading() override { ++ends; }
    int starts = 0;
    int ends = 0;
};

// Interstitials that are not there, or that stay on screen until Close().
class ScriptedAdverts final : public IAdvertService {
public:
    // Fails synchronously, before the call returns; the reward callback is dropped.
    void ShowRewardedAd(std::function<void()>, std::function<void()> onFailure) override { onFailure(); }
    // The result is reported first, and the close callback is kept just when an advert is shown.
    // With no advert it is dropped without being called, so the scene change has to go on from
    // `onResult(false)` alone.
    void ShowAdsAndLoading(bool, std::function<void(bool)> onResult, std::function<void()> onClosed) override {
        ++interstitials;
        onResult(showAdverts);
        if (showAdverts) closeShown = std::move(onClosed);
    }
    void showBannerView(bool) override {}
    void hideBannerView(bool) override {}
    // Plays the part of the player closing the advert. The callback moves to a local before it
    // runs, so a new interstitial requested from inside it can store its own callback without this
    // call touching it.
    void Close() {
        auto close = std::move(closeShown);
        if (close) close();
    }
    bool showAdverts = false;
    int interstitials = 0;
    std::function<void()> closeShown;
};

// Records the two-button popup: its text, both labels joined by a bar, and the first button's
// action, which a test runs to press that button. The second action is dropped, and the one-button
// `Show` leaves no trace.
class RecordingPopup final : public ICommonPopup {
public:
    void Show(const std::string&, const std::string&, const std::string&, std::function<void()>, bool) override {}
    void ShowTwoButtons(const std::string&, const std::string& text, const std::string& button1, std::function<void()> action1,
                        const std::string& button2, std::function<void()>, bool) override {
        message = text;
        buttons = button1 + "|" + button2;
        ok = std::move(action1);
    }
    void Hide() override { hidden = true; }
    std::string message, buttons;
    std::function<void()> ok;
    bool hidden = false;
};

using testing::FakeDelivery;

class SceneControllerTest : public testing::GameStateTest {
protected:
    // The order matters at the scene registrations: RegisterSceneShells skips names that already
    // have a builder, so it comes last and fills the gaps left by the play scenes and the game
    // shell above it.
    void SetUp() override {
        GameStateTest::SetUp();
        engine::RegisterAudioAssets();  // the confirm sound is looked up (and not found) on each change
        // The catalogue holds one song of each kind: "local" counts as built in, while "remote" is
        // flagged as not in the build and has to be delivered before it can be played.
        Song remote = MakeSong("remote", 1, "w1");
        remote.isIncludeInBuild = false;
        WriteCatalogue("SongData", testing::MakeCatalogue({MakeSong("local", 1, "w1"), remote}));
        RegisterPlayScenes();
        // The flow between scenes only: the game scene, which plays its song, has its own tests.
        engine::SceneManager::Register(SceneController::SCENE_GAME(), [] { BuildSceneShell(SceneController::SCENE_GAME()); });
        RegisterSceneShells();
        ServicePort<ISceneLoading>::Provide([this] { return &loading; });
        ServicePort<IAdvertService>::Provide([this] { return &adverts; });
        // One launch is below the threshold of 2 set by the `threshold` member, so a test meets
        // the advert gate just when it raises the count itself.
        PrefsStore::SetPlayCount(1);
    }
    // The ports hand out pointers to this fixture's members and to locals of single tests, so they
    // are cleared here, including the popup and delivery ports that SetUp does not fill. Otherwise
    // a later test could reach a destroyed object.
    void TearDown() override {
        ServicePort<ISceneLoading>::Clear();
        ServicePort<IAdvertService>::Clear();
        ServicePort<ICommonPopup>::Clear();
        ServicePort<IMapDelivery>::Clear();
        GameStateTest::TearDown();
    }

    // Looks the controller up afresh on each call. Each scene builds its own, so a pointer kept
    // from before a scene change must not be used after it.
    static SceneController* Controller() { return engine::FindObjectOfType<SceneController>(); }
    static std::string Active() { return engine::SceneManager::ActiveSceneName(); }
    // Enough frames for the exit delay, the overlay wait and the switch.
    static void Settle() { engine::Engine::RunFor(1.5); }
    // Loads home straight through the SceneManager, not through a controller, so start-up adds
    // nothing to `loading.starts` or `adverts.interstitials`. A failed ASSERT leaves just this
    // helper; the calling test carries on.
    void StartUp() {
        engine::SceneManager::LoadScene(SceneController::SCENE_HOME());
        engine::Engine::RunFrames(2);
        ASSERT_EQ(Active(), "Home");
        ASSERT_NE(LevelController::ins(), nullptr) << "the first scene carries the game state";
    }
    // Changes scene the way a screen does, through the active scene's own controller, then runs
    // 1.5 seconds of frames so that the change has finished unless an advert holds it.
    void Leave(const std::string& scene) {
        SceneController* here = Controller();
        ASSERT_NE(here, nullptr) << Active();
        here->LoadScene(scene);
        Settle();
    }

    CountingLoading loading;
    ScriptedAdverts adverts;
    // The threshold itself counts as reached: a play count of 1 asks for no interstitial, a count
    // of 2 does.
    Keep<int> threshold{GameConfig::TIME_PLAY_GAME_SHOW_CHANGE_SCREEN_ADS, 2};
};

// Walks one full round trip and checks the overlay counts on the way, so a change that shows or
// hides the overlay twice is noticed at the step where it happens.
TEST_F(SceneControllerTest, StartUpHomeModeSelectGameResultAndBack) {
    StartUp();
    // Baseline for the hide count, since scenes hide the overlay on starting even when nothing had
    // shown it.
    const int endsAtHome = loading.ends;

    // Home to mode select: the load is held while the exit animations play.
    SceneController* home = Controller();
    // A delay of 0.5 seconds puts the checks after the 0.3 seconds run below inside the exit
    // phase, with the load pending but not activated.
    home->delayTimeBeforeLoading = 0.5f;
    home->LoadScene(SceneController::SCENE_MODE_SELECT());
    // Had this request replaced the first, the scene after Settle would be "Game" and not
    // "ModeSelect4".
    home->LoadScene("Game");  // a second request while leaving is ignored
    engine::Engine::RunFor(0.3);
    EXPECT_EQ(Active(), "Home");
    EXPECT_FLOAT_EQ(home->sceneLoadOperation.progress(), 0.9f) << "loaded in the background, activation held";
    EXPECT_FALSE(home->sceneLoadOperation.isDone());
    EXPECT_EQ(loading.starts, 0) << "the overlay waits for the exit animations";
    Settle();
    EXPECT_EQ(Active(), "ModeSelect4");
    EXPECT_EQ(loading.starts, 1);
    EXPECT_EQ(loading.ends, endsAtHome + 1);

    // Mode select to a game: the play-song routine loads the mode's game scene, no advert gate.
    Controller()->StartCoroutine(
        Controller()->PlaySongRoutine(*LevelController::ins()->GetSong("local"), GameMode::FreePlay, GameDifficulty::hard,
                                      false, true));
    Settle();
    EXPECT_EQ(Active(), "Game");
    EXPECT_EQ(LevelController::ins()->GetCurrentSong()->id, "local");
    EXPECT_EQ(LevelController::ins()->gameDifficultMode, GameDifficulty::hard);
    EXPECT_EQ(loading.starts, 2);
    EXPECT_EQ(loading.ends, endsAtHome + 2);

    Leave(SceneController::SCENE_GAME_RESULT());
    EXPECT_EQ(Active(), "GameResult");
    Leave(LevelController::GetSceneSongListName(GameMode::FreePlay, ""));
    EXPECT_EQ(Active(), "ModeSelect4");
    // Four changes went through a controller: home to mode select, to the game, to the result and
    // back to mode select. Start-up is not among them.
    EXPECT_EQ(loading.starts, 4);
    EXPECT_EQ(loading.ends, endsAtHome + 4) << "shown and hidden once per change";
    EXPECT_EQ(adverts.interstitials, 0) << "one launch: below the advert threshold";
}

// Covers both answers of the advert service: without an advert the change completes within Leave,
// with one it stays pending until the close callback runs.
TEST_F(SceneControllerTest, FromTheThresholdEveryChangeAsksForAnInterstitialAndWaitsForItToClose) {
    StartUp();
    // Raised after start-up and still effective on the next change, so the gate goes by the count
    // stored at that time.
    PrefsStore::SetPlayCount(2);
    Leave(SceneController::SCENE_MODE_SELECT());
    EXPECT_EQ(adverts.interstitials, 1);
    EXPECT_EQ(Active(), "ModeSelect4") << "no advert to show: the scene comes in at once";

    // From here the fake keeps the close callback, so the 1.5 seconds inside Leave pass without
    // the new scene being activated.
    adverts.showAdverts = true;
    Leave(SceneController::SCENE_LEVEL_SELECT_LEAPLINE());
    EXPECT_EQ(adverts.interstitials, 2);
    EXPECT_EQ(Active(), "ModeSelect4") << "held while the advert is on screen";
    adverts.Close();
    // Two frames are enough here because the exit delay and the load already ran while the advert
    // was up.
    engine::Engine::RunFrames(2);
    EXPECT_EQ(Active(), "LevelSelectLeapline");

    // Story mode's next song goes through the gate as well.
    adverts.showAdverts = false;
    // `showAdverts` is off again, or the change to the game would be held like the one before and
    // the scene check after Settle would fail.
    LevelController* state = LevelController::ins();
    Controller()->StartCoroutine(Controller()->PlaySongAndActivateRoutine(*state->GetSong("local"), GameMode::StoryMode,
                                                                         GameDifficulty::normal, false));
    Settle();
    EXPECT_EQ(adverts.interstitials, 3);
    EXPECT_EQ(Active(), "Game");
    EXPECT_EQ(state->gameMode, GameMode::StoryMode);
}

TEST_F(SceneControllerTest, ASceneNameThatNamesNoSceneOpensTheModeSelect) {
    StartUp();
    // Capturing begins after start-up, so the error found below comes from the attempted change.
    engine::LogCapture log;
    Leave("halloween-event");
    EXPECT_EQ(Active(), "ModeSelect4");
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "halloween-event"));
}

// Plays the built-in song first, while the request list is still empty, then the downloadable one,
// so each kind's effect on the delivery service can be told apart.
TEST_F(SceneControllerTest, ADownloadableSongIsFetchedFirstAndABuiltInOneNeverIs) {
    FakeDelivery delivery;
    ServicePort<IMapDelivery>::Provide([&] { return &delivery; });
    StartUp();
    LevelController* state = LevelController::ins();
    // The last flag decides whether the routine changes scene. With false it still selects the
    // song, but home stays active.
    Controller()->StartCoroutine(
        Controller()->PlaySongRoutine(*state->GetSong("local"), GameMode::FreePlay, GameDifficulty::normal, false, false));
    Settle();
    EXPECT_TRUE(delivery.requested.empty());
    EXPECT_EQ(Active(), "Home") << "asked not to change scene";
    EXPECT_EQ(state->GetCurrentSong()->id, "local");

    // The caller that asked for no scene change changes it itself.
    engine::SceneManager::LoadScene(SceneController::SCENE_MODE_SELECT());
    engine::Engine::RunFrames(2);
    // Set by the optional callback passed to the routine; it is captured by reference, so the
    // coroutine has to finish before this test returns, which Settle gives it time for.
    bool called = false;
    Controller()->StartCoroutine(Controller()->PlaySongRoutine(*state->GetSong("remote"), GameMode::FreePlay,
                                                               GameDifficulty::normal, false, true, [&] { called = true; }));
    Settle();
    // Comparing the whole list also proves that "remote" was requested once and that the earlier
    // "local" run added nothing.
    EXPECT_EQ(delivery.requested, (std::vector<std::string>{"remote"}));
    EXPECT_TRUE(called);
    EXPECT_EQ(Active(), "Game");
    EXPECT_EQ(state->GetCurrentSong()->id, "remote");
}

// Follows a failed download to its end: the overlay goes, the popup names song and country, the
// failure is logged to analytics, and pressing OK leads home.
TEST_F(SceneControllerTest, AStageStillMissingAfterTheDownloadShowsTheFailPopupAndNeverStartsTheSong) {
    FakeDelivery delivery;
    // Makes the delivery fail, so the stage is still absent when the routine looks for it again.
    delivery.works = false;
    ServicePort<IMapDelivery>::Provide([&] { return &delivery; });
    RecordingPopup popup;
    ServicePort<ICommonPopup>::Provide([&] { return &popup; });
    // The country code is set because it is part of the popup text, where it appears after "cId:
    // ".
    PrefsStore::SetCountryCode("VN");
    StartUp();
    Leave(SceneController::SCENE_MODE_SELECT());
    LevelController* state = LevelController::ins();
    // Starts a different song in a different mode first. If the failed routine still ran
    // StartGame, the song would turn from "local" to "remote" and the mode from FreePlay to
    // StoryMode.
    state->StartGame(GameMode::FreePlay, "local", false);
    const int endsBefore = loading.ends;

    SceneController* modeSelect = Controller();
    modeSelect->StartCoroutine(modeSelect->PlaySongRoutine(*state->GetSong("remote"), GameMode::StoryMode,
                                                           GameDifficulty::normal, false, true));
    Settle();
    EXPECT_EQ(state->GetCurrentSong()->id, "local") << "StartGame never ran";
    EXPECT_EQ(state->gameMode, GameMode::FreePlay);
    EXPECT_EQ(Active(), "ModeSelect4");
    EXPECT_EQ(loading.ends, endsBefore + 1) << "the overlay is hidden for the popup";
    EXPECT_NE(popup.message.find("sId: remote\ncId: VN</color>"), std::string::npos) << popup.message;
    EXPECT_EQ(popup.buttons, "OK|Contact Us");
    // The cast is to a reference, so it throws if the analytics service is of another type. A
    // missing events file reads as empty text and simply fails the search.
    const auto& analytics = dynamic_cast<engine::LocalAnalytics&>(engine::Services::analytics());
    EXPECT_NE(engine::File::ReadText(analytics.eventsFile()).value_or("").find("DownloadSongFail:remote"), std::string::npos);

    // The failed routine leaves the controller in its leaving state, so this request has no
    // effect; the popup's OK action is what moves the player on.
    modeSelect->LoadScene("Game");  // still leaving: ignored
    ASSERT_TRUE(popup.ok);
    popup.ok();
    engine::Engine::RunFrames(2);
    EXPECT_TRUE(popup.hidden);
    EXPECT_EQ(Active(), "Home");
}

// No popup or delivery service is provided here, so the download fails and the routine falls back
// to a toast, which shows up as a log line, and goes home unprompted.
TEST_F(SceneControllerTest, WithoutAPopupAToastAndTheHomeScene) {
    StartUp();
    Leave(SceneController::SCENE_MODE_SELECT());
    engine::LogCapture log;
    Controller()->StartCoroutine(Controller()->PlaySongRoutine(*LevelController::ins()->GetSong("remote"),
                                                               GameMode::FreePlay, GameDifficulty::normal, false, true));
    Settle();
    EXPECT_EQ(Active(), "Home");
    EXPECT_TRUE(log.Contains("TOAST: Download failed"));
}

TEST_F(SceneControllerTest, AScreenReopensThePanelThePlayerLeftOpen) {
    // The builder creates both panels inactive and lists them in `subScenes`, so a panel found
    // active later was opened by the controller.
    engine::SceneManager::Register("Panels", [] {
        auto* controller = engine::GameObject::Create("controller")->AddComponent<SceneController>();
        for (const char* name : {"Shop", "Story"}) {
            auto* panel = engine::GameObject::Create(name);
            panel->SetActive(false);
            controller->subScenes.push_back(panel);
        }
    });
    // Find returns null for an inactive object, so null here means that the panel is closed, not
    // that it was never built.
    auto panel = [](const char* name) { return engine::GameObject::Find(std::string("/") + name); };
    // The key is the scene name followed by "subScene", so each scene remembers its own panel. It
    // is stored before the load because the controller reads it while starting.
    Store().SetString("PanelssubScene", "Story");
    engine::SceneManager::LoadScene("Panels");
    engine::Engine::RunFrames(2);
    EXPECT_EQ(Controller()->currentSubScreen, "Story");
    ASSERT_NE(panel("Story"), nullptr);
    EXPECT_EQ(panel("Shop"), nullptr) << "only the remembered panel opens";

    Controller()->OpenSubScreen("Missing");  // opens nothing, still remembered
    EXPECT_EQ(Store().GetString("PanelssubScene"), "Missing");
    // Closing also clears the remembered name, which is why the reloaded scene opens nothing.
    Controller()->OnCloseSubScreen();
    engine::SceneManager::LoadScene("Panels");
    engine::Engine::RunFrames(2);
    EXPECT_EQ(Controller()->currentSubScreen, "");
    EXPECT_EQ(panel("Story"), nullptr);
}

TEST_F(SceneControllerTest, EverySceneTheGameNamesExists) {
    std::vector<std::string> names = SceneNames::Get().All();
    // Visits the modes by number from 0 up to PracticeFreePlay, so a mode added behind that one is
    // not covered until the bound moves.
    for (int mode = 0; mode <= static_cast<int>(GameMode::PracticeFreePlay); ++mode) {
        names.push_back(LevelController::GetSceneGameName(static_cast<GameMode>(mode)));
        names.push_back(LevelController::GetSceneResultName(static_cast<GameMode>(mode)));
        names.push_back(LevelController::GetSceneSongListName(static_cast<GameMode>(mode), ""));
    }
    // The names in SceneNames were given at least a shell by SetUp, so the names derived from the
    // modes are the ones that can really be missing.
    for (const std::string& name : names) EXPECT_TRUE(engine::SceneManager::IsRegistered(name)) << name;
}

TEST_F(SceneControllerTest, OnlyTheLandscapeGameTurnsTheScreen) {
    SceneController::SetScreenOrientation("GameLandscape");
    EXPECT_EQ(engine::Screen::orientation(), engine::ScreenOrientation::LandscapeLeft);
    // Ends in "Landscape" as well and yet gives portrait, so the suffix alone does not decide.
    // Running second, it also shows that the screen is turned back.
    SceneController::SetScreenOrientation("GameDownToUpLandscape");
    EXPECT_EQ(engine::Screen::orientation(), engine::ScreenOrientation::Portrait);
}

TEST_F(SceneControllerTest, AChangedListIsUndoneOnTheFirstSceneOutsideTheGameAndResult) {
    StartUp();
    LevelController* state = LevelController::ins();
    // Cuts the list from the two catalogue songs to "remote" alone, so sizes 1 and 2 below tell
    // the changed list from the restored one.
    state->ChangeListSongWeek("all:remote");
    state->needUpdateListSong = true;
    Leave("Game");
    Leave(SceneController::SCENE_GAME_RESULT());
    EXPECT_EQ(state->listSong.size(), 1u) << "the game and result scenes keep the changed list";
    Leave(SceneController::SCENE_MODE_SELECT());
    EXPECT_EQ(state->listSong.size(), 2u);
    // The flag is cleared with the undo, so later changes do not restore the list again.
    EXPECT_FALSE(state->needUpdateListSong);
}

}  // namespace
}  // namespace starcue
