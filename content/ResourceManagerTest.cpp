/*
 * Checks how a character record arrives from a remote bundle or its cache, and how the three
 * collections are merged. A content server offers a bundle with one record whose assetUrl holds a
 * marker text. Delivered steps a load routine to its end and returns that text, so an empty string
 * means that no record arrived, and the server's request count tells cache hits from downloads.
 */
#include "content/ResourceManager.h"

#include <gtest/gtest.h>

#include "content/ContentTestSupport.h"
#include "engine/json/JsonUtility.h"
#include "engine/storage/AssetLoaders.h"
#include "foundation/AssetCacheTimeStore.h"
#include "foundation/GameClock.h"
#include "foundation/GameConfig.h"
#include "foundation/ObjectLoader.h"
#include "foundation/ServiceLocator.h"

namespace starcue {
namespace {

class ResourceManagerTest : public testing::ContentTest {
protected:
    void SetUp() override {
        ContentTest::SetUp();
        LoadScene("Home");
        // The record as a data asset of its bundle.
        engine::AssetLoaders::Register<ResourceManager>({".asset"}, [](const engine::AssetData& d) {
            auto record = std::make_unique<ResourceManager>();
            engine::JsonUtility::FromJsonOverwrite(d.text(), *record);
            return record;
        });
        engine::BundleWriter::Write(server.File("/characters/resourceManager.bundle"),
                                    {{"Data/ResourceManager.asset", R"({"assetUrl": "from the server"})"}});
    }
    void TearDown() override {
        // The address is static and would otherwise carry over into the next test.
        GameConfig::CHARACTER_CLOUD_URL = "";
        ContentTest::TearDown();
    }

    // Steps the routine to its end; the record it delivered, if any.
    std::string Delivered(engine::Routine routine, int* values = nullptr) {
        std::string got;
        // The wrapper reads Current before TakeCurrent hands the value over, so whatever the
        // loader yields still reaches the code that runs the routine.
        auto watch = [&](engine::Routine r) -> engine::Routine {
            while (r.MoveNext()) {
                if (r.Current().IsValue() && values) ++*values;
                if (const auto* done = r.Current().As<LoadedObjectResult>()) {
                    // A failed load brings no LoadedObjectResult, so the text stays empty.
                    if (auto* record = dynamic_cast<ResourceManager*>(done->LoadedObject.get())) got = record->assetUrl;
                }
                co_yield r.TakeCurrent();
            }
        };
        EXPECT_TRUE(RunToEnd(watch(std::move(routine))));
        return got;
    }

    testing::ContentServer server;
};

TEST_F(ResourceManagerTest, WithoutAnAddressNothingIsAskedOrYielded) {
    // One counter runs through both calls, so a single value from either would show.
    int values = 0;
    EXPECT_EQ(Delivered(ResourceManager::LoadCharactersFromCache(), &values), "");
    EXPECT_EQ(Delivered(ResourceManager::DownloadCharacters(nullptr), &values), "");
    EXPECT_EQ(values, 0);
    EXPECT_EQ(server.Requests("/characters/resourceManager.bundle"), 0);
}

TEST_F(ResourceManagerTest, TheDownloadedRecordLoadsLaterFromTheCacheWhateverItsAge) {
    GameConfig::CHARACTER_CLOUD_URL = server.Url("/characters/resourceManager.bundle");
    // The server already has the bundle, so an empty result shows that cache mode does not fetch
    // it.
    EXPECT_EQ(Delivered(ResourceManager::LoadCharactersFromCache()), "") << "nothing cached yet";
    EXPECT_EQ(Delivered(ResourceManager::DownloadCharacters(nullptr)), "from the server");
    // Backdates the cached copy by 100 hours; cache mode has to accept it all the same.
    ServiceLocator::Instance().GetAssetCacheTimeStore().SetCachedTime(GameClock::UtcNow() - std::chrono::hours(100),
                                                                     GameConfig::CHARACTER_CLOUD_URL);
    EXPECT_EQ(Delivered(ResourceManager::LoadCharactersFromCache()), "from the server");
    // The one request is the download; neither cache load adds to it.
    EXPECT_EQ(server.Requests("/characters/resourceManager.bundle"), 1);
}

TEST_F(ResourceManagerTest, SelectedCharactersListEachIdOnceExceptDuplicatePlayers) {
    // Owns the characters for the length of the test, while the collections only refer to them.
    // Growing this vector moves the pointers but not the records, so earlier refs stay valid.
    std::vector<std::unique_ptr<CharacterResource>> records;
    auto make = [&](const char* id) {
        records.push_back(std::make_unique<CharacterResource>());
        records.back()->id = id;
        return engine::Ref<CharacterResource>(records.back().get());
    };
    CharacterResourceCollection players, partners, opponents;
    players.characterResources = {make("bf"), make("bf"), make("pico")};
    partners.characterResources = {make("gf"), make("dad")};
    opponents.characterResources = {make("dad"), make("pico"), make("mom")};
    ResourceManager manager;
    manager.boyfriends = &players;
    manager.girlfriends = &partners;
    manager.opponents = &opponents;
    std::vector<std::string> ids;
    for (const auto& r : manager.SelectedCharacters()) ids.push_back(r->Id());
    // Both "bf" players stay because players are not filtered. The opponents' "dad" is dropped
    // against the partner and their "pico" against the player, which leaves "mom".
    EXPECT_EQ(ids, (std::vector<std::string>{"bf", "bf", "pico", "gf", "dad", "mom"}));
    EXPECT_EQ(manager.FindById("dad"), partners.characterResources[1].get()) << "the partner copy comes first";
    EXPECT_EQ(manager.FindById("nobody"), nullptr);
}

}  // namespace
}  // namespace starcue
