// Everything packaged under resources/ and every scene the subsystems register, loaded the way
// the game loads them: a file that names an unknown component type, a missing resource or a
// broken reference logs an error, and any error fails the test.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "app/EngineSetup.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/core/Scene.h"
#include "engine/json/JsonNode.h"
#include "engine/prefab/Prefab.h"
#include "engine/storage/File.h"
#include "engine/storage/Resources.h"
#include "foundation/FoundationTestSupport.h"
#include "play/SceneController.h"

namespace starcue {
namespace {

namespace fs = std::filesystem;

class PackagedContentTest : public testing::FoundationTest {
protected:
    void SetUp() override {
        FoundationTest::SetUp();
        const char* source = std::getenv("STARCUE_SOURCE_DIR");
        ASSERT_NE(source, nullptr);
        resources = fs::path(source) / "resources";
        engine::Resources::SetRoot(resources);
        RegisterEngineKinds();
        RegisterGameScenes(/*quitAtSongEnd=*/false);
    }
    void TearDown() override {
        engine::Resources::UnloadAll();
        engine::Resources::SetRoot({});
        FoundationTest::TearDown();
    }

    // Every file under resources/ with `extension`, as resource paths ("maps/tutorial").
    std::vector<std::string> Packaged(const std::string& extension) const {
        std::vector<std::string> paths;
        for (const auto& entry : fs::recursive_directory_iterator(resources)) {
            if (!entry.is_regular_file() || entry.path().extension() != extension) continue;
            paths.push_back(fs::relative(entry.path(), resources).replace_extension().generic_string());
        }
        std::sort(paths.begin(), paths.end());
        return paths;
    }

    static std::string ErrorLines(const engine::LogCapture& log) {
        std::string lines;
        for (const auto& entry : log.Entries()) {
            if (entry.level == engine::LogLevel::Error) lines += entry.message + "\n";
        }
        return lines;
    }

    fs::path resources;
};

TEST_F(PackagedContentTest, EveryPackagedPrefabSceneAndControllerLoadsWithoutAnError) {
    int prefabs = 0, controllers = 0;
    for (const std::string& path : Packaged(".json")) {
        engine::LogCapture log;  // a file that is no JSON at all fails here
        const std::string text = engine::File::ReadText(resources / (path + ".json")).value_or("");
        const engine::JsonNode file = engine::JsonNode::Parse(text, path);
        if (file["root"].IsObject()) {
            // Loaded as the game does, then placed so that its components wake.
            engine::Ref<engine::GameObject> prefab = engine::Resources::Load<engine::GameObject>(path);
            EXPECT_TRUE(prefab) << path;
            if (prefab) engine::Instantiate(*prefab);
            ++prefabs;
        } else if (file["roots"].IsArray()) {  // a scene file, loaded as the game loads it
            engine::Prefab::RegisterSceneFromJson("packaged:" + path, text);
            engine::SceneManager::LoadScene("packaged:" + path);
        }  // catalogues, charts and tables are read by their own tests
        engine::Engine::RunFrames(2);
        EXPECT_EQ(ErrorLines(log), "") << path;
    }
    for (const std::string& path : Packaged(".controller")) {
        engine::LogCapture log;
        EXPECT_TRUE(engine::Resources::Load<engine::AnimatorController>(path)) << path;
        EXPECT_EQ(ErrorLines(log), "") << path;
        ++controllers;
    }
    // The walk found the packaged stages and singers at all.
    EXPECT_GT(prefabs, 0);
    EXPECT_GT(controllers, 0);
}

TEST_F(PackagedContentTest, EveryRegisteredSceneBuildsWithoutAnError) {
    const std::vector<std::string> names = engine::SceneManager::RegisteredNames();
    for (const char* expected : {"Start", "StagePreview"}) {
        EXPECT_NE(std::find(names.begin(), names.end(), expected), names.end()) << expected;
    }
    for (const std::string& name : names) {
        engine::LogCapture log;
        engine::SceneManager::LoadScene(name);
        engine::Engine::RunFrames(30);
        EXPECT_EQ(engine::SceneManager::ActiveSceneName(), name);
        EXPECT_EQ(ErrorLines(log), "") << name;
        // A scene that holds its next scene back until the player taps (home) lets it in, so the
        // next load is not queued behind it.
        for (SceneController* controller : engine::FindObjectsOfType<SceneController>()) {
            controller->sceneLoadOperation.AllowActivation();
        }
        engine::Engine::RunFrames(2);
    }
}

}  // namespace
}  // namespace starcue
