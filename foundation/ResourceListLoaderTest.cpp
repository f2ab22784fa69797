/*
 * Checks the loader chain in both its forms, with loaders reading files written into the test
 * folder and with a fake that counts its runs. Callback loads run as coroutines on a host
 * component, so those tests advance engine frames before looking at the counts. Routine loads are
 * stepped by hand to their end and need no frames. The fixture sets up the shared resource root,
 * prefab and host, and puts the global settings back afterwards.
 */
#include "foundation/ResourceListLoader.h"

#include <gtest/gtest.h>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/prefab/Prefab.h"
#include "engine/storage/BundleWriter.h"
#include "engine/storage/File.h"
#include "engine/storage/Resources.h"
#include "foundation/AssetPackBundleLoader.h"
#include "foundation/FoundationTestSupport.h"
#include "foundation/GameConfig.h"
#include "foundation/ResourcesObjectLoader.h"
#include "foundation/StreamingBundleLoader.h"

namespace starcue {
namespace {

// Serves twice: as the component named in the test prefab, and as the host on which chains run
// their steps.
class LoaderTestSinger final : public engine::Component {
    ENGINE_COMPONENT(LoaderTestSinger)
};

// No prefab here carries this one, so a typed load for it finds the template but no component.
class LoaderTestEffect final : public engine::Component {
    ENGINE_COMPONENT(LoaderTestEffect)
};

// The root's name is what the tests compare with to tell that this prefab was loaded.
constexpr const char* kSingerPrefab = R"({"root": {"name": "bf", "components": [{"type": "LoaderTestSinger"}]}})";

// Counts how often it was run; fails or yields nothing, as told.
class CountingLoader final : public ObjectLoader {
public:
    // Silent ends without a callback and without a record, which is neither success nor failure to
    // the chain.
    enum class Outcome { Fail, Silent };
    CountingLoader(int& runs, Outcome outcome) : runs(runs), outcome(outcome) {}
    engine::Routine LoadTyped(LoadType, LoadedCallback, FailedCallback onFailed) override {
        ++runs;
        if (outcome == Outcome::Fail) {
            if (onFailed) onFailed();
            LoadFailedResult failed;
            co_yield failed;
        }
    }

private:
    // The count belongs to the test, because the chain takes ownership of the loader and gives no
    // access to it.
    int& runs;
    Outcome outcome;
};

// Every item a routine yields, stepped by hand to its end.
struct Yielded {
    // A record with a null object is kept as a null entry, so the size counts successes, not
    // objects.
    std::vector<engine::Object*> loaded;
    int failed = 0;
};
Yielded StepToEnd(engine::Routine routine) {
    Yielded y;
    // Items of other kinds are dropped without waiting for them, which suits loaders that finish
    // without frames passing.
    while (routine.MoveNext()) {
        if (const auto* done = routine.Current().As<LoadedObjectResult>()) y.loaded.push_back(done->LoadedObject.get());
        if (routine.Current().As<LoadFailedResult>()) ++y.failed;
    }
    return y;
}

class ResourceListLoaderTest : public testing::FoundationTest {
protected:
    void SetUp() override {
        FoundationTest::SetUp();
        // Both types are registered before a prefab naming one of them is loaded.
        engine::ComponentRegistry::Register<LoaderTestSinger>();
        engine::ComponentRegistry::Register<LoaderTestEffect>();
        engine::Prefab::RegisterAssetKind();
        engine::Resources::SetRoot(folder / "res");
        engine::File::WriteText(folder / "res" / "chars" / "bf.json", kSingerPrefab);
        host = engine::GameObject::Create("host")->AddComponent<LoaderTestSinger>();
    }
    void TearDown() override {
        // The switch is global and one test leaves it at 1, so it is reset for the tests that
        // follow.
        GameConfig::ENABLE_GOOGLE_ASSET_BUNDLE = 0;
        engine::Resources::UnloadAll();
        engine::Resources::SetRoot({});
        FoundationTest::TearDown();
    }

