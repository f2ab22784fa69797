// The start-up road on the home scene: the launch counter, the scene chosen for the first and
// later launches, the app-open advert's chance, the consent step, the bounded catalogue wait, the
// country look-up, the version event, and the tap that lets the next scene in.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/services/LocalAnalytics.h"
#include "engine/services/PlatformInfo.h"
#include "engine/services/Services.h"
#include "engine/storage/File.h"
#include "menus/ContentServices.h"
#include "menus/HomeController.h"
#include "menus/MenusTestSupport.h"

namespace starcue {
namespace {

using testing::Keep;
using testing::MakeSong;

// Records the calls and keeps the callback instead of running it, so a test decides when the
// advert arrives, or that it never does.
class ScriptedAppOpen final : public IAppOpenAdverts {
public:
    void AppOpen_LoadAds(std::function<void()> loaded) override {
        ++loads;
        // The callback is kept after the call returns, so a test can run it later, and more than
        // once.
        onLoaded = std::move(loaded);
    }
    void AppOpen_ShowAdIfAvailable(bool) override { ++shows; }
    int loads = 0, shows = 0;
    std::function<void()> onLoaded;
};

// Counts the consent step only; it answers at once and gives the start-up nothing to wait for.
class CountingConsent final : public IAdvertConsent {
public:
    void Init() override { ++runs; }
    int runs = 0;
};

// Holds the answer back until the test gives one, so a test can let one look-up fail and the next
// succeed.
class ScriptedCountry final : public ICountryLookup {
public:
    void GetCurrentGeoCountry(std::function<void(bool, std::string)> callback) override {
        ++lookups;
        answer = std::move(callback);
    }
    int lookups = 0;
    std::function<void(bool, std::string)> answer;
};

// With the defaults no loader is reported, so the start-up has no catalogue to wait for. A test
// sets hosted to bring the wait in, and done to end it.
class ScriptedCatalogue final : public ISongCatalogueDownload {
public:
    void AddLoaderTo(engine::GameObject*) override { added = true; }
    bool HasLoader() override { return hosted; }
    bool IsDownloadedSongData() override { return done; }
    bool added = false, hosted = false, done = false;
};

// The doubles are members of the fixture, so each test starts with fresh counters and unanswered
// callbacks.
class HomeControllerTest : public testing::MenusTest {
protected:
    void SetUp() override {
        MenusTest::SetUp();
        // Two songs are enough to tell the choices apart: "intro" stands first and is the default,
        // "tutor" is reached only when it is asked for.
        WriteCatalogue("SongData", testing::MakeCatalogue({MakeSong("intro", 1, "w1"), MakeSong("tutor", 1, "w1")}));
        // Each provider hands out the address of a fixture member, so it must not outlive the
        // fixture; TearDown clears all four.
        ServicePort<IAppOpenAdverts>::Provide([this] { return &appOpen; });
        ServicePort<IAdvertConsent>::Provide([this] { return &consent; });
        ServicePort<ICountryLookup>::Provide([this] { return &country; });
        ServicePort<ISongCatalogueDownload>::Provide([this] { return &catalogue; });
        // The version test looks for this version number in the event text, so the two must change
        // together.
        engine::PlatformInfo::SetApplication("com.starcue.game", "4.8.0");
    }
    void TearDown() override {
        // The ports go first, before the base class takes the rest down, so that no provider is
        // left pointing into a destroyed fixture.
        ServicePort<IAppOpenAdverts>::Clear();
        ServicePort<IAdvertConsent>::Clear();
        ServicePort<ICountryLookup>::Clear();
        ServicePort<ISongCatalogueDownload>::Clear();
        MenusTest::TearDown();
    }

    // Returns while the start-up may still be running. Tests that measure a wait use this and not
    // StartUp, whose extra second would use the wait up.
    HomeController* OpenHome() {
        engine::SceneManager::LoadScene(SceneController::SCENE_HOME());
        engine::Engine::RunFrames(2);
        return Find<HomeController>();
    }
    // Home holds its next scene until the tap; leaving lets a later visit load home again.
    void LeaveHome() {
        if (HomeController* home = Find<HomeController>()) home->EnterGame();
        engine::Engine::RunFrames(2);
    }
    // The start-up with nothing to wait for has ended within a second.
    HomeController* StartUp() {
        HomeController* home = OpenHome();
        engine::Engine::RunFor(1.0);
        return home;
    }
    static std::string Events() {
        // Gives an empty text when the analytics service is not the local one or its file cannot
        // be read, so a search in the result finds nothing instead of failing here.
        auto* local = dynamic_cast<engine::LocalAnalytics*>(&engine::Services::analytics());
        return local ? engine::File::ReadText(local->eventsFile()).value_or("") : "";
    }

