/*
 * Tests the picture component and the file downloader with a real picture served by a test server.
 * Server faults stand for failed fetches, and outcomes are read from the view's texture and active
 * flag, the files on disk, the address stamps and the request counts. Waits run frames until the
 * view changes or the download handle stops running.
 */
#include "content/ImageLoader.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "content/ContentTestSupport.h"
#include "content/ImageDownloader.h"
#include "engine/core/Log.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/storage/File.h"
#include "foundation/AssetCacheTimeStore.h"
#include "foundation/GameClock.h"
#include "foundation/ServiceLocator.h"

namespace starcue {
namespace {

using Fault = testing::ContentServer::Fault;

class ImagesTest : public testing::ContentTest {
protected:
    void SetUp() override {
        ContentTest::SetUp();
        LoadScene("Home");
        const char* source = std::getenv("STARCUE_SOURCE_DIR");
        // A failed assertion in SetUp makes gtest skip the test body, so the variable must be set
        // for these tests to run.
        ASSERT_NE(source, nullptr);
        picture = *engine::File::ReadText(std::filesystem::path(source) / "resources" / "chars" / "bf.png");
        engine::File::WriteText(server.File("/images/banner.png"), picture);
        engine::File::WriteText(server.File("/images/data.json"), R"({"a": 1})");
        address = server.Url("/images/banner.png");
        view = engine::GameObject::Create("banner")->AddComponent<engine::RawImage>();
        // The loader sits on the view's own object, so hiding it shows up as that object becoming
        // inactive.
        loader = view->gameObject()->AddComponent<ImageLoader>();
        loader->rawImage = view;
    }

