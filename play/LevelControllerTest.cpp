// The game state's start-up: which catalogue wins, later copies of the first scene, the mode's
// game scene, and a rebuild when remote configuration arrives.
#include <gtest/gtest.h>

#include <zip.h>

#include <memory>
#include <optional>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/prefab/Prefab.h"
#include "engine/storage/DataFolder.h"
#include "foundation/GameConfig.h"
#include "foundation/OnlineServices.h"
#include "foundation/PrefsStore.h"
#include "play/PlayTestSupport.h"

namespace starcue {
namespace {

namespace fs = std::filesystem;

// Writes an archive with a single entry, the form a cached catalogue has on disk. A failed ASSERT
// leaves only this helper, and the calling test goes on.
void MakeZip(const fs::path& file, const std::string& entry, const std::string& data) {
    // libzip creates the archive file but not the folders above it.
    fs::create_directories(file.parent_path());
    int error = 0;
    // Truncating drops any earlier archive at the path. The test of broken catalogues relies on
    // it, as it writes the same file for each case.
    zip_t* archive = zip_open(file.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    ASSERT_NE(archive, nullptr);
    // The last argument 0 tells libzip not to free the buffer, which still belongs to the caller.
    // The bytes are read only in zip_close, so the data must stay alive until then.
    zip_source_t* source = zip_source_buffer(archive, data.data(), data.size(), 0);
    // On success the archive takes over the source, so it is not freed here. A negative result
    // means that the entry could not be added.
    ASSERT_GE(zip_file_add(archive, entry.c_str(), source, ZIP_FL_ENC_UTF_8), 0);
    // Nothing is written to disk before this call, so its result shows whether the archive really
    // exists.
    ASSERT_EQ(zip_close(archive), 0);
}

// Gives each test a packaged catalogue with one song. The competing catalogues hold a song with
// another id, so the first id in the list tells which one won.
class LevelControllerTest : public testing::GameStateTest {
protected:
    void SetUp() override {
        GameStateTest::SetUp();
        WriteCatalogue("SongData", testing::MakeCatalogue({testing::MakeSong("packaged", 1, "w1")}));
    }
    // The week id is built from the song id, so "fresh" lies in week "wfresh" and the list of
    // weeks can be checked for its source too.
    static SongData Catalogue(const std::string& id) {
        return testing::MakeCatalogue({testing::MakeSong(id, 1, "w" + id)});
    }
};

// After waking, the three ways to reach the state must all give the same object.
TEST_F(LevelControllerTest, TheGameStateIsNoneUntilItsObjectWakes) {
    EXPECT_EQ(LevelController::ins(), nullptr);
    EXPECT_EQ(PlayOptions::Current(), nullptr);
    LevelController* state = Wake();
    EXPECT_EQ(LevelController::ins(), state);
    EXPECT_EQ(PlayOptions::Current(), state);
    EXPECT_EQ(ISongGameState::Current(), state);
    ASSERT_EQ(state->listSong.size(), 1u);
    EXPECT_EQ(state->GetCurrentSong()->id, "packaged");
}

TEST_F(LevelControllerTest, ALaterCopyHandsOverItsEventCatalogueAndDestroysItsWholeObject) {
    LevelController* live = Wake();
    SongData event = Catalogue("event-song");
    event.eventData.eventId = "halloween";
    // The callback fills in the copy before it wakes, since the handover takes place during waking
    // and later values would be missed.
    LevelController* copy = Wake([&](LevelController& c) {
        c.eventSongData = event;
        c.songData = Catalogue("scene-song");
    });
    // These references turn empty when their objects are destroyed, so they can be tested
    // afterwards, unlike the raw pointers. They have to be taken while the copy still exists.
    engine::Ref<engine::GameObject> copyObject(copy->gameObject());
    auto* child = engine::GameObject::Create("child", copyObject->transform());
    engine::Ref<engine::GameObject> copyChild(child);
    // One frame is run so that the destruction asked for during waking takes effect.
    engine::Engine::RunFrames(1);

    EXPECT_EQ(LevelController::ins(), live);
    ASSERT_TRUE(live->eventSongData);
    EXPECT_EQ(live->eventSongData->eventData.eventId, "halloween");
    // The copy offered "scene-song" as well, but the live state had a main catalogue already and
    // took only the event's.
    EXPECT_EQ(live->songData->listSong.front().id, "packaged") << "the live main catalogue stays";
    EXPECT_FALSE(copyObject);
    EXPECT_FALSE(copyChild);

    // Entering the event mode switches the list to the catalogue handed over and takes the event's
    // id from it.
    live->EnterEventMode();
    EXPECT_EQ(live->eventId, "halloween");
    ASSERT_EQ(live->listSong.size(), 1u);
    EXPECT_EQ(live->listSong.front().id, "event-song");
}

TEST_F(LevelControllerTest, ALiveStateWithoutCatalogueTakesTheCopysAndListsItsSongs) {
    // Removed before the wake, so that the live state finds no catalogue at all and starts with an
    // empty list.
    fs::remove(resources / "SongData.json");
    LevelController* live = Wake();
    EXPECT_TRUE(live->listSong.empty());
    Wake([&](LevelController& c) { c.songData = Catalogue("late"); });
    ASSERT_EQ(live->listSong.size(), 1u);
    EXPECT_EQ(live->listSong.front().id, "late");
    // The weeks are rebuilt along with the songs, without a frame in between.
    EXPECT_EQ(live->weeksInfo.size(), 1u);
}

// All three sources are present at once: the cached archive, the scene's own field and the
// packaged file of the fixture.
TEST_F(LevelControllerTest, ACachedCatalogueComesBeforeTheScenesAndThePackagedOne) {
    SongData cached = Catalogue("cached");
    // The entry has the ending .asset, but its content is the catalogue as JSON text.
    MakeZip(SongData::AbsoluteCachedSongDataAssetPath(), "cachedSongData.asset", engine::ToJsonValue(cached).dump());
    LevelController* state = Wake([&](LevelController& c) { c.songData = Catalogue("scene"); });
    ASSERT_EQ(state->listSong.size(), 1u);
    EXPECT_EQ(state->listSong.front().id, "cached");
}

// Each case breaks one rule, and the state must fall back to the packaged songs. A catalogue is
// refused as a whole: the second case also holds a valid song, "good", which must not appear.
TEST_F(LevelControllerTest, ACachedCatalogueThatFailsItsCheckIsNotUsed) {
    struct Case {
        const char* what;
        std::string json;
    };
    const Case cases[] = {
        {"a field of the wrong type", R"({"listSong": [{"id": "bad", "week": "two"}]})"},
        {"an unsafe id", R"({"listSong": [{"id": "../bad"}, {"id": "good"}]})"},
        {"an unknown unlock type", R"({"listSong": [{"id": "bad", "unlockType": 9}]})"},
        {"a negative week", R"({"listSong": [{"id": "bad", "week": -3}]})"},
        {"a speed of zero", R"({"listSong": [{"id": "bad", "speedMultipleHard": 0}]})"},
        {"an id twice", R"({"listSong": [{"id": "twice"}, {"id": "twice"}]})"},
        {"a graph naming a week without songs", R"({"listSong": [{"id": "a", "weekId": "w1"}],
            "weeksRelationships": [{"weekId": "w1", "nextWeeksIdCanUnlock": ["w9"]}]})"},
        {"no songs", R"({"listSong": []})"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MakeZip(SongData::AbsoluteCachedSongDataAssetPath(), "cachedSongData.asset", c.json);
        // Created before the wake, since the error is logged during start-up, and anew for each
        // case, so that a message from an earlier one cannot satisfy the check.
        engine::LogCapture log;
        LevelController* state = Wake();
        ASSERT_FALSE(state->listSong.empty());
        EXPECT_EQ(state->listSong.front().id, "packaged");
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "cached song catalogue"));
        // The state has to be gone before the next round. Otherwise the next Wake would make a
        // later copy of a live state and would not load the catalogue afresh.
        engine::Object::DestroyImmediate(state->gameObject());
    }
}

TEST_F(LevelControllerTest, ADownloadedCatalogueReplacesTheListsOnlyWhenItPassesItsCheck) {
    LevelController* state = Wake();
    SongData broken = Catalogue("broken");
    // One negative bonus is enough to refuse the catalogue. The list is left as it was, so a bad
    // download does not cost the songs already there.
    broken.listSong.front().numCoinBonusHell = -7;
    engine::LogCapture log;
    EXPECT_FALSE(state->PrepareListSong(broken));
    EXPECT_EQ(state->listSong.front().id, "packaged");
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "refused"));

    EXPECT_TRUE(state->PrepareListSong(Catalogue("fresh")));
    EXPECT_EQ(state->listSong.front().id, "fresh");
    ASSERT_EQ(state->weeksInfo.size(), 1u);
    EXPECT_EQ(state->weeksInfo.front().weekId, "wfresh");

    SongData ads = Catalogue("advert");
    // The test sets no song type itself, and after the update the song in the advert catalogue is
    // marked as ADS.
    EXPECT_TRUE(state->UpdateSongDataAds(ads));
    EXPECT_EQ(state->songDataAds->listSong.front().songType, SongType::ADS);
}

