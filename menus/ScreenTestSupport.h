#pragma once
// Fixture of the screen-service tests: a fresh world with a temporary store, a 1080 x 1920
// screen, the menus' services provided, and a localisation table of the test's own (written to
// a temporary resources folder) or the packaged one.
#include <filesystem>
#include <string>

#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "engine/storage/File.h"
#include "engine/storage/Resources.h"
#include "foundation/FoundationTestSupport.h"
#include "foundation/GameConfig.h"
#include "foundation/PlayerSettings.h"
#include "menus/MenusComponents.h"

namespace starcue::testing {

class ScreenTest : public FoundationTest {
protected:
    void SetUp() override {
        FoundationTest::SetUp();
        engine::Screen::ReportSize(1080, 1920);
        RegisterMenusServices();
        engine::Resources::SetRoot(folder / "resources");
    }
    void TearDown() override {
        GameConfig::SETTING_LANGUAGE_ENABLE = savedLanguageSwitch;
        PlayerSettings::CurrentAudioOutputDeviceSelected.clear();
        engine::Resources::SetRoot({});
        FoundationTest::TearDown();
    }

    // Writes the localisation table the translator will load (before its first use).
    void WriteTable(const std::string& json) {
        ASSERT_TRUE(engine::File::WriteText(folder / "resources" / "TextTranslator.json", json));
    }
    // The packaged resources of the source tree (the real table, the real templates).
    static std::filesystem::path PackagedResources() {
        const char* source = std::getenv("STARCUE_SOURCE_DIR");
        return std::filesystem::path(source ? source : ".") / "resources";
    }
    static void SetLanguage(const std::string& code) {
        const auto& codes = GameConfig::LANGUAGES_CODE;
        PlayerSettings::SetCurrentLanguage(static_cast<int>(std::find(codes.begin(), codes.end(), code) - codes.begin()));
    }
    static const engine::DrawList& Frame() { return engine::RenderSystem::Capture(); }

private:
    int savedLanguageSwitch = GameConfig::SETTING_LANGUAGE_ENABLE;
};

}  // namespace starcue::testing
