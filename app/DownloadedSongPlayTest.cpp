// A song that is not built in, from the demo content folder served on the loopback: it comes
// through the downloaded catalogue, its stage is downloaded and cached when its play loads, the
// bot plays it through in the game scene to its result line, it plays again offline from the
// cache, and after its expiry it is fetched again.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <optional>
#include <string>
#include <thread>

#include "app/EngineSetup.h"
#include "app/PlayRun.h"
#include "content/ContentTestSupport.h"
#include "content/SongDataLoaderController.h"
#include "foundation/GameClock.h"
#include "foundation/GameConfig.h"
#include "foundation/PlayerSelectionStore.h"
#include "foundation/ServiceLocator.h"
#include "play/GameController.h"
#include "play/LevelController.h"

namespace starcue {
namespace {

using Fault = testing::ContentServer::Fault;

class DownloadedSongPlayTest : public testing::DemoContentTest {
protected:
    void SetUp() override {
        DemoContentTest::SetUp();
        const char* source = std::getenv("STARCUE_SOURCE_DIR");
        ASSERT_NE(source, nullptr);
        engine::Resources::SetRoot(std::filesystem::path(source) / "resources");
        RegisterEngineKinds();
        RegisterGameScenes(/*quitAtSongEnd=*/false);  // the real game scene in place of the fixture's
        remote.emplace();  // loaded, in place of the online services' own
        level = engine::GameObject::Create("LevelController")->AddComponent<LevelController>();
    }
    void TearDown() override {
        remote.reset();
        GameConfig::NUM_HOUR_EXPIRE_DOWNLOAD_DATA = 999999;
        DemoContentTest::TearDown();
    }

    // The catalogue download of the start-up, handing the accepted catalogue to the game state.
    void DownloadCatalogue() {
        auto* loader = engine::GameObject::Create("Song data")->AddComponent<SongDataLoaderController>();
        loader->defaultSongData.cloudSongDataUrl = server.Url("/catalogues/SongData.bundle");
        ASSERT_TRUE(RunUntil([&] { return loader->isDownloadedSongData && loader->isDownloadedSongDataAds; }));
    }

    // The bot's play of the song from the command line's road; its result line, or why none.
    std::string BotPlay() {
        PlayRun run({kSong, GameDifficulty::normal, true});
        if (auto refused = run.Start()) return *refused;
        // Real time only while the stage may be downloading; the play itself runs on game time.
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        for (int frame = 0; frame < 60 * 120 && !run.LeftGameScene(); ++frame) {
            const GameController* play = GameController::THIS();
            if (!play || !play->isLevelLoaded) {
                if (std::chrono::steady_clock::now() > until) return "the level never loaded";
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
            engine::Engine::RunFrames(1);
        }
        return run.HasResult() ? run.ResultLine() : "no result, left for " + engine::SceneManager::ActiveSceneName();
    }

    static void ExpectWonPerfectly(const std::string& line) {
        EXPECT_EQ(line.rfind("result: song=night-signal difficulty=normal score=0 accuracy=100.00 perfect=", 0), 0u) << line;
        EXPECT_EQ(line.find("perfect=0 "), std::string::npos) << "notes were played: " << line;
        EXPECT_NE(line.find(" good=0 cool=0 bad=0 miss=0 "), std::string::npos) << line;
        EXPECT_NE(line.find("outcome=WIN"), std::string::npos) << line;
    }

    static constexpr const char* kSong = "night-signal";
    static constexpr const char* kBundle = "/songs/night-signal.bundle";
    std::optional<testing::RemoteConfigStub> remote;
    LevelController* level = nullptr;
};

TEST_F(DownloadedSongPlayTest, IsDownloadedPlayedByTheBotPlayedAgainOfflineAndFetchedAgainAfterItsExpiry) {
    EXPECT_EQ(BotPlay(), "no song \"night-signal\" in the catalogue") << "not built in";
    DownloadCatalogue();
    const Song* listed = level->GetSong(kSong);
    ASSERT_NE(listed, nullptr) << "the downloaded catalogue lists it";
    EXPECT_FALSE(listed->isIncludeInBuild);

    ExpectWonPerfectly(BotPlay());
    EXPECT_EQ(server.Requests(kBundle), 1);

    // Offline: the server answers nothing useful; the cached stage plays.
    server.SetFault(kBundle, Fault::ServerError);
    server.SetFault("/catalogues/SongData.bundle", Fault::ServerError);
    ExpectWonPerfectly(BotPlay());
    EXPECT_EQ(server.Requests(kBundle), 1) << "the cache served";

    // Back online after its expiry: a newly accepted catalogue clears the stale copy.
    server.SetFault(kBundle, Fault::None);
    server.SetFault("/catalogues/SongData.bundle", Fault::None);
    IPlayerSelectionStore& selection = ServiceLocator::Instance().GetPlayerSelectionStore();
    selection.SetSongAssetTime(kSong, GameClock::Now() - std::chrono::hours(30));
    selection.SetSongDataCacheTime(GameClock::Now() - std::chrono::hours(30));
    GameConfig::NUM_HOUR_EXPIRE_DOWNLOAD_DATA = 24;
    DownloadCatalogue();
    ExpectWonPerfectly(BotPlay());
    EXPECT_EQ(server.Requests(kBundle), 2) << "fetched again";
    EXPECT_FALSE(selection.IsSongAssetExpired(kSong));
}

}  // namespace
}  // namespace starcue
