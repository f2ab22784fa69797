/*
 * Runs the delivery routines against a loopback file server and checks three things: which files
 * land in the data folder, which template GetMap then returns, and how many requests the server
 * counted. The fixture writes two small bundles, and Night() builds a song whose addresses point
 * at them. Request counts separate a real fetch from a cached file, and injected faults drive the
 * error path down to the week pack. Since the delivery object keeps its open bundle and last song
 * between calls, tests unload in between when they want the file opened again.
 */
#include "content/AssetDeliveryDownload.h"

#include <gtest/gtest.h>

#include "content/ContentTestSupport.h"
#include "content/ContentWebClient.h"
#include "engine/core/Log.h"
#include "engine/storage/File.h"
#include "foundation/GameConfig.h"
#include "foundation/PlayerSelectionStore.h"
#include "foundation/ServiceLocator.h"
#include "songs/SongData.h"

namespace starcue {
namespace {

namespace fs = std::filesystem;
using Fault = testing::ContentServer::Fault;

class AssetDeliveryDownloadTest : public testing::ContentTest {
protected:
    void SetUp() override {
        ContentTest::SetUp();
        LoadScene("Home");
        // Far below the 3 seconds for which the Slow fault holds its answer, so that fault ends as
        // a timeout. The base TearDown restores 30.
        ContentWebClient::timeoutSeconds = 0.5;
        // The normal file has no "night-hard", which makes the fallback to the plain id visible.
        // The hard file holds both names, so getting "night-hard" from it proves that the
        // difficulty's name is tried first.
        WriteStageBundle(server.File("/songs/night.bundle"), {"night", "night-start"});
        WriteStageBundle(server.File("/songs/night-hard.bundle"), {"night-hard", "night"});
    }
    void TearDown() override {
        // The setting is static and would carry over into the next test.
        GameConfig::NUM_HOUR_EXPIRE_DOWNLOAD_DATA = 999999;
        ContentTest::TearDown();
    }

    // A song that is not built in, downloadable for normal (and for hard when asked).
    Song Night(bool withHard = false) {
        Song song("night", "", "Night Signal", "Vox", false, false, true, true);
        song.isIncludeInBuild = false;
        // No such pack exists. The id shows up in the error that is logged when the fallback to
        // the week pack fails.
        song.weekId = "week9";
        song.SetAssetUrl(server.Url("/songs/night.bundle"), GameDifficulty::normal);
        if (withHard) song.SetAssetUrl(server.Url("/songs/night-hard.bundle"), GameDifficulty::hard);
        return song;
    }
    static AssetDeliveryDownload& Delivery() { return *AssetDeliveryDownload::Instance(); }
    // Goes through GetMap, so it shows what is reachable in the current bundle, not what lies on
    // disk.
    static std::string MapName(const Song& song) {
        engine::GameObject* map = Delivery().GetMap(song);
        return map ? map->name : "(none)";
    }
    static IPlayerSelectionStore& Selection() { return ServiceLocator::Instance().GetPlayerSelectionStore(); }