    static IAssetCacheTimeStore& Stamps() { return ServiceLocator::Instance().GetAssetCacheTimeStore(); }
    std::string CacheFile() const { return (Data() / "Cached" / "Banners" / "banner.png").string(); }
    testing::ContentServer server;
    std::string picture, address;
    engine::RawImage* view = nullptr;
    ImageLoader* loader = nullptr;
};

TEST_F(ImagesTest, TheCacheSwitchDecidesWhetherAFreshCacheFileIsShownWithoutARequest) {
    struct Case {
        int cacheSwitch;
        int stampHoursAgo;  // -1: no stamp
        bool fetched;
    };
    // Stamps of 47 and 49 hours lie on either side of the age limit: the first is shown from the
    // file, the second is fetched. With the cache off, a stamp one hour old does not help, and an
    // address without a stamp counts as expired.
    const Case cases[] = {{0, 1, true}, {1, 47, false}, {1, 49, true}, {2, -1, true}};
    for (const Case& c : cases) {
        engine::File::WriteText(CacheFile(), picture);
        if (c.stampHoursAgo >= 0) Stamps().SetCachedTime(GameClock::UtcNow() - std::chrono::hours(c.stampHoursAgo), address);
        else engine::KeyValueStore::Default().DeleteAll();
        // Cleared so the wait below ends only when this round sets a texture.
        view->texture = nullptr;
        const int before = server.Requests("/images/banner.png");
        loader->LoadFromUrl(address, CacheFile(), c.cacheSwitch);
        ASSERT_TRUE(RunUntil([&] { return view->texture != nullptr; })) << c.cacheSwitch << "/" << c.stampHoursAgo;
        EXPECT_EQ(server.Requests("/images/banner.png") - before, c.fetched ? 1 : 0) << c.cacheSwitch << "/" << c.stampHoursAgo;
        EXPECT_TRUE(view->gameObject()->activeSelf());
        if (c.fetched) {
            EXPECT_FALSE(Stamps().IsExpired(address)) << "a download stamps the address";
        }
    }
}

TEST_F(ImagesTest, AFailedPictureHidesTheViewAndNothingIsSavedOrStamped) {
    for (Fault fault : {Fault::NotFound, Fault::ServerError, Fault::NotAZip, Fault::EmptyBody}) {
        // Without older stamps, an address that is not expired afterwards could only have been
        // stamped by this round.
        engine::KeyValueStore::Default().DeleteAll();
        server.SetFault("/images/banner.png", fault);
        // The previous round hid the object; it has to be active again for the routine to run and
        // for hiding to be noticed.
        view->gameObject()->SetActive(true);
        view->texture = nullptr;
        const int before = server.Requests("/images/banner.png");
        loader->LoadFromUrl(address, CacheFile(), 1);
        ASSERT_TRUE(RunUntil([&] { return !view->gameObject()->activeSelf(); })) << static_cast<int>(fault);
        EXPECT_EQ(server.Requests("/images/banner.png") - before, 1);
        EXPECT_EQ(view->texture, nullptr);
        EXPECT_FALSE(engine::File::Exists(CacheFile())) << static_cast<int>(fault);
        EXPECT_TRUE(Stamps().IsExpired(address)) << static_cast<int>(fault);
    }
    view->gameObject()->SetActive(true);
    loader->LoadFromUrl("", CacheFile(), 1);
    // No frames run before this check, because an empty address hides the view without starting a
    // routine.
    EXPECT_FALSE(view->gameObject()->activeSelf()) << "no address: hidden at once";
}

TEST_F(ImagesTest, DataFilesReadBackAsSpritesOnlyWhenTheyHoldAPicture) {
    engine::LogCapture log;
    EXPECT_EQ(ImageDownloader::loadSprite("missing.png"), nullptr);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
    log.Clear();
    // An empty file is a quiet miss, unlike the missing one above, which logs one error.
    ASSERT_TRUE(ImageDownloader::writeText("empty.png", ""));
    EXPECT_EQ(ImageDownloader::loadSprite("empty.png"), nullptr);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
    ASSERT_TRUE(ImageDownloader::writeText("/bf.png", picture));
    auto sprite = ImageDownloader::loadSprite("bf.png");
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->pivot(), engine::Vector2(0.5f, 0.5f));
    EXPECT_TRUE(ImageDownloader::loadImage(view, "/bf.png"));
    EXPECT_FALSE(ImageDownloader::loadImage(view, "/empty.png"));
    EXPECT_FALSE(ImageDownloader::writeText("../outside.txt", "x"));
}

TEST_F(ImagesTest, DownloadsKeepOnlyWhatTheirKindAllowsAndCallBackOnlyOnSuccess) {
    struct Case {
        const char* path;
        const char* kind;
        Fault fault;
        bool kept;
    };
    const Case cases[] = {{"/images/data.json", "json", Fault::None, true},
                          {"/images/banner.png", "image", Fault::None, true},
                          {"/images/data.json", "image", Fault::None, false},  // not a picture
                          {"/images/banner.png", "image", Fault::ServerError, false},
                          {"/images/banner.png", "other", Fault::None, false}};
    // Gives each case its own file name, so a file kept by one case cannot pass for the next.
    int n = 0;
    for (const Case& c : cases) {
        const std::string name = "downloaded" + std::to_string(n++);
        server.SetFault(c.path, c.fault);
        int calls = 0;
        // Adds 100 for a call with false, so such a call cannot be mistaken for success or for
        // silence.
        auto running = ImageDownloader::download(server.Url(c.path), name, c.kind, [&](bool ok) { calls += ok ? 1 : 100; });
        // Waits for the routine and not for the callback, since a failed download never calls
        // back.
        ASSERT_TRUE(RunUntil([&] { return !running.IsRunning(); }));
        EXPECT_EQ(calls, c.kept ? 1 : 0) << c.path << " " << c.kind;
        EXPECT_EQ(ImageDownloader::isFileExist(name), c.kept) << c.path << " " << c.kind;
        server.SetFault(c.path, Fault::None);
    }
    // Without a callback an existing file is kept as it is.
    ImageDownloader::writeText("kept.json", "old");
    const int before = server.Requests("/images/data.json");
    auto running = ImageDownloader::download(server.Url("/images/data.json"), "kept.json", "json");
    ASSERT_TRUE(RunUntil([&] { return !running.IsRunning(); }));
    // The request is still made: the existing file is noticed only after the response.
    EXPECT_EQ(server.Requests("/images/data.json"), before + 1);
    EXPECT_EQ(ImageDownloader::loadText("kept.json"), "old");
}

}  // namespace
}  // namespace starcue
