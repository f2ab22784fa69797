/*
 * Drives the bundle registry with scene changes and small bundle files and checks which bundles
 * stay open and which entries remain. A table of step lists covers release by scene; two further
 * tests cover reopening, the matching of scene names and a file that does not open. Open bundles
 * and entries are counted apart, because an entry can outlive its closed bundle until the next
 * scene unload.
 */
#include "content/AssetBundleCenter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "content/ContentTestSupport.h"
#include "engine/core/Log.h"

namespace starcue {
namespace {

class AssetBundleCenterTest : public testing::ContentTest {
protected:
    // The same name gives the same path, and the path is the registry's key, so a second call
    // still leads to the entry already there.
    std::string File(const std::string& name) {
        return WriteStageBundle(Data() / "bundles" / name, {name}).string();
    }
    std::set<std::string> OpenBundles() const {
        std::set<std::string> open;
        for (const auto& entry : AssetBundleCenter::Instance()->Entries()) {
            if (entry->IsAlive()) open.insert(entry->Bundle->name);
        }
        return open;
    }
};

TEST_F(AssetBundleCenterTest, BundlesAreReleasedWithTheSceneThatLoadedAgainAfterTheirFirstRequest) {
    // Steps: a scene name loads that scene; "+x" asks for bundle x, "+!x" asks for it as
    // persistent, "-x" unloads x directly as a user of it would.
    struct Case {
        std::vector<std::string> steps;
        std::set<std::string> open;
        size_t entries;
    };
    // Third row traced: a belongs to Home and b to Game. Going back to Home unloads Game while b
    // has no load mark, so b stays; it also marks a. The last step unloads Home and releases a
    // alone.
    const Case cases[] = {
        {{"Home", "+a", "Game"}, {"a"}, 1},                  // Home had loaded before the request
        {{"Home", "+a", "Game", "Home", "Game"}, {}, 0},     // Home loaded again, then unloaded
        {{"Home", "+a", "Game", "+b", "Home", "Game"}, {"b"}, 1},
        {{"Home", "+!a", "Game", "Home", "Game"}, {"a"}, 1},  // persistent
        {{"Home", "+a", "Game", "home", "Game"}, {"a"}, 1},   // the load mark needs the exact name
        {{"Home", "+a", "-a", "Game"}, {}, 0},               // unloaded by a user: dropped at a scene unload
        {{"Home", "+a", "-a", "+a", "Game", "Home", "Game"}, {}, 0},  // reopened in the same entry
    };
    for (const Case& c : cases) {
        // A restart per case keeps entries and scene history from reaching the next one.
        engine::Engine::Shutdown();
        engine::Engine::Init(std::make_shared<engine::ManualClock>());
        std::string trail;
        for (const std::string& step : c.steps) {
            trail += step + " ";
            if (step[0] == '+') {
                const bool persistent = step[1] == '!';
                const std::string name = step.substr(persistent ? 2 : 1);
                ASSERT_TRUE(AssetBundleCenter::Instance()->LoadLocalAssetBundle(File(name), persistent)) << trail;
            } else if (step[0] == '-') {
                // The request gives back the bundle already open, so this closes the registry's
                // own bundle while its entry stays in the list.
                AssetBundleCenter::Instance()->LoadLocalAssetBundle(File(step.substr(1)), false)->Unload(true);
            } else {
                LoadScene(step);
            }
        }
        EXPECT_EQ(OpenBundles(), c.open) << trail;
        EXPECT_EQ(AssetBundleCenter::Instance()->Entries().size(), c.entries) << trail;
    }
}

TEST_F(AssetBundleCenterTest, AFileIsOpenedOnceAndReopenedIntoItsEntryAfterAnUnload) {
    LoadScene("Home");
    AssetBundleCenter* center = AssetBundleCenter::Instance();
    const std::string path = File("song");
    engine::Bundle* first = center->LoadLocalAssetBundle(path, false);
    engine::Ref<engine::GameObject> stage = first->Load<engine::GameObject>("song");
    EXPECT_EQ(center->LoadLocalAssetBundle(path, false), first);

    first->Unload(true);
    EXPECT_FALSE(stage) << "what was loaded from it is gone with it";
    // Loading Game unloads Home, and that pass drops entries with closed bundles whatever their
    // scene.
    LoadScene("Game");  // entries of bundles unloaded meanwhile are dropped; this one is not (Game now active)
    engine::Bundle* again = center->LoadLocalAssetBundle(path, false);
    ASSERT_NE(again, nullptr);
    ASSERT_EQ(center->Entries().size(), 1u);
    EXPECT_EQ(center->Entries()[0]->SceneName, "Game") << "a dropped entry is made anew";
    again->Unload(false);
    engine::Bundle* reopened = center->LoadLocalAssetBundle(path, false);
    // Compared with the entry's bundle and not with `again`, whose object was replaced on
    // reopening.
    EXPECT_EQ(reopened, center->Entries()[0]->Bundle.get());
    EXPECT_TRUE(reopened->IsOpen());
    EXPECT_EQ(center->Entries()[0]->SceneName, "Game") << "a kept entry keeps its scene";
}

TEST_F(AssetBundleCenterTest, UnloadMatchesTheSceneNameIgnoringCaseAndMissingFilesMakeNoEntry) {
    LoadScene("Home");
    AssetBundleCenter* center = AssetBundleCenter::Instance();
    ASSERT_TRUE(center->LoadLocalAssetBundle(File("a"), false));
    // The handlers are called directly to control the spelling: the load mark needs "Home"
    // exactly, while the unload also accepts "HOME".
    center->OnSceneLoaded("Home");
    center->OnSceneUnloaded("HOME");
    EXPECT_TRUE(OpenBundles().empty());

    engine::LogCapture log;
    EXPECT_EQ(center->LoadLocalAssetBundle((Data() / "bundles" / "missing").string(), false), nullptr);
    // The release above emptied the list, so an entry made for the missing file would show here.
    EXPECT_TRUE(center->Entries().empty());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "cannot open bundle"));
}

}  // namespace
}  // namespace starcue