    testing::ContentServer server;
};

TEST_F(AssetDeliveryDownloadTest, ASongNotBuiltInIsDownloadedOnceAndLoadsFromItsFileAfterwards) {
    const Song song = Night();
    EXPECT_FALSE(Delivery().IsLoaded(song));
    EXPECT_FALSE(Delivery().IsDownloaded(song));
    ASSERT_TRUE(RunToEnd(Delivery().CheckAndDownloadMap(song, true, true)));
    EXPECT_TRUE(engine::File::Exists(Data() / "bundles" / "night"));
    EXPECT_TRUE(Delivery().IsLoaded(song));
    EXPECT_TRUE(Delivery().IsDownloaded(song));
    EXPECT_EQ(MapName(song), "night");
    ASSERT_NE(Delivery().GetMapAssetFromBunlde("night-start"), nullptr);
    EXPECT_FALSE(Selection().IsSongAssetExpired("night"));

    // Asked again with its bundle loaded: nothing is fetched.
    ASSERT_TRUE(RunToEnd(Delivery().CheckAndDownloadMap(song, true, true)));
    // The count stays at 1 because the same id with an open bundle returns before any download is
    // started.
    EXPECT_EQ(server.Requests("/songs/night.bundle"), 1);

    // A new game scene unloads the bundle; the file stays, so the song loads again offline and
    // its download time is not renewed.
    Delivery().UnloadAllCurrentAssets();
    EXPECT_EQ(MapName(song), "(none)");
    EXPECT_TRUE(Delivery().IsLoaded(song)) << "the file counts";
    // Puts the download 100 hours back. A limit of 1000 keeps it valid while the file is opened
    // again; the limit of 99 below then makes it expired. Had the cached open renewed the time,
    // the age would be near zero and the last check would fail.
    Selection().SetSongAssetTime("night", GameClock::Now() - std::chrono::hours(100));
    GameConfig::NUM_HOUR_EXPIRE_DOWNLOAD_DATA = 1000;
    // Any request would now fail and raise the count to 2, so the template found below can only
    // come from the stored file.
    server.SetFault("/songs/night.bundle", Fault::NotFound);
    ASSERT_TRUE(RunToEnd(Delivery().CheckAndDownloadMap(song, true, true)));
    EXPECT_EQ(MapName(song), "night");
    EXPECT_EQ(server.Requests("/songs/night.bundle"), 1);
    GameConfig::NUM_HOUR_EXPIRE_DOWNLOAD_DATA = 99;
    EXPECT_TRUE(Selection().IsSongAssetExpired("night")) << "the cached copy kept its old time";
}

TEST_F(AssetDeliveryDownloadTest, AfterItsExpiryTheSongIsFetchedAgain) {
    const Song song = Night();
    ASSERT_TRUE(RunToEnd(Delivery().CheckAndDownloadMap(song, true, true)));
    // Needed before the second fetch: with the bundle still open, CheckAndDownloadMap would return
    // at once for the same id.
    Delivery().UnloadAllCurrentAssets();
    // 30 hours against a limit of 24 makes the song expired, so clearing the catalogue's expired
    // assets removes its file and IsDownloaded turns false.
    Selection().SetSongAssetTime("night", GameClock::Now() - std::chrono::hours(30));
    GameConfig::NUM_HOUR_EXPIRE_DOWNLOAD_DATA = 24;
    SongData catalogue;
    catalogue.listSong = {song};
    catalogue.ClearExpiredSongAssets();  // as a newly accepted catalogue does
    EXPECT_FALSE(Delivery().IsDownloaded(song));
    ASSERT_TRUE(RunToEnd(Delivery().CheckAndDownloadMap(song, true, true)));
    EXPECT_EQ(server.Requests("/songs/night.bundle"), 2);
    EXPECT_EQ(MapName(song), "night");
    // A real fetch, unlike a cached one, stamps the present time, which ends the expiry.
    EXPECT_FALSE(Selection().IsSongAssetExpired("night"));
}

TEST_F(AssetDeliveryDownloadTest, TheDifficultyPicksTheFileAndTheTemplateFallsBackToThePlainId) {
    struct Case {
        GameDifficulty difficulty;
        bool hardAddress;
        const char* file;
        const char* map;
    };
    // The rows share one data folder, so a file fetched by an early row is still there for later
    // ones.
    const Case cases[] = {
        {GameDifficulty::hell, false, "night", "night"},       // normal's file; "night-hard" missing, then "night"
        {GameDifficulty::hard, true, "night-hard", "night-hard"},
        {GameDifficulty::easy, true, "night", "night"},        // no easy address: normal's file and template
        {GameDifficulty::normal, true, "night", "night"},
    };
    for (const Case& c : cases) {
        SetDifficulty(c.difficulty);
        const Song song = Night(c.hardAddress);
        ASSERT_TRUE(RunToEnd(Delivery().CheckAndDownloadMap(song, true, true)));
        EXPECT_TRUE(engine::File::Exists(Data() / "bundles" / c.file)) << c.file;
        EXPECT_EQ(MapName(song), c.map) << static_cast<int>(c.difficulty);
        // All rows use the id "night". Without this the next row would find the bundle of the
        // previous difficulty open and return early.
        Delivery().UnloadAllCurrentAssets();
    }
    // A normal play whose bundle lacks the template has no fallback.
    SetDifficulty(GameDifficulty::normal);
    WriteStageBundle(server.File("/songs/empty.bundle"), {"something-else"});
    Song empty = Night();
    // The bundle holds just "something-else", so a lookup of "empty" fails, and on normal no
    // second name is tried.
    empty.id = "empty";
    empty.SetAssetUrl(server.Url("/songs/empty.bundle"), GameDifficulty::normal);
    ASSERT_TRUE(RunToEnd(Delivery().CheckAndDownloadMap(empty, true, true)));
    EXPECT_EQ(MapName(empty), "(none)");
}

TEST_F(AssetDeliveryDownloadTest, EachFaultLeavesTheSongMissingWithNothingCachedAndTheNextTryWorks) {
    const Song song = Night();
    for (Fault fault : {Fault::NotFound, Fault::ServerError, Fault::EmptyBody, Fault::Slow, Fault::Truncated, Fault::NotAZip}) {
        server.SetFault("/songs/night.bundle", fault);
        // Created inside the loop so that a message logged for an earlier fault cannot satisfy the
        // check for this one.
        engine::LogCapture log;
        ASSERT_TRUE(RunToEnd(Delivery().CheckAndDownloadMap(song, true, true))) << static_cast<int>(fault);
        EXPECT_FALSE(Delivery().IsLoaded(song)) << static_cast<int>(fault);
        EXPECT_EQ(MapName(song), "(none)");
        // A failed download must leave no partial file, because IsLoaded and IsDownloaded take the
        // mere presence of the file as success.
        EXPECT_TRUE(!fs::exists(Data() / "bundles") || fs::is_empty(Data() / "bundles")) << static_cast<int>(fault);
        // Shows the whole error path: the download failed, no template was at hand, LoadPack was
        // tried and stopped at its first check.
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Couldn't load pack week9 : Not support asset delivery"));

        int succeeded = 0, failed = 0;
        // Here the one failure call comes from OnPackLoadFailed, to which DownloadMap handed its
        // callback.
        ASSERT_TRUE(RunToEnd(Delivery().DownloadMap(song, true, [&] { ++succeeded; }, [&] { ++failed; }, nullptr)));
        EXPECT_EQ(succeeded, 0) << static_cast<int>(fault);
        EXPECT_EQ(failed, 1) << static_cast<int>(fault);
    }
    server.SetFault("/songs/night.bundle", Fault::None);
    ASSERT_TRUE(RunToEnd(Delivery().CheckAndDownloadMap(song, true, true)));
    EXPECT_EQ(MapName(song), "night");
}

TEST_F(AssetDeliveryDownloadTest, TheQueueFormAnswersEverySongWithOneCallback) {
    // Being built in, it needs no fetch and reaches the onSuccess at the end of DownloadMap.
    Song builtIn("tutorial", "", "Tutorial", "Vox", true, false, true, true);
    int succeeded = 0, failed = 0;
    // Starts below any real progress, so a value of 0 or more proves that the callback ran.
    float lastProgress = -1;
    auto success = [&] { ++succeeded; };
    auto failure = [&] { ++failed; };
    ASSERT_TRUE(RunToEnd(Delivery().DownloadMap(builtIn, true, success, failure, nullptr)));
    EXPECT_EQ(succeeded, 1);

    const Song song = Night();
    ASSERT_TRUE(RunToEnd(Delivery().DownloadMap(song, true, success, failure, [&](float p) { lastProgress = p; })));
    EXPECT_EQ(succeeded, 2);
    EXPECT_TRUE(engine::File::Exists(Data() / "bundles" / "night"));
    EXPECT_GE(lastProgress, 0.f);
    EXPECT_EQ(MapName(song), "(none)") << "the queue only makes the file present";

    // Its template is at hand, but the download fails: still a failure.
    ASSERT_TRUE(RunToEnd(Delivery().CheckAndDownloadMap(song, true, true)));
    // The bundle stays open in memory while its file goes. The next call must ask the server
    // again, and when that fails GetMap still finds the template, so DownloadMap reports the
    // failure itself without trying the pack.
    engine::File::Delete(Data() / "bundles" / "night");
    server.SetFault("/songs/night.bundle", Fault::ServerError);
    ASSERT_TRUE(RunToEnd(Delivery().DownloadMap(song, true, success, failure, nullptr)));
    EXPECT_EQ(failed, 1);
    EXPECT_EQ(succeeded, 2);
}

TEST_F(AssetDeliveryDownloadTest, SongsWithoutAnAddressNeedTheirWeekPackWhichIsNotShipped) {
    Song packed = Night();
    // Without an address the download branch is skipped and LoadPack is asked directly.
    packed.SetAssetUrl("", GameDifficulty::normal);
    engine::LogCapture log;
    int failed = 0;
    ASSERT_TRUE(RunToEnd(Delivery().DownloadMap(packed, true, nullptr, [&] { ++failed; }, nullptr)));
    EXPECT_EQ(failed, 1);
    EXPECT_FALSE(Delivery().IsDownloaded(packed));

    // Gets past the first check of LoadPackRoutine. "../week9" then stops at the id check, and
    // "week9" gets as far as opening the pack, where no file is found; both still end in one
    // failure call.
    Delivery().isAssetDeliverySupported = true;
    packed.weekId = "../week9";
    ASSERT_TRUE(RunToEnd(Delivery().DownloadMap(packed, true, nullptr, [&] { ++failed; }, nullptr)));
    EXPECT_EQ(failed, 2);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "the week id is not a plain id"));
    packed.weekId = "week9";
    ASSERT_TRUE(RunToEnd(Delivery().DownloadMap(packed, true, nullptr, [&] { ++failed; }, nullptr)));
    EXPECT_EQ(failed, 3);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "TEST_GAME : Error loading asset bundle : jar:file://"));
}

}  // namespace
}  // namespace starcue
