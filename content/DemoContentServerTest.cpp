// The demo content folder that the generator writes for a static web server, served from the
// loopback: a song that is not built in arrives through the downloaded catalogue, its stage is
// downloaded, cached and loaded, and loads again offline; a singer and a picture come from the
// same server.
#include <gtest/gtest.h>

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

namespace starcue {
namespace {

using Fault = testing::ContentServer::Fault;

// Accepts whatever catalogue it is given and keeps it. The optionals let a test tell a catalogue
// that never arrived from one that did.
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

class DemoContentServerTest : public testing::DemoContentTest {
protected:
    void SetUp() override {
        DemoContentTest::SetUp();
        engine::RegisterAnimationComponents();
        RegisterSongsComponents();
        RegisterStageComponents();
        LoadScene("Home");
        // The provider hands out the address of a fixture member, so TearDown has to clear the
        // port before the fixture is destroyed.
        ServicePort<ISongCatalogueReceiver>::Provide([this]() -> ISongCatalogueReceiver* { return &game; });
    }
    void TearDown() override {
        ServicePort<ISongCatalogueReceiver>::Clear();
        DemoContentTest::TearDown();
    }

    static AssetDeliveryDownload& Delivery() { return *AssetDeliveryDownload::Instance(); }
    static std::string MapName(const Song& song) {
        // Gives the name only if the loaded object also carries a MapData component, so a matching
        // name shows that the component came out of the bundle too.
        engine::GameObject* map = Delivery().GetMap(song);
        return map && map->GetComponent<MapData>() ? map->name : "(none)";
    }

    testing::RemoteConfigStub remote;
    CatalogueKeeper game;
};

TEST_F(DemoContentServerTest, ASongThatIsNotBuiltInComesThroughTheCatalogueAndPlaysAgainOffline) {
    auto* loader = engine::GameObject::Create("Song data")->AddComponent<SongDataLoaderController>();
    loader->defaultSongData.cloudSongDataUrl = server.Url("/catalogues/SongData.bundle");
    // Waits for both flags, since the main and the ads catalogue are reported separately and both
    // are checked below.
    ASSERT_TRUE(RunUntil([&] { return loader->isDownloadedSongData && loader->isDownloadedSongDataAds; }));
    ASSERT_TRUE(game.main.has_value()) << "the demo catalogue is accepted";
    ASSERT_TRUE(game.ads.has_value());
    const Song* listed = game.main->FindSong("night-signal");
    ASSERT_NE(listed, nullptr);
    // FindSong returns a pointer; the copy keeps the song usable whatever happens later to the
    // catalogue held by the receiver.
    const Song song = *listed;
    EXPECT_FALSE(song.isIncludeInBuild);
    EXPECT_GT(song.bundleFileSize, 0.f);

    struct Case {
        GameDifficulty difficulty;
        const char* map;
    };
    // Three difficulties but two maps: hell is expected to give the same map as normal, and only
    // hard has its own.
    for (const Case c : {Case{GameDifficulty::normal, "night-signal"}, Case{GameDifficulty::hard, "night-signal-hard"},
                         Case{GameDifficulty::hell, "night-signal"}}) {
        SetDifficulty(c.difficulty);
        ASSERT_TRUE(RunToEnd(Delivery().CheckAndDownloadMap(song, true, true)));
        EXPECT_TRUE(Delivery().IsLoaded(song));
        EXPECT_EQ(MapName(song), c.map) << static_cast<int>(c.difficulty);
        // Without unloading, the next round could find a map still in memory and would not show
        // that it loads from its file.
        Delivery().UnloadAllCurrentAssets();
    }
    // Normal and hell both use this bundle, yet it is requested once: the first round fetches it
    // and the third takes it from the cache.
    EXPECT_EQ(server.Requests("/songs/night-signal.bundle"), 1);
    EXPECT_EQ(server.Requests("/songs/night-signal-hard.bundle"), 1);

    // Offline: the server answers nothing useful, the cached stage still loads.
    for (const char* path : {"/songs/night-signal.bundle", "/catalogues/SongData.bundle"}) server.SetFault(path, Fault::ServerError);
    // The loop ended on hell, so the difficulty is set back before the offline round.
    SetDifficulty(GameDifficulty::normal);
    ASSERT_TRUE(RunToEnd(Delivery().CheckAndDownloadMap(song, true, true)));
    EXPECT_EQ(MapName(song), "night-signal");
    // Still 1 after the offline load, so the map came from the disk and not from a repeated
    // request.
    EXPECT_EQ(server.Requests("/songs/night-signal.bundle"), 1);
}

TEST_F(DemoContentServerTest, ASingerAndAPictureComeFromTheSameServer) {
    auto* queue = engine::GameObject::Create("downloads")->AddComponent<DownloadManager>();
    CharacterResource pico;
    pico.id = "pico";
    pico.cloudAssetUrl = server.Url("/characters/pico.bundle");
    bool downloaded = false;
    // No failure callback is given, so a failed download shows up as the wait below not being
    // fulfilled.
    queue->DownloadCharacter(&pico, [&](CharacterResource*) { downloaded = true; }, nullptr, nullptr);
    ASSERT_TRUE(RunUntil([&] { return downloaded; }));

    auto* view = engine::GameObject::Create("banner")->AddComponent<engine::RawImage>();
    auto* pictures = view->gameObject()->AddComponent<ImageLoader>();
    // The loader needs its target view before LoadFromUrl; the wait below watches that view's
    // texture.
    pictures->rawImage = view;
    pictures->LoadFromUrl(server.Url("/images/banner.png"), (Data() / "Cached" / "banner.png").string(), 1);
    ASSERT_TRUE(RunUntil([&] { return view->texture != nullptr; }));
    // The width ties the texture to the expected banner; being non-null would be true of any
    // picture.
    EXPECT_EQ(view->texture->width(), 320);
}

}  // namespace
}  // namespace starcue