    ScriptedAppOpen appOpen;
    CountingConsent consent;
    ScriptedCountry country;
    ScriptedCatalogue catalogue;
};

// Each case plays a whole first launch in one process, so everything a launch leaves behind has to
// be reset by hand at the top and at the end of the loop.
TEST_F(HomeControllerTest, TheFirstLaunchGoesToTheGameSceneAndATutorialSongIdChoosesItsSongInFreePlay) {
    struct Case {
        const char* tutorialSongId;
        const char* expectedSong;
        bool tutorialDialog;
    };
    const Case cases[] = {
        {"", "intro", false},      // none configured: the game state's current song
        {"tutor", "tutor", true},  // in the list: that song, in FreePlay
        {"gone", "intro", false},  // not in the list: as if none were configured
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tutorialSongId);
        // Clears the stored launch counter too, which is why every case expects a play count of
        // exactly 1.
        Store().DeleteAll();
        // This flag lives in the process and not in the store, so DeleteAll does not reset it;
        // left as it was, the second case would count as a later visit and skip the per-launch
        // work.
        PrefsStore::isFirstHomeVisit = true;
        PrefsStore::isTutorialDialogPending = false;
        Keep<std::string> tutorial(GameConfig::TUTORIAL_SONG_ID, c.tutorialSongId);
        HomeController* home = StartUp();
        ASSERT_NE(home, nullptr);
        EXPECT_EQ(PrefsStore::GetPlayCount(), 1);
        EXPECT_EQ(home->nextScene, "Game");
        EXPECT_TRUE(home->isLoadingDone) << "no app-open advert to wait for below five launches";
        EXPECT_EQ(PrefsStore::isTutorialDialogPending, c.tutorialDialog);
        home->EnterGame();
        engine::Engine::RunFrames(2);
        EXPECT_EQ(Active(), "Game");
        EXPECT_EQ(LevelController::ins()->GetCurrentSong()->id, c.expectedSong);
        EXPECT_EQ(LevelController::ins()->gameMode, GameMode::FreePlay);
        // HomeScene makes a game state only when there is none. Kept, the one from the "tutor"
        // case could carry its song into the "gone" case, which expects "intro".
        engine::Object::Destroy(LevelController::ins()->gameObject());
        engine::Engine::RunFrames(1);
    }
}

TEST_F(HomeControllerTest, LaterLaunchesGoToTheModeSelectAndTheOverlayTellsWhatIsLoading) {
    // One launch is already stored, so this visit makes it 2 and is no longer the very first.
    PrefsStore::SetPlayCount(1);
    HomeController* home = StartUp();
    EXPECT_EQ(PrefsStore::GetPlayCount(), 2);
    EXPECT_EQ(home->nextScene, "ModeSelect4");
    EXPECT_EQ(Active(), "Home") << "held until the player taps";
    EXPECT_EQ(loading.texts.front(), "Loading Config");
    EXPECT_FALSE(loading.visible) << "the overlay is gone once the start-up ended";
    EXPECT_EQ(consent.runs, 1) << "the consent step starts the advertising service";
    // The label is a child of the full-screen target that carries the button, so this goes through
    // the scene's own wiring and not straight to EnterGame.
    Tap("TapText");
    EXPECT_EQ(Active(), "ModeSelect4");
}

TEST_F(HomeControllerTest, FromTheFifthLaunchTheAppOpenAdvertHasOneSecondAndIsShownOnlyWhileLoading) {
    // Four stored launches become five with this visit, the first count at which the advert is
    // asked for.
    PrefsStore::SetPlayCount(4);
    HomeController* home = OpenHome();
    EXPECT_EQ(appOpen.loads, 1);
    engine::Engine::RunFor(0.5);
    EXPECT_FALSE(home->isLoadingDone) << "waiting for the advert";
    // Stands in for the advert service reporting a loaded advert, half a second into the wait.
    appOpen.onLoaded();
    EXPECT_EQ(appOpen.shows, 1) << "loaded while the overlay is up: shown";
    engine::Engine::RunFrames(3);
    EXPECT_TRUE(home->isLoadingDone) << "the advert ended the wait";

    // An advert that comes after the loading stays with the advert service.
    appOpen.onLoaded();
    EXPECT_EQ(appOpen.shows, 1);
}

// The callback is never run here. The two checks bracket the one-second wait: still waiting after
// about 0.9 s, ended after about 1.2 s.
TEST_F(HomeControllerTest, AnAdvertThatNeverLoadsCostsAtMostTheConfiguredWait) {
    PrefsStore::SetPlayCount(4);
    HomeController* home = OpenHome();
    engine::Engine::RunFor(0.9);
    EXPECT_FALSE(home->isLoadingDone);
    engine::Engine::RunFor(0.3);
    EXPECT_TRUE(home->isLoadingDone);
    EXPECT_EQ(appOpen.shows, 0);
}

TEST_F(HomeControllerTest, ALaterHomeVisitInTheSameProcessDoesThePerLaunchWorkOnce) {
    // The count becomes 6, already past the advert's threshold, so a missing second load can only
    // come from the once-per-process rule and not from too few launches.
    PrefsStore::SetPlayCount(5);
    StartUp();
    EXPECT_EQ(PrefsStore::GetPlayCount(), 6);
    EXPECT_EQ(appOpen.loads, 1);
    LeaveHome();
    HomeController* again = OpenHome();
    EXPECT_TRUE(again->isOpenAdsDone) << "no advert expected on a later visit";
    engine::Engine::RunFrames(2);
    EXPECT_TRUE(again->isLoadingDone) << "no advert wait";
    EXPECT_EQ(PrefsStore::GetPlayCount(), 6);
    EXPECT_EQ(appOpen.loads, 1);
}

TEST_F(HomeControllerTest, TheCatalogueWaitEndsWhenItIsDoneOrTenSecondsAfterTheStart) {
    PrefsStore::SetPlayCount(1);
    // Reporting a loader is what makes the start-up wait; done stays false until the test sets it.
    catalogue.hosted = true;
    HomeController* home = OpenHome();
    engine::Engine::RunFor(3.0);
    EXPECT_FALSE(home->isLoadingDone);
    EXPECT_EQ(loading.texts.back(), "Loading Song Data");
    catalogue.done = true;
    engine::Engine::RunFrames(2);
    EXPECT_TRUE(home->isLoadingDone) << "ended by the catalogue";

    // Set back before the second visit, which has to wait again: the catalogue wait belongs to
    // each visit, unlike the per-launch work.
    catalogue.done = false;
    LeaveHome();
    home = OpenHome();
    // The checks at about 9.5 s and 10.2 s enclose the ten-second limit, with room for the frames
    // in between.
    engine::Engine::RunFor(9.5);
    EXPECT_FALSE(home->isLoadingDone);
    engine::Engine::RunFor(0.7);
    EXPECT_TRUE(home->isLoadingDone) << "a catalogue that never finishes costs ten seconds, no more";
}

TEST_F(HomeControllerTest, TheCountryIsLookedUpWhileNoneIsStoredAndStoredOnlyWhenFound) {
    PrefsStore::SetPlayCount(1);
    StartUp();
    // Must stop the test on failure: without a look-up the stored answer is an empty function, and
    // calling it throws.
    ASSERT_EQ(country.lookups, 1);
    country.answer(false, "");
    EXPECT_EQ(PrefsStore::GetCountryCode(), "") << "a failed look-up stores nothing";
    LeaveHome();
    StartUp();
    ASSERT_EQ(country.lookups, 2) << "tried again on the next visit";
    country.answer(true, "VN");
    EXPECT_EQ(PrefsStore::GetCountryCode(), "VN");
    LeaveHome();
    StartUp();
    // The code stored on the second visit makes the third one skip the look-up, so the count stays
    // at 2.
    EXPECT_EQ(country.lookups, 2);
}

TEST_F(HomeControllerTest, TheVersionEventIsSentOncePerInstalledVersion) {
    PrefsStore::SetPlayCount(1);
    StartUp();
    LeaveHome();
    StartUp();
    const std::string events = Events();
    const size_t first = events.find("Application:Version:4.8.0");
    ASSERT_NE(first, std::string::npos) << events;
    // The second search starts one character after the first match, so finding nothing proves that
    // the event occurs exactly once over both visits.
    EXPECT_EQ(events.find("Application:Version:4.8.0", first + 1), std::string::npos) << "the same version sends it once";
}

TEST_F(HomeControllerTest, ANextSceneThatDoesNotExistLeavesForTheModeSelectInsteadOfWaitingForEver) {
    engine::LogCapture log;
    // The mode select is opened first so that a game state exists; the next step writes to it
    // through a pointer that would otherwise be null.
    engine::SceneManager::LoadScene(SceneController::SCENE_MODE_SELECT());
    engine::Engine::RunFrames(2);
    LevelController::ins()->gameMode = static_cast<GameMode>(42);  // a mode this build has no scene for
    HomeController* home = StartUp();
    EXPECT_EQ(home->nextScene, "ModeSelect4");
    EXPECT_TRUE(home->isLoadingDone);
    // The scene name is built from the mode number, so mode 42 shows up in the error as "Game42".
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Game42"));
    home->EnterGame();
    engine::Engine::RunFrames(2);
    EXPECT_EQ(Active(), "ModeSelect4");
}

}  // namespace
}  // namespace starcue