    // The cosmetics' chain: the asset pack first, then the packaged template.
    std::shared_ptr<ResourceListLoader> CosmeticChain(const std::string& id) {
        auto chain = ResourceListLoader::Create(host);
        chain->Add(std::make_unique<AssetPackBundleLoader>("packs/chars", id))
            .Add(std::make_unique<ResourcesObjectLoader>("chars/" + id));
        return chain;
    }

    struct Calls {
        int succeeded = 0, failed = 0;
        engine::Object* object = nullptr;
    };
    void LoadWithCallbacks(ResourceListLoader& chain, Calls& calls) {
        // Both lambdas refer to the caller's counts and are held by coroutines on the host, so
        // calls has to outlive the frames run below.
        chain.Load([&](engine::Object* o) { ++calls.succeeded, calls.object = o; }, [&] { ++calls.failed; });
        engine::Engine::RunFrames(3);
    }

    // Tests may destroy the object behind this raw pointer; the chain itself holds a tracked
    // reference.
    LoaderTestSinger* host = nullptr;
};

TEST_F(ResourceListLoaderTest, PackagedTemplateLoadsThroughTheCosmeticChainWhateverTheAssetPackSwitch) {
    // With either setting the packaged template has to be the one that answers, since no asset
    // pack is written for this test.
    for (int assetPackSwitch : {0, 1}) {
        GameConfig::ENABLE_GOOGLE_ASSET_BUNDLE = assetPackSwitch;
        Calls calls;
        // The temporary chain lives until the end of this statement, which includes the frames run
        // inside the call.
        LoadWithCallbacks(*CosmeticChain("bf"), calls);
        EXPECT_EQ(calls.succeeded, 1) << "switch " << assetPackSwitch;
        EXPECT_EQ(calls.failed, 0) << "switch " << assetPackSwitch;
        ASSERT_NE(calls.object, nullptr);
        EXPECT_EQ(calls.object->name, "bf");

        Yielded y = StepToEnd(CosmeticChain("bf")->LoadRoutine());
        EXPECT_EQ(y.failed, 0);
        ASSERT_EQ(y.loaded.size(), 1u) << "switch " << assetPackSwitch;
        // Compares pointers, not names: a second chain over the same path must hand back the very
        // same template object.
        EXPECT_EQ(y.loaded[0], calls.object);
    }
}

TEST_F(ResourceListLoaderTest, AMissingTemplateFailsOnceAfterEveryLoaderFailed) {
    engine::LogCapture log;
    Calls calls;
    LoadWithCallbacks(*CosmeticChain("nobody"), calls);
    EXPECT_EQ(calls.succeeded, 0);
    // One call for two failing loaders, because the first failure goes to the chain's own closure
    // and the caller's callback runs after the last.
    EXPECT_EQ(calls.failed, 1);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Couldn't not load object from chars/nobody"));

    Yielded y = StepToEnd(CosmeticChain("nobody")->LoadRoutine());
    EXPECT_TRUE(y.loaded.empty());
    EXPECT_EQ(y.failed, 1);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "LOAD OBJECT FAILED"));
}

TEST_F(ResourceListLoaderTest, AnEmptyChainFails) {
    Calls calls;
    LoadWithCallbacks(*ResourceListLoader::Create(host), calls);
    // The first step already finds index 0 past the end of an empty list and reports failure.
    EXPECT_EQ(calls.failed, 1);
    EXPECT_EQ(StepToEnd(ResourceListLoader::Create(host)->LoadRoutine()).failed, 1);
}

TEST_F(ResourceListLoaderTest, TypedLoadsHandOverTheComponentOrNone) {
    LoaderTestSinger* singer = nullptr;
    bool failed = false;
    auto chain = CosmeticChain("bf");
    // The form with callbacks starts at once on the host; the form without arguments, used further
    // down, returns a routine to step.
    chain->LoadAs<LoaderTestSinger>([&](LoaderTestSinger* s) { singer = s; }, [&] { failed = true; });
    engine::Engine::RunFrames(2);
    ASSERT_NE(singer, nullptr);
    EXPECT_EQ(singer->gameObject()->name, "bf");

    // A template without the component is still a success, with none.
    Yielded y = StepToEnd(CosmeticChain("bf")->LoadAs<LoaderTestEffect>());
    ASSERT_EQ(y.loaded.size(), 1u);
    // One record holding null: the template was found, so the load succeeded, though the component
    // asked for is not on it.
    EXPECT_EQ(y.loaded[0], nullptr);
    EXPECT_FALSE(failed);
}

