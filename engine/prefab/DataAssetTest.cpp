/*
 * Checks that JSON data asset files load into typed records, from packaged resources and from a
 * downloaded bundle. The fixture registers the record types and writes a few small files that name
 * each other by resource path; the tests then load the collection and walk from shelf to skin to
 * icon. The last test covers files that give no record and a field that is skipped on its own.
 * Registration and the resource root have to be in place before a load, so both happen in SetUp.
 */
#include "engine/prefab/DataAsset.h"

#include <gtest/gtest.h>

#include <thread>

#include "engine/core/Log.h"
#include "engine/core/TestSupport.h"
#include "engine/prefab/Prefab.h"
#include "engine/storage/Bundle.h"
#include "engine/storage/BundleTestSupport.h"
#include "engine/storage/File.h"
#include "engine/storage/Resources.h"
#include "engine/storage/TemporaryFolder.h"
#include "engine/storage/TextAsset.h"

namespace engine {
namespace {

// A cosmetic item: an icon, a template, and a price for the premium kind.
class Skin : public DataAsset {
    ENGINE_DATA_ASSET(Skin)

public:
    std::string id;
    Ref<TextAsset> icon;
    Ref<GameObject> look;
    bool canUnlockByAds = true;
    // The names given here are the keys looked for under "fields" in the file, so renaming one
    // breaks existing files.
    void Reflect(Reflector& r) override {
        r.Field("id", id);
        r.Field("icon", icon);
        r.Field("look", look);
        r.Field("canUnlockByAds", canUnlockByAds);
    }
};

class PremiumSkin final : public Skin {
    ENGINE_DATA_ASSET(PremiumSkin)

public:
    int price = 0;
    void Reflect(Reflector& r) override {
        // The base fields go through the same reflector, so a PremiumSkin file lists id, icon and
        // look beside price in one flat "fields" object.
        Skin::Reflect(r);
        r.Field("price", price);
    }
};

// Not a data asset itself: a shelf has no type name in the file and is read in place as an element
// of the shelves list.
struct Shelf {
    std::string title;
    std::vector<Ref<Skin>> skins;
    void Reflect(Reflector& r) {
        r.Field("title", title);
        r.Field("skins", skins);
    }
};

class SkinCollection final : public DataAsset {
    ENGINE_DATA_ASSET(SkinCollection)

public:
    std::vector<Shelf> shelves;
    void Reflect(Reflector& r) override { r.Field("shelves", shelves); }
};

// Used both as a packaged file and inside the bundle, so the same two paths can lead to different
// records depending on where the collection came from.
constexpr const char* kCollection = R"({"type": "SkinCollection", "fields": {"shelves": [
    {"title": "Stars", "skins": [{"resource": "skins/star"}, {"resource": "skins/moon"}]}]}})";

class DataAssetTest : public testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        DataAssets::Register<Skin>();
        DataAssets::Register<PremiumSkin>();
        DataAssets::Register<SkinCollection>();
        Prefab::RegisterAssetKind();
        File::WriteText(root / "skins" / "all.asset", kCollection);
        // Leaves out canUnlockByAds, while the moon record below leaves out icon and look, so the
        // set also exercises absent fields.
        File::WriteText(root / "skins" / "star.asset", R"({"type": "PremiumSkin", "fields": {
            "id": "star", "icon": {"resource": "icons/star"}, "look": {"resource": "looks/star"}, "price": 300}})");
        File::WriteText(root / "skins" / "moon.asset", R"({"type": "Skin", "fields": {"id": "moon", "canUnlockByAds": false}})");
        File::WriteText(root / "icons" / "star.txt", "packaged star");
        File::WriteText(root / "looks" / "star.json", R"({"root": {"name": "Star look"}})");
        Resources::SetRoot(root.path());
    }
    void TearDown() override {
        // Assets loaded by one test are dropped here, so the next test, which writes the same
        // paths under a new folder, does not meet them.
        Resources::UnloadAll();
        Resources::SetRoot({});
        EngineTest::TearDown();
    }
    TemporaryFolder root, downloads;
};

