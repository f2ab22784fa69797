/*
 * Tests the bundle client mostly through the loaders that use it, RemoteBundleLoader and
 * CloudAssetLoader, against a local content server that can be told to fail. The fixture serves
 * one bundle and runs each load as an engine routine until it ends. Tests set the age of the cache
 * by rewriting its stamp, then compare callbacks, yielded results, cached bytes and the server's
 * request count. That count shows whether a load came from the cache or the network.
 */
#include "content/AssetBundleClient.h"

#include <gtest/gtest.h>

#include "content/ContentTestSupport.h"
#include "content/ContentWebClient.h"
#include "engine/core/Log.h"
#include "foundation/AssetCacheTimeStore.h"
#include "foundation/CloudAssetLoader.h"
#include "foundation/GameClock.h"
#include "foundation/RemoteBundleLoader.h"
#include "foundation/ServiceLocator.h"
#include "songs/ContentId.h"

namespace starcue {
namespace {

using Fault = testing::ContentServer::Fault;

// Gives each test a scene, a server with one bundle at kPath, and the full address of that bundle
// in `url`.
class AssetBundleClientTest : public testing::ContentTest {
protected:
    void SetUp() override {
        ContentTest::SetUp();
        LoadScene("Home");
        WriteStageBundle(server.File(kPath), {"Prefabs/ComboTextResourceCollection"});
        url = server.Url(kPath);
        // Lets a server that answers too late fail a download after half a second.
        ContentWebClient::timeoutSeconds = 0.5;
    }

    // Ages the cache by moving the stamp back while the clock stays as it is.
    static void Stamp(const std::string& address, int hoursAgo) {
        ServiceLocator::Instance().GetAssetCacheTimeStore().SetCachedTime(GameClock::UtcNow() - std::chrono::hours(hoursAgo),
                                                                         address);
    }

    // Callback calls (succeeded, failed) and yielded results (loadedResults, failedResults) are
    // counted apart, so a test can see that an outcome is reported once in each way.
    struct Outcome {
        int succeeded = 0, failed = 0, loadedResults = 0, failedResults = 0;
        std::string loadedName;
    };
    // Runs the loader's typed load to its end the way the engine runs a routine.
    Outcome Load(RemoteBundleLoader& loader) {
        Outcome o;
        Drive(loader.LoadAs<engine::GameObject>([&](engine::GameObject* g) { ++o.succeeded, o.loadedName = g ? g->name : ""; },
                                                [&] { ++o.failed; }),
              o);
        return o;
    }
    // Blocks until the routine has ended. The counts are added to `o` without a reset, so several
    // runs can share one Outcome.
    void Drive(engine::Routine routine, Outcome& o) {
        bool done = false;
        auto* host = engine::GameObject::Create("host")->AddComponent<engine::testing::Recorder>();
        // Has no captures: a coroutine keeps its parameters in its own frame, but not the captures
        // of the lambda that made it.
        auto run = [](engine::Routine load, Outcome& out, bool& finished) -> engine::Routine {
            while (load.MoveNext()) {
                // The result is inspected before TakeCurrent hands it on to the engine.
                if (load.Current().As<LoadedObjectResult>()) ++out.loadedResults;
                if (load.Current().As<LoadFailedResult>()) ++out.failedResults;
                co_yield load.TakeCurrent();
            }
            finished = true;
        };
        host->StartCoroutine(run(std::move(routine), o, done));
        EXPECT_TRUE(RunUntil([&] { return done; }));
    }