TEST_F(ResourceListLoaderTest, LoadersAfterTheFirstSuccessNeverRun) {
    int runs = 0;
    auto chain = ResourceListLoader::Create(host);
    // The second loader would raise the count if it were started. One counter serves both forms
    // below, so zero at the end clears the two of them.
    chain->Add(std::make_unique<ResourcesObjectLoader>("chars/bf"))
        .Add(std::make_unique<CountingLoader>(runs, CountingLoader::Outcome::Fail));
    EXPECT_EQ(StepToEnd(chain->LoadRoutine()).loaded.size(), 1u);
    Calls calls;
    LoadWithCallbacks(*chain, calls);
    EXPECT_EQ(calls.succeeded, 1);
    EXPECT_EQ(runs, 0);
}

TEST_F(ResourceListLoaderTest, ALoaderThatEndsWithoutAResultStopsTheCallbackChainButNotTheRoutine) {
    int runs = 0;
    auto chain = ResourceListLoader::Create(host);
    chain->Add(std::make_unique<CountingLoader>(runs, CountingLoader::Outcome::Silent))
        .Add(std::make_unique<ResourcesObjectLoader>("chars/bf"));
    Calls calls;
    LoadWithCallbacks(*chain, calls);
    // The silent loader calls neither callback, so nothing starts the step for index 1. The
    // routine form does not depend on callbacks and simply moves on to the next loader in its
    // loop.
    EXPECT_EQ(calls.succeeded + calls.failed, 0);
    EXPECT_EQ(StepToEnd(chain->LoadRoutine()).loaded.size(), 1u);
}

TEST_F(ResourceListLoaderTest, ADestroyedHostEndsTheChainWithoutCallingBack) {
    auto chain = ResourceListLoader::Create(host);
    int runs = 0;
    chain->Add(std::make_unique<CountingLoader>(runs, CountingLoader::Outcome::Fail));
    // The host goes after the chain is built but before the load, so the chain's reference is null
    // when the first step would start.
    engine::Object::DestroyImmediate(host->gameObject());
    Calls calls;
    LoadWithCallbacks(*chain, calls);
    // None of the three counts can be negative, so a sum of zero means each is zero, including the
    // loader's runs.
    EXPECT_EQ(calls.succeeded + calls.failed + runs, 0);
}

TEST_F(ResourceListLoaderTest, ALooseBundleGivesItsAssetByPartOfItsNameAndAMissingAssetLetsTheChainGoOn) {
    const auto file = folder / "loose.bundle";
    ASSERT_TRUE(engine::BundleWriter::Write(file, {{"Prefabs/Chars/BF.json", kSingerPrefab}}));
    // The entry is written in mixed case and asked for in lower and in upper case, so both match
    // only if case is ignored on both sides. The text is a middle part of the path, without folder
    // prefix or extension.
    for (const char* asked : {"chars/bf", "CHARS/BF"}) {
        StreamingBundleLoader loader(file.string(), asked);
        Yielded y = StepToEnd(loader.Load(nullptr, nullptr));
        ASSERT_EQ(y.loaded.size(), 1u) << asked;
        // The name comes from the prefab's root, not from the entry's path, which spells it in
        // capitals.
        EXPECT_EQ(y.loaded[0]->name, "bf") << asked;
    }
    auto chain = ResourceListLoader::Create(host);
    // Two different failures come before the success: a bundle that opens but has no entry
    // containing "gf", then a bundle file that does not exist. The packaged template in third
    // place must still be reached.
    chain->Add(std::make_unique<StreamingBundleLoader>(file.string(), "gf"))
        .Add(std::make_unique<StreamingBundleLoader>((folder / "missing.bundle").string(), "bf"))
        .Add(std::make_unique<ResourcesObjectLoader>("chars/bf"));
    Calls calls;
    LoadWithCallbacks(*chain, calls);
    EXPECT_EQ(calls.succeeded, 1);
}

}  // namespace
}  // namespace starcue
