#pragma once
// Test fixture of the online folder: the foundation fixture with every GameConfig field of the
// remote key table put back after each test, remote values served from "remote_config.json" in
// the data folder, and restarts of the game with its store kept.
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/services/LocalAnalytics.h"
#include "engine/services/Services.h"
#include "engine/storage/File.h"
#include "foundation/FoundationTestSupport.h"
#include "online/RemoteConfig.h"
#include "online/RemoteKeyTable.h"

namespace starcue::testing {

class OnlineTest : public FoundationTest {
protected:
    void SetUp() override {
        FoundationTest::SetUp();
        for (const RemoteKeyRow& row : RemoteKeyTable()) {
            std::visit([&](auto* field) { saved.emplace_back(*field); }, row.field);
        }
    }
    void TearDown() override {
        FoundationTest::TearDown();
        RestoreConfig();
    }

    // The compiled-in values again, as a fresh process would have them.
    void RestoreConfig() {
        const auto& rows = RemoteKeyTable();
        for (size_t i = 0; i < rows.size(); ++i) {
            std::visit([&](auto* field) { *field = std::get<std::decay_t<decltype(*field)>>(saved[i]); }, rows[i].field);
        }
    }

    // Remote values for the next start of the analytics service; none without the file.
    void ServeRemote(const std::string& json) { ASSERT_TRUE(engine::File::WriteText(RemoteFile(), json)); }
    void NoNetwork() { engine::File::Delete(RemoteFile()); }
    // Remote values that arrive during this run (the analytics service turns ready with them).
    void RemoteValuesArrive(const std::string& json) {
        ServeRemote(json);
        engine::Services::SetAnalytics(std::make_unique<engine::LocalAnalytics>(folder / "data")).Initialize();
    }
    std::filesystem::path RemoteFile() const { return folder / "data" / "remote_config.json"; }

    // A new run of the game: new world, the store reopened from its file, compiled-in values.
    void Restart() {
        engine::Engine::Shutdown();
        RestartStore();
        RestoreConfig();
        engine::Engine::Init(std::make_shared<engine::ManualClock>());
    }

    static RemoteConfig* Wake() { return engine::GameObject::Create("RemoteConfig")->AddComponent<RemoteConfig>(); }

private:
    using Value = std::variant<int, float, std::string, engine::Color, std::vector<float>>;
    std::vector<Value> saved;
};

}  // namespace starcue::testing