    static constexpr const char* kPath = "/cosmetics/combotexts.bundle";
    testing::ContentServer server;
    std::string url;
};

TEST_F(AssetBundleClientTest, ADownloadIsCachedUnderItsWholeAddressThenServedFromTheCache) {
    const std::string path = AssetBundleClient::GetCachePath(url);
    EXPECT_EQ(path.rfind((Data() / "Cached" / "Bundles").string() + "/127_0_0_1_", 0), 0u) << path;

    // The last two arguments choose whether an expired cache is accepted and whether the loader
    // may download. The asset is found by part of its name in either case, as the "COMBOTEXT" load
    // below also shows.
    RemoteBundleLoader loader(url, "combotextresourcecollection", false, true);
    Outcome first = Load(loader);
    EXPECT_EQ(first.succeeded, 1);
    EXPECT_EQ(first.loadedResults, 1);
    EXPECT_EQ(first.loadedName, "Prefabs/ComboTextResourceCollection");
    EXPECT_TRUE(engine::File::Exists(path));
    EXPECT_FALSE(ServiceLocator::Instance().GetAssetCacheTimeStore().IsExpired(url));
    EXPECT_TRUE(loader.IsDownloaded());
    ASSERT_NE(loader.Bundle(), nullptr);
    EXPECT_FALSE(loader.Bundle()->IsOpen()) << "the bundle closes once the load is over";

    RemoteBundleLoader again(url, "COMBOTEXT", false, true);
    EXPECT_EQ(Load(again).succeeded, 1);
    EXPECT_EQ(server.Requests(kPath), 1) << "a fresh cache sends no request";
}

TEST_F(AssetBundleClientTest, TwoHostsWithTheSamePathNeverShareACacheFile) {
    const std::string a = AssetBundleClient::GetCachePath("https://one.example/c/b.bundle");
    const std::string b = AssetBundleClient::GetCachePath("https://two.example/c/b.bundle");
    EXPECT_NE(a, b);
    // Dots, slashes and percent signs all turn into underscores, so the first address reads
    // "x_example_etc_passwd" and the second "x_example_2e_2e_a_b_c", both plain names inside the
    // cache folder.
    for (const char* address : {"https://x.example/../../etc/passwd", "https://x.example/%2e%2e/a?b=/../c"}) {
        const std::string path = AssetBundleClient::GetCachePath(address);
        EXPECT_TRUE(ContentId::IsInside(path, Data() / "Cached" / "Bundles")) << address << " -> " << path;
    }
    EXPECT_EQ(AssetBundleClient::GetCachePath("ftp://x.example/a"), "");
    EXPECT_EQ(AssetBundleClient::GetCachePath("http://cdn.example/a"), "") << "plain http only from the loopback";
}

TEST_F(AssetBundleClientTest, TheCacheAloneLoadsOrFailsByItsAgeAndTheExpiryChoice) {
    // Fills the cache first; this is the single request counted at the end.
    RemoteBundleLoader download(url, "combotext", false, true);
    ASSERT_EQ(Load(download).succeeded, 1);
    struct Case {
        int hoursAgo;
        bool ignoreExpired;
        bool loads;
    };
    // The age limit lies between 47 and 49 hours. The last row has the same age as the one before
    // it and loads only because expiry is ignored.
    const Case cases[] = {{47, false, true}, {49, false, false}, {49, true, true}};
    for (const Case& c : cases) {
        Stamp(url, c.hoursAgo);
        RemoteBundleLoader fromCache(url, "combotext", c.ignoreExpired, false);
        Outcome o = Load(fromCache);
        EXPECT_EQ(o.succeeded, c.loads ? 1 : 0) << c.hoursAgo << "h, ignore " << c.ignoreExpired;
        EXPECT_EQ(o.failed, c.loads ? 0 : 1) << c.hoursAgo << "h, ignore " << c.ignoreExpired;
        EXPECT_EQ(o.failedResults, c.loads ? 0 : 1);
    }
    EXPECT_EQ(server.Requests(kPath), 1) << "cache loads never fetch";
}

TEST_F(AssetBundleClientTest, AFailedDownloadFailsOnceAndLeavesTheCachedFileAsItWas) {
    RemoteBundleLoader first(url, "combotext", false, true);
    ASSERT_EQ(Load(first).succeeded, 1);
    const std::string path = AssetBundleClient::GetCachePath(url);
    // Kept to prove that no kind of failed download touches the file already cached.
    const auto goodBytes = engine::File::ReadText(path);

    // The faults reach different checks: an error from the request, an empty body, and content
    // that is refused when it is saved as a bundle.
    for (Fault fault : {Fault::NotFound, Fault::ServerError, Fault::EmptyBody, Fault::Slow, Fault::Truncated, Fault::NotAZip}) {
        Stamp(url, 49);  // expired, so the loader downloads again
        server.SetFault(kPath, fault);
        engine::LogCapture log;
        RemoteBundleLoader loader(url, "combotext", false, true);
        Outcome o = Load(loader);
        EXPECT_EQ(o.succeeded, 0) << static_cast<int>(fault);
        EXPECT_EQ(o.failed, 1) << static_cast<int>(fault);
        EXPECT_EQ(o.failedResults, 1) << static_cast<int>(fault);
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Couldn't load pack combotext")) << static_cast<int>(fault);
        EXPECT_EQ(engine::File::ReadText(path), goodBytes) << static_cast<int>(fault);
        // The stamp stays at 49 hours, so a later load would try the server again.
        EXPECT_TRUE(ServiceLocator::Instance().GetAssetCacheTimeStore().IsExpired(url)) << "no new stamp";
    }
    EXPECT_FALSE(engine::File::Exists(path + ".download")) << "no partial file is left behind";
}

// Covers failures that come after the file has been obtained: a bundle that opens but lacks the
// asset, and a cache file that cannot be opened. Both must still reach the failure callback and
// yield one failed result.
TEST_F(AssetBundleClientTest, ABundleWithoutTheAssetAndACacheFileThatIsNoBundleFailWithTheCallback) {
    RemoteBundleLoader missingAsset(url, "healthbar", false, true);
    Outcome o = Load(missingAsset);
    EXPECT_EQ(o.failed, 1);
    EXPECT_EQ(o.failedResults, 1);

    engine::File::WriteText(AssetBundleClient::GetCachePath(url), "not a zip");
    // A stamp one hour old rules out age as the cause, leaving the content as the reason for the
    // failure.
    Stamp(url, 1);
    RemoteBundleLoader fromCache(url, "combotext", true, false);
    o = Load(fromCache);
    EXPECT_EQ(o.failed, 1);
    EXPECT_EQ(o.failedResults, 1);
}

TEST_F(AssetBundleClientTest, CachedStateAndDeletionFollowTheStampAndTheFile) {
    AssetBundleClient client;
    EXPECT_TRUE(client.DeleteCachedFile(""));
    EXPECT_FALSE(client.DeleteCachedFile(url)) << "no file yet";
    // Written directly, past the client, so the file exists while the address has no stamp.
    engine::File::WriteText(AssetBundleClient::GetCachePath(url), "x");
    EXPECT_FALSE(client.IsBundleCached(url, true)) << "a file without a stamp is expired";
    Stamp(url, 1);
    EXPECT_TRUE(client.IsBundleCached(url, true));
    EXPECT_FALSE(client.IsBundleCached(url, false));
    EXPECT_TRUE(client.DeleteCachedFile(url));
    EXPECT_FALSE(engine::File::Exists(AssetBundleClient::GetCachePath(url)));
    // The stamp from an hour ago is still there after the deletion; the missing file alone makes
    // this false.
    EXPECT_FALSE(client.IsBundleCached(url, true));
    // Text that is no download address has no cache path, so there is nothing to delete.
    EXPECT_FALSE(client.DeleteCachedFile("not an address"));
}

// Walks through a collection's usual course: cache loads that find nothing, a download that fills
// the cache, then a cache load that succeeds on a very old stamp.
TEST_F(AssetBundleClientTest, CloudCollectionsTakeTheCacheFirstAndTheServerLater) {
    std::string took;
    auto onLoaded = [&](engine::GameObject* g) { took = g ? g->name : ""; };
    Outcome o;
    Drive(CloudAssetLoader::LoadFromCache<engine::GameObject>(nullptr, "combotext", "", onLoaded, nullptr), o);
    Drive(CloudAssetLoader::LoadFromCache<engine::GameObject>(nullptr, "combotext", url, onLoaded, nullptr), o);
    EXPECT_EQ(o.loadedResults, 0) << "nothing is cached yet";
    EXPECT_EQ(server.Requests(kPath), 0) << "the cache load never fetches";

    Drive(CloudAssetLoader::DownloadFromServer<engine::GameObject>(nullptr, "combotext", url, onLoaded, nullptr), o);
    EXPECT_EQ(took, "Prefabs/ComboTextResourceCollection");
    // Cleared so that the name checked next can come only from the cache load.
    took.clear();
    Stamp(url, 500);
    Drive(CloudAssetLoader::LoadFromCache<engine::GameObject>(nullptr, "combotext", url, onLoaded, nullptr), o);
    EXPECT_EQ(took, "Prefabs/ComboTextResourceCollection") << "the cache load ignores the age";
    // One result from the download and one from the last cache load, since `o` is shared by all
    // the runs here.
    EXPECT_EQ(o.loadedResults, 2);
    EXPECT_EQ(server.Requests(kPath), 1);
}

}  // namespace
}  // namespace starcue
