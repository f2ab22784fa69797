#pragma once
// Test fixture of the downloadable content: the foundation's fresh world, store and data folder,
// the prefab kind and the content components registered, and small stage bundles written on
// demand. Scenes "Home" and "Game" (empty) can be loaded.
#include <filesystem>
#include <string>
#include <vector>

#include "content/ContentComponents.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/prefab/Prefab.h"
#include "engine/storage/BundleWriter.h"
#include "engine/storage/Resources.h"
#include "foundation/FoundationTestSupport.h"

namespace starcue::testing {

class ContentTest : public FoundationTest {
protected:
    void SetUp() override {
        FoundationTest::SetUp();
        engine::Prefab::RegisterAssetKind();
        RegisterContentComponents();
        for (const char* scene : {"Home", "Game", "home"}) engine::SceneManager::Register(scene, [] {});
    }
    void TearDown() override {
        engine::Resources::UnloadAll();
        engine::Resources::SetRoot({});
        FoundationTest::TearDown();
    }

    static std::filesystem::path Data() { return engine::DataFolder::Path(); }

    // A prefab file whose root entity has this name and no components.
    static std::string EntityPrefab(const std::string& name) {
        return R"({"root": {"name": ")" + name + R"("}})";
    }
    // A bundle of entities named after the given template names (entry "<name>.json").
    static std::filesystem::path WriteStageBundle(const std::filesystem::path& file, const std::vector<std::string>& templates) {
        std::vector<engine::BundleEntry> entries;
        for (const auto& name : templates) entries.push_back({name + ".json", EntityPrefab(name)});
        engine::BundleWriter::Write(file, entries);
        return file;
    }

    static void LoadScene(const std::string& name) {
        engine::SceneManager::LoadScene(name);
        engine::Engine::RunFrame();
    }
};

}  // namespace starcue::testing
