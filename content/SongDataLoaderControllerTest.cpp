#include "content/SongDataLoaderController.h"

#include <gtest/gtest.h>

#include "content/ContentComponents.h"
#include "content/ContentTestSupport.h"
#include "engine/core/Log.h"
#include "engine/storage/File.h"
#include "foundation/GameClock.h"
#include "foundation/GameConfig.h"
#include "foundation/OnlineServices.h"
#include "foundation/PlayerSelectionStore.h"
#include "foundation/PrefsStore.h"
#include "foundation/ServiceLocator.h"
#include "menus/ContentServices.h"
#include "songs/SongCatalogueReceiver.h"

namespace starcue {
namespace {

using Fault = testing::ContentServer::Fault;

class FakeGameState final : public ISongCatalogueReceiver {
public:
    bool PrepareListSong(SongData catalogue) override {
        main.push_back(catalogue.listSong.size());
        return accept;
    }
    bool UpdateSongDataAds(SongData catalogue) override {
        ads.push_back(catalogue.listSong.size());
        return accept;
    }
    std::vector<size_t> main, ads;  // song counts of the catalogues taken
    bool accept = true;
};

// A catalogue of `songs` songs that are not built in; playable ones have a download address.
std::string Catalogue(int songs, bool playable) {
    std::string list;
    for (int i = 0; i < songs; ++i) {
        list += std::string(i ? "," : "") + R"({"id": "s)" + std::to_string(i) + R"(", "isIncludeInBuild": false)";
        if (playable) list += R"(, "songUrlCollection": {"songUrls": [{"difficultMode": 1, "assetUrl": "https://cdn.example/s"}]})";
        list += "}";
    }
    return R"({"listSong": [)" + list + "]}";
}

class SongDataLoaderControllerTest : public testing::ContentTest {
protected:
    void SetUp() override {
        ContentTest::SetUp();
        LoadScene("Home");
        ServicePort<ISongCatalogueReceiver>::Provide([this]() -> ISongCatalogueReceiver* { return &game; });
        GameConfig::IS_CALL_API_REQUEST = 1;
        savedAdsUrl = GameConfig::SONG_DATA_ADS_URL;
        GameConfig::SONG_DATA_ADS_URL = server.Url(kAds);
        PublishMain(Catalogue(3, true));
        engine::BundleWriter::Write(server.File(kAds), {{"cachedSongDataAds.asset", Catalogue(1, false)}});
        loader = engine::GameObject::Create("Song data")->AddComponent<SongDataLoaderController>();
        loader->defaultSongData.cloudSongDataUrl = server.Url(kMain);
    }
    void TearDown() override {
        ServicePort<ISongCatalogueReceiver>::Clear();
        GameConfig::IS_CALL_API_REQUEST = 0;
        GameConfig::SONG_DATA_ADS_URL = savedAdsUrl;
        GameConfig::ENABLE_TO_LOAD_SONG_DATA = 1;
        ContentTest::TearDown();
    }

    void PublishMain(const std::string& catalogue) {
        engine::BundleWriter::Write(server.File(kMain), {{"readme.txt", "x"}, {"cachedSongData.asset", catalogue}});
    }
    bool RunUntilFinished() {
        return RunUntil([&] { return loader->isDownloadedSongData && loader->isDownloadedSongDataAds; });
    }
    static IPlayerSelectionStore& Store() { return ServiceLocator::Instance().GetPlayerSelectionStore(); }
    static std::string MainCache() { return SongData::AbsoluteCachedSongDataAssetPath(); }

