// The demo content folder that the generator writes for a static web server, served from the
// loopback: a song that is not built in arrives through the downloaded catalogue, its stage is
// downloaded, cached and loaded, and loads again offline; a singer and a picture come from the
// same server.
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>

#include "content/AssetDeliveryDownload.h"
#include "content/ContentTestSupport.h"
#include "content/DownloadManager.h"
#include "content/ImageLoader.h"
#include "content/SongDataLoaderController.h"
#include "engine/anim/Animator.h"
#include "foundation/GameConfig.h"
#include "foundation/OnlineServices.h"
#include "songs/MapData.h"
#include "songs/SongCatalogueReceiver.h"
#include "songs/SongsComponents.h"
#include "stage/Character.h"
#include "stage/StageComponents.h"

extern char** environ;

namespace starcue {
namespace {

using Fault = testing::ContentServer::Fault;

class CatalogueKeeper final : public ISongCatalogueReceiver {
public:
    bool PrepareListSong(SongData catalogue) override {
        main = std::move(catalogue);
        return true;
    }
    bool UpdateSongDataAds(SongData catalogue) override {
        ads = std::move(catalogue);
        return true;
    }
    std::optional<SongData> main, ads;
};

class DemoContentServerTest : public testing::ContentTest {
protected:
    // One server and one generated folder for the suite: the generator encodes audio.
    static void SetUpTestSuite() {
        shared = std::make_unique<testing::ContentServer>();
        std::vector<std::string> args = {STARCUE_CONTENT_GENERATOR, "--server", shared->root.path().string(), shared->Url("")};
        std::vector<char*> argv;
        for (auto& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        pid_t pid = 0;
        int status = -1;
        if (posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), environ) == 0) waitpid(pid, &status, 0);
        generated = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    }
    static void TearDownTestSuite() { shared.reset(); }

    void SetUp() override {
        ContentTest::SetUp();
        engine::RegisterAnimationComponents();
        RegisterSongsComponents();
        RegisterStageComponents();
        LoadScene("Home");
        ServicePort<ISongCatalogueReceiver>::Provide([this]() -> ISongCatalogueReceiver* { return &game; });
        GameConfig::IS_CALL_API_REQUEST = 1;
        savedAdsUrl = GameConfig::SONG_DATA_ADS_URL;
        GameConfig::SONG_DATA_ADS_URL = server.Url("/catalogues/SongDataAds.bundle");
        ASSERT_TRUE(generated) << "the generator failed";
    }
    void TearDown() override {
        ServicePort<ISongCatalogueReceiver>::Clear();
        GameConfig::IS_CALL_API_REQUEST = 0;
        GameConfig::SONG_DATA_ADS_URL = savedAdsUrl;
        ContentTest::TearDown();
    }

    static AssetDeliveryDownload& Delivery() { return *AssetDeliveryDownload::Instance(); }
    static std::string MapName(const Song& song) {
        engine::GameObject* map = Delivery().GetMap(song);
        return map && map->GetComponent<MapData>() ? map->name : "(none)";
    }

    static inline std::unique_ptr<testing::ContentServer> shared;
    static inline bool generated = false;
    testing::ContentServer& server = *shared;
    testing::RemoteConfigStub remote;
    CatalogueKeeper game;
    std::string savedAdsUrl;
};

TEST_F(DemoContentServerTest, ASongThatIsNotBuiltInComesThroughTheCatalogueAndPlaysAgainOffline) {
    auto* loader = engine::GameObject::Create("Song data")->AddComponent<SongDataLoaderController>();
    loader->defaultSongData.cloudSongDataUrl = server.Url("/catalogues/SongData.bundle");
    ASSERT_TRUE(RunUntil([&] { return loader->isDownloadedSongData && loader->isDownloadedSongDataAds; }));
    ASSERT_TRUE(game.main.has_value()) << "the demo catalogue is accepted";
    ASSERT_TRUE(game.ads.has_value());
    const Song* listed = game.main->FindSong("night-signal");
    ASSERT_NE(listed, nullptr);
    const Song song = *listed;
    EXPECT_FALSE(song.isIncludeInBuild);
    EXPECT_GT(song.bundleFileSize, 0.f);

    struct Case {
        GameDifficulty difficulty;
        const char* map;
    };
    for (const Case c : {Case{GameDifficulty::normal, "night-signal"}, Case{GameDifficulty::hard, "night-signal-hard"},
                         Case{GameDifficulty::hell, "night-signal"}}) {
        SetDifficulty(c.difficulty);
        ASSERT_TRUE(RunToEnd(Delivery().CheckAndDownloadMap(song, true, true)));
        EXPECT_TRUE(Delivery().IsLoaded(song));
        EXPECT_EQ(MapName(song), c.map) << static_cast<int>(c.difficulty);
        Delivery().UnloadAllCurrentAssets();
    }
    EXPECT_EQ(server.Requests("/songs/night-signal.bundle"), 1);
    EXPECT_EQ(server.Requests("/songs/night-signal-hard.bundle"), 1);

    // Offline: the server answers nothing useful, the cached stage still loads.
    for (const char* path : {"/songs/night-signal.bundle", "/catalogues/SongData.bundle"}) server.SetFault(path, Fault::ServerError);
    SetDifficulty(GameDifficulty::normal);
    ASSERT_TRUE(RunToEnd(Delivery().CheckAndDownloadMap(song, true, true)));
    EXPECT_EQ(MapName(song), "night-signal");
    EXPECT_EQ(server.Requests("/songs/night-signal.bundle"), 1);
}

TEST_F(DemoContentServerTest, ASingerAndAPictureComeFromTheSameServer) {
    auto* queue = engine::GameObject::Create("downloads")->AddComponent<DownloadManager>();
    CharacterResource pico;
    pico.id = "pico";
    pico.cloudAssetUrl = server.Url("/characters/pico.bundle");
    bool downloaded = false;
    queue->DownloadCharacter(&pico, [&](CharacterResource*) { downloaded = true; }, nullptr, nullptr);
    ASSERT_TRUE(RunUntil([&] { return downloaded; }));

    auto* view = engine::GameObject::Create("banner")->AddComponent<engine::RawImage>();
    auto* pictures = view->gameObject()->AddComponent<ImageLoader>();
    pictures->rawImage = view;
    pictures->LoadFromUrl(server.Url("/images/banner.png"), (Data() / "Cached" / "banner.png").string(), 1);
    ASSERT_TRUE(RunUntil([&] { return view->texture != nullptr; }));
    EXPECT_EQ(view->texture->width(), 320);
}

}  // namespace
}  // namespace starcue