TEST_F(LevelControllerTest, RemoteConfigurationRebuildsTheListAndResetsTheDifficulty) {
    // Both settings are static and outlive the test, so they are put under Keep before anything
    // changes them.
    testing::Keep keepDifficulty(GameConfig::DEFAULT_GAME_DIFFICULT_MODE, 1);
    testing::Keep keepSort(GameConfig::SONG_DATA_WEEK_SORT);
    WriteCatalogue("SongData", testing::MakeCatalogue({testing::MakeSong("first", 0, "a"), testing::MakeSong("second", 1, "b")}));
    LevelController* state = Wake();
    EXPECT_EQ(state->listSong.front().id, "first");
    state->gameDifficultMode = GameDifficulty::hell;  // chosen in a menu
    GameConfig::SONG_DATA_WEEK_SORT = 21;             // remote values: week 1 first
    // Raises the event by hand. The rebuild happens within the call, as no frame runs before the
    // checks. The difficulty goes from hell to normal, which is what the default of 1 stands for
    // here.
    IRemoteConfig::onRemoteConfigLoad().Invoke();
    EXPECT_EQ(state->listSong.front().id, "second");
    EXPECT_EQ(state->gameDifficultMode, GameDifficulty::normal);
}

TEST_F(LevelControllerTest, StartUpUnlocksTheFirstWeekOfBothStoryModesAndConvertsOldWeekBestsOnce) {
    WriteCatalogue("SongData", testing::MakeCatalogue({testing::MakeSong("a", 0, "intro"), testing::MakeSong("b", 1, "w1")}));
    // The old keys must be stored before the wake, because start-up converts them. They end in the
    // week's number, 1, and the new ones in its id, w1. The old key for StoryMode has no mode name
    // in it, the one for StoryModeNoteUp does.
    Store().SetInt("high_score_week-1", 900);               // the older form, by week number
    Store().SetInt("high_score_StoryModeNoteUp_week-1", 40);
    Wake();
    EXPECT_TRUE(PrefsStore::IsWeekUnlocked(GameMode::StoryMode, "intro"));
    EXPECT_TRUE(PrefsStore::IsWeekUnlocked(GameMode::StoryModeNoteUp, "intro"));
    // Only the first week is opened at the start. A best carried over for w1 does not unlock it.
    EXPECT_FALSE(PrefsStore::IsWeekUnlocked(GameMode::StoryMode, "w1"));
    EXPECT_EQ(PrefsStore::GetHighScore(GameMode::StoryMode, "week-w1"), 900);
    EXPECT_EQ(PrefsStore::GetHighScore(GameMode::StoryModeNoteUp, "week-w1"), 40);
    EXPECT_TRUE(PrefsStore::IsHighScoreConverted());
}