    static constexpr const char* kMain = "/catalogues/SongData.bundle";
    static constexpr const char* kAds = "/catalogues/SongDataAds.bundle";
    testing::ContentServer server;
    testing::RemoteConfigStub remote;
    FakeGameState game;
    SongDataLoaderController* loader = nullptr;
    std::string savedAdsUrl;
};

TEST_F(SongDataLoaderControllerTest, NothingHappensBeforeRemoteConfigurationAndNothingIsAskedWithWebCallsOff) {
    remote.loaded = false;
    engine::Engine::RunFrames(5);
    EXPECT_FALSE(loader->isDownloadedSongData || loader->isDownloadedSongDataAds);

    remote.loaded = true;
    GameConfig::IS_CALL_API_REQUEST = 0;
    engine::Engine::RunFrame();
    EXPECT_TRUE(loader->isDownloadedSongData && loader->isDownloadedSongDataAds);
    engine::Engine::RunFrames(3);
    EXPECT_EQ(server.Requests(kMain) + server.Requests(kAds), 0);
}

TEST_F(SongDataLoaderControllerTest, TheMainCatalogueIsTakenThenTheAdvertCatalogueAndBothAreKeptForTheNextLaunch) {
    engine::Engine::RunFrame();
    EXPECT_EQ(server.Requests(kAds), 0) << "the advert catalogue waits for the main one";
    ASSERT_TRUE(RunUntilFinished());
    EXPECT_EQ(game.main, std::vector<size_t>{3});
    EXPECT_EQ(game.ads, std::vector<size_t>{1});
    EXPECT_TRUE(engine::File::Exists(MainCache()));
    EXPECT_TRUE(engine::File::Exists(SongData::AbsoluteCachedSongDataAdsAssetPath()));
    EXPECT_EQ(PrefsStore::GetSongDataUrlDownloaded(), server.Url(kMain));
    EXPECT_FALSE(Store().IsSongDataCacheExpired());
    EXPECT_FALSE(Store().IsSongDataAdsCacheExpired());
}

TEST_F(SongDataLoaderControllerTest, AFreshCacheOfTheSameAddressIsUsedWithoutARequest) {
    ASSERT_TRUE(RunUntilFinished());  // a first launch downloads
    struct Case {
        int stampHoursAgo;
        bool sameAddress;
        bool fetched;
    };
    const Case cases[] = {{47, true, false}, {49, true, true}, {1, false, true}};
    for (const Case& c : cases) {
        const DateTime stamp = GameClock::Now() - std::chrono::hours(c.stampHoursAgo);
        Store().SetSongDataCacheTime(stamp);
        PrefsStore::SetSongDataUrlDownloaded(c.sameAddress ? server.Url(kMain) : "https://old.example/SongData");
        loader = engine::GameObject::Create("Song data")->AddComponent<SongDataLoaderController>();
        loader->defaultSongData.cloudSongDataUrl = server.Url(kMain);
        const int before = server.Requests(kMain);
        game.main.clear();
        ASSERT_TRUE(RunUntilFinished());
        EXPECT_EQ(server.Requests(kMain) - before, c.fetched ? 1 : 0) << c.stampHoursAgo << "h " << c.sameAddress;
        EXPECT_EQ(game.main, std::vector<size_t>{3}) << "the catalogue is taken either way";
        EXPECT_EQ(Store().IsSongDataCacheExpired(), c.stampHoursAgo > 48 && !c.fetched) << "only a download restamps";
    }
}

TEST_F(SongDataLoaderControllerTest, ARejectedOrFailedCatalogueKeepsTheGoodCacheAndTheGameGoesOn) {
    ASSERT_TRUE(RunUntilFinished());
    const auto goodCache = engine::File::ReadText(MainCache());
    const std::string goodAddress = PrefsStore::GetSongDataUrlDownloaded();
    // The server now has a newer catalogue at a new address; each of these fails or is refused.
    loader->defaultSongData.cloudSongDataUrl = server.Url(kMain) + "?v=2";
    struct Case {
        Fault fault;
        bool playable;
        bool gameAccepts;
    };
    const Case cases[] = {{Fault::None, false, true},  {Fault::None, true, false},      {Fault::NotFound, true, true},
                          {Fault::ServerError, true, true}, {Fault::EmptyBody, true, true}, {Fault::Truncated, true, true},
                          {Fault::NotAZip, true, true},  {Fault::Slow, true, true}};
    ContentWebClient::timeoutSeconds = 0.5;
    for (const Case& c : cases) {
        PublishMain(Catalogue(4, c.playable));
        server.SetFault(kMain, c.fault);
        game.accept = c.gameAccepts;
        game.main.clear();
        game.ads.clear();
        const std::string url = loader->defaultSongData.cloudSongDataUrl;
        loader = engine::GameObject::Create("Song data")->AddComponent<SongDataLoaderController>();
        loader->defaultSongData.cloudSongDataUrl = url;
        ASSERT_TRUE(RunUntilFinished()) << static_cast<int>(c.fault);
        EXPECT_EQ(game.main.size(), c.playable && c.fault == Fault::None ? 1u : 0u) << static_cast<int>(c.fault);
        EXPECT_EQ(engine::File::ReadText(MainCache()), goodCache) << static_cast<int>(c.fault);
        EXPECT_FALSE(engine::File::Exists(MainCache() + ".incoming")) << static_cast<int>(c.fault);
        EXPECT_EQ(PrefsStore::GetSongDataUrlDownloaded(), goodAddress) << "a refused address is never recorded";
        EXPECT_EQ(game.ads.size(), 1u) << "the advert catalogue still follows";
    }
}

TEST_F(SongDataLoaderControllerTest, ACachedFileThatIsNoBundleIsAFailureAndIsDeleted) {
    engine::File::WriteText(MainCache(), "not a bundle");
    Store().SetSongDataCacheTime(GameClock::Now());
    PrefsStore::SetSongDataUrlDownloaded(server.Url(kMain));
    engine::LogCapture log;
    ASSERT_TRUE(RunUntilFinished());
    EXPECT_TRUE(game.main.empty());
    EXPECT_FALSE(engine::File::Exists(MainCache()));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Load song data failed: "));
    EXPECT_EQ(server.Requests(kMain), 0);
}

TEST_F(SongDataLoaderControllerTest, WithTheMainDownloadOffTheAdvertDownloadStartsInTheSameFrame) {
    GameConfig::ENABLE_TO_LOAD_SONG_DATA = 0;
    engine::Engine::RunFrame();
    EXPECT_TRUE(loader->isDownloadedSongData);
    EXPECT_TRUE(loader->isStartDownloadSongDataAds);
    ASSERT_TRUE(RunUntilFinished());
    EXPECT_EQ(server.Requests(kMain), 0);
    EXPECT_EQ(game.ads, std::vector<size_t>{1});
}

TEST_F(SongDataLoaderControllerTest, TheHomeScreenHostsTheDownloadAndSeesItFinishThroughItsPort) {
    RegisterContentComponents();
    EXPECT_TRUE(ISongCatalogueDownload::LoaderExists());
    EXPECT_FALSE(ISongCatalogueDownload::Downloaded()) << "the home screen waits";
    ASSERT_TRUE(RunUntilFinished());
    EXPECT_TRUE(ISongCatalogueDownload::Downloaded());

    engine::Object::DestroyImmediate(loader->gameObject());
    EXPECT_FALSE(ISongCatalogueDownload::LoaderExists());
    EXPECT_TRUE(ISongCatalogueDownload::Downloaded()) << "no download: nothing to wait for";
    engine::GameObject* home = engine::GameObject::Create("HomeController");
    ISongCatalogueDownload::AddLoader(home);
    EXPECT_NE(home->GetComponent<SongDataLoaderController>(), nullptr);
    ServicePort<ISongCatalogueDownload>::Clear();
    ServicePort<ISongDownloadQueue>::Clear();
}

}  // namespace
}  // namespace starcue
