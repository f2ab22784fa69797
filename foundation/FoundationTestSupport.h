#pragma once
// Test fixture of the foundation: a fresh world on a manual clock, and a key-value store and a
// data folder in a temporary folder, so no test touches the player's real saves.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "engine/core/TestSupport.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/storage/Resources.h"
#include "engine/storage/TemporaryFolder.h"

namespace starcue::testing {

class FoundationTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::KeyValueStore::ResetDefault(StoreFile());
        engine::DataFolder::SetPath(folder / "data");
    }
    void TearDown() override {
        engine::DataFolder::SetPath({});
        EngineTest::TearDown();
    }

    std::filesystem::path StoreFile() const { return folder / "prefs.db"; }
    // Closes the store (committing what it holds) and opens it again from its file, as a new
    // run of the game would.
    void RestartStore() { engine::KeyValueStore::ResetDefault(StoreFile()); }
    static engine::KeyValueStore& Store() { return engine::KeyValueStore::Default(); }

    engine::TemporaryFolder folder;
};

// The same, reading the game's packaged resources/ of the source tree (ctest names it).
class PackagedResourcesTest : public FoundationTest {
protected:
    void SetUp() override {
        FoundationTest::SetUp();
        const char* source = std::getenv("STARCUE_SOURCE_DIR");
        ASSERT_NE(source, nullptr) << "STARCUE_SOURCE_DIR names the source tree";
        engine::Resources::SetRoot(std::filesystem::path(source) / "resources");
    }
    void TearDown() override {
        engine::Resources::UnloadAll();
        engine::Resources::SetRoot({});
        FoundationTest::TearDown();
    }
};

}  // namespace starcue::testing