TEST_F(DataAssetTest, ACollectionFileHoldsRecordsThatNameOtherAssets) {
    // Both ways of loading must give the same graph, so one set of checks runs over each.
    for (bool later : {false, true}) {
        Ref<SkinCollection> all;
        if (later) {
            auto request = Resources::LoadAsync<SkinCollection>("skins/all");
            // Frames are run by hand because nothing else drives the engine in a test, and the
            // yield gives a worker time. The bound turns a load that never finishes into a failed
            // check instead of a hang.
            for (int i = 0; i < 1'000'000 && !request.isDone(); ++i) {
                std::this_thread::yield();
                Engine::RunFrame();
            }
            all = request.result();
        } else {
            all = Resources::Load<SkinCollection>("skins/all");
        }
        ASSERT_TRUE(all) << (later ? "asynchronous" : "synchronous");
        ASSERT_EQ(all->shelves.size(), 1u);
        const auto& skins = all->shelves[0].skins;
        ASSERT_EQ(skins.size(), 2u);
        // The list holds Ref<Skin>, so the cast is what shows that the concrete type was taken
        // from the file and not from the field.
        auto* star = dynamic_cast<PremiumSkin*>(skins[0].get());
        ASSERT_NE(star, nullptr) << "the record loads as the type its file names";
        EXPECT_EQ(star->price, 300);
        ASSERT_TRUE(star->icon);
        EXPECT_EQ(star->icon->text(), "packaged star");
        ASSERT_TRUE(star->look);
        EXPECT_EQ(star->look->name, "Star look");
        EXPECT_FALSE(skins[1]->canUnlockByAds);
        EXPECT_FALSE(skins[1]->icon) << "absent fields keep their defaults";
    }
    // TypeName reports the concrete type even though the load asked only for DataAsset.
    EXPECT_EQ(Resources::Load<DataAsset>("skins/moon")->TypeName(), std::string("Skin")) << "any data asset by its base";
}

TEST_F(DataAssetTest, ABundleCollectionTakesItsOwnRecordsFirst) {
    // The pack brings its own star and star icon but no moon, so one collection covers both the
    // bundle's records and the fallback.
    testing::MakeZip(downloads / "pack.zip",
                     {{"skins/all.asset", kCollection},
                      {"skins/star.asset", R"({"type": "PremiumSkin", "fields": {"id": "star", "price": 50,
                           "icon": {"resource": "icons/star"}}})"},
                      {"icons/star.txt", "downloaded star"}});
    auto bundle = Bundle::Open(downloads / "pack.zip");
    ASSERT_TRUE(bundle);
    Ref<SkinCollection> all = bundle->Load<SkinCollection>("skins/all");
    ASSERT_TRUE(all);
    const auto& skins = all->shelves[0].skins;
    ASSERT_EQ(skins.size(), 2u);
    auto* star = dynamic_cast<PremiumSkin*>(skins[0].get());
    ASSERT_NE(star, nullptr);
    // The packaged star costs 300 and the bundled one 50, so the price tells which file was read;
    // the icon text does the same one reference deeper.
    EXPECT_EQ(star->price, 50);
    EXPECT_EQ(star->icon->text(), "downloaded star");
    ASSERT_TRUE(skins[1]) << "the bundle has no moon; the packaged one stands in";
    EXPECT_EQ(skins[1]->id, "moon");
}

TEST_F(DataAssetTest, FilesThatAreNotRecordsOfTheTypeAskedForGiveNone) {
    struct Case { const char* text; const char* logged; };
    // In order: text that does not parse, an object without a type, a type nobody registered, and
    // a registered type that is not a Skin.
    const Case cases[] = {
        {"{not json", "not valid JSON"},
        {R"({"fields": {}})", "needs an object with a \"type\""},
        {R"({"type": "Dragon", "fields": {}})", "unknown data asset type Dragon"},
        {R"({"type": "SkinCollection", "fields": {}})", "not of the type asked for"},
    };
    for (const auto& c : cases) {
        File::WriteText(root / "skins" / "odd.asset", c.text);
        // Every case reuses one path, so loaded state is cleared before the new text is asked for.
        Resources::UnloadAll();
        // A fresh capture for each case keeps an earlier message from satisfying a later check.
        LogCapture log;
        EXPECT_FALSE(Resources::Load<Skin>("skins/odd")) << c.text;
        EXPECT_TRUE(log.Contains(LogLevel::Error, c.logged)) << c.text;
    }
    LogCapture log;
    // The id is a number where a string is expected: it is reported as Skin.id, and canUnlockByAds
    // after it is still applied.
    auto skin = DataAssets::FromJson(R"({"type": "Skin", "fields": {"id": 7, "canUnlockByAds": false}})", "typed");
    ASSERT_TRUE(skin) << "a field of the wrong kind does not spoil the rest";
    EXPECT_FALSE(static_cast<Skin&>(*skin).canUnlockByAds);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Skin.id"));
}

}  // namespace
}  // namespace engine