// Sets up one week for each situation: weeks 0 and 1 have a stage file, week 2 has a song that is
// not in the build, and week 3 has a song in the build without a stage.
class StagePreloadTest : public LevelControllerTest {
protected:
    void SetUp() override {
        LevelControllerTest::SetUp();
        // Prefabs have to be a known kind of asset before the stage files below can be loaded as
        // such.
        engine::Prefab::RegisterAssetKind();
        Song remote = testing::MakeSong("remote", 2, "w2");
        remote.isIncludeInBuild = false;
        WriteCatalogue("SongData", testing::MakeCatalogue({testing::MakeSong("one", 0, "w0"), testing::MakeSong("two", 1, "w1"),
                                                            remote, testing::MakeSong("stageless", 3, "w3")}));
        for (const char* id : {"one", "two"}) {
            // The file is named after the song's id and the root object "Stage one" or "Stage
            // two", so a test can tell which stage was loaded.
            const std::string prefab = std::string(R"({"root": {"name": "Stage )") + id + R"(", "id": 1, "transform": {"id": 2}}})";
            fs::create_directories(resources / "maps");
            ASSERT_TRUE(engine::File::WriteText(resources / "maps" / (std::string(id) + ".json"), prefab));
        }
        state = Wake();
    }
    // Loads the stage of `week` and reports what the callback said (none while it has not run).
    std::optional<bool> Preload(int week, double seconds) {
        state->currentWeek = week;
        // The callback may run after this function has returned, as in the first test below, so it
        // shares ownership of the result instead of pointing at a local. An empty value means not
        // called yet, false means called with a failure.
        auto result = std::make_shared<std::optional<bool>>();
        state->LoadMapData(false, [result](bool ok) { *result = ok; });
        engine::Engine::RunFor(seconds);
        return *result;
    }
    LevelController* state = nullptr;
};

// The first half second is too short for the preload, and one more second brings the total to 1.5,
// past the wait.
TEST_F(StagePreloadTest, TheFirstStageOfTheWeekIsLoadedOnceAndThenReportedAtOnce) {
    EXPECT_EQ(Preload(0, 0.5), std::nullopt) << "the preload waits a second first";
    engine::Engine::RunFor(1.0);
    ASSERT_TRUE(state->mapPreload);
    EXPECT_EQ(state->mapPreload->name, "Stage one");
    EXPECT_EQ(state->mapPreloadId, "one");
    // Kept to show that the second request reuses the same object and does not load the stage
    // again.
    engine::GameObject* loaded = state->mapPreload.get();
    EXPECT_EQ(Preload(0, 0.0), true) << "already there: at once";
    EXPECT_EQ(state->mapPreload.get(), loaded);
    // Nothing to load counts as success, not as a failure.
    EXPECT_EQ(Preload(9, 0.0), true) << "a week without songs";
}

TEST_F(StagePreloadTest, AStageThatCannotBePreloadedIsReportedAndLeavesNoPreload) {
    for (int week : {2, 3}) {  // downloadable; built in without a stage
        SCOPED_TRACE(week);
        EXPECT_EQ(Preload(week, 1.5), false);
        EXPECT_FALSE(state->mapPreload);
        EXPECT_EQ(state->mapPreloadId, "");
    }
}

// The first preload is replaced after half a second. The second then runs for 1.5 seconds, 2.0 in
// total, so the first callback would have run by then had it not been cancelled.
TEST_F(StagePreloadTest, ANewPreloadCancelsTheRunningOneWhoseCallbackNeverRuns) {
    bool firstCalled = false;
    state->currentWeek = 0;
    state->LoadMapData(false, [&](bool) { firstCalled = true; });
    engine::Engine::RunFor(0.5);
    EXPECT_EQ(Preload(1, 1.5), true);
    EXPECT_FALSE(firstCalled);
    EXPECT_EQ(state->mapPreloadId, "two");
}

}  // namespace
}  // namespace starcue
