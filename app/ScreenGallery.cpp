// Draws the shared screens in a real window and checks the pictures: the settings screen, a
// two-button message box and a toast, each in English, Japanese and Russian. Every picture is
// written as OUTDIR/<screen>-<language>.png; each must show its texts (translated, in a face that
// has their script: their boxes hold drawn pixels) and its panels in their colours.
//
//     starcue-screen-gallery OUTDIR
//
// Exits 0 when every picture passed, 1 when one failed, 2 on a wrong command line, 77 when no
// window can be opened (no display).
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/Gallery.h"
#include "engine/backend/sdl/SdlRenderer.h"
#include "engine/backend/sdl/SdlWindow.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Text.h"
#include "engine/render/Texture.h"
#include "engine/storage/TemporaryFolder.h"
#include "foundation/GameConfig.h"
#include "foundation/PlayerSettings.h"
#include "menus/CommonPopup.h"
#include "menus/MenusComponents.h"
#include "menus/ScreenTemplates.h"
#include "menus/SettingsScreen.h"
#include "menus/TextTranslator.h"
#include "menus/ToastManager.h"
#include "menus/UiPrefabs.h"

namespace {

using namespace starcue;

struct Shot {
    const char* screen;
    int frames;                         // frames drawn before the picture
    std::vector<std::string> labels;    // objects whose text must be drawn
};

engine::GameObject* Canvas() {
    auto* camera = engine::GameObject::Create("Main Camera");
    camera->tag = "MainCamera";
    camera->transform()->SetPosition({0, 0, -10});
    camera->AddComponent<engine::Camera>()->backgroundColor = {0.02f, 0.02f, 0.05f, 1.f};
    auto* canvas = engine::GameObject::Create("Canvas", nullptr, engine::TransformKind::Rect);
    UiPrefabs::OverlayCanvas(canvas, 0);
    return canvas;
}

void RegisterScenes() {
    engine::SceneManager::Register("settings", [] { SettingsScreen::Build(Canvas()->transform()); });
    engine::SceneManager::Register("popup", [] {
        ScreenTemplates::Instantiate(ScreenTemplates::kCommonPopup, Canvas()->transform());
    });
    engine::SceneManager::Register("toast", [] {
        Canvas();
        ToastManager::Instance()->showToast(TextTranslator::GetCurrentLanguageText("text_3005", "Downloaded successfully"));
    });
}

// The two-button box, asked for once the scene's box is awake, as a screen would.
void ShowPopup() {
    std::string message =
        TextTranslator::GetCurrentLanguageText("text_3010", "Get free {0} coins more by watch an ads. \n Thank you for support us.");
    message.replace(message.find("{0}"), 3, "50");
    CommonPopup::ins()->Show(TextTranslator::GetCurrentLanguageText("text_3011", "Get More Coins"), message,
                             TextTranslator::GetCurrentLanguageText("text_3012", "Yes"), {},
                             TextTranslator::GetCurrentLanguageText("text_3013", "No"), {}, true);
}

using gallery::Near;
using gallery::TextDrawn;

int Check(const std::filesystem::path& file, const engine::DrawList& frame, const Shot& shot, const std::string& language) {
    auto picture = engine::Texture::FromFile(file);
    if (!picture) {
        std::fprintf(stderr, "FAIL: %s was not written\n", file.string().c_str());
        return 1;
    }
    int failures = 0;
    for (const std::string& label : shot.labels) {
        std::string why;
        if (!TextDrawn(*picture, frame, label, why)) {
            std::fprintf(stderr, "FAIL: %s (%s): %s\n", shot.screen, language.c_str(), why.c_str());
            ++failures;
        }
    }
    // Panels show in their colour where no text covers them.
    const char* panel = std::string(shot.screen) == "popup" ? "Panel" : std::string(shot.screen) == "toast" ? "Toast" : "Settings";
    if (const engine::DrawCommand* command = frame.Find(panel)) {
        const engine::Rect r = command->VisibleBounds();
        const engine::Color seen = picture->GetPixel(static_cast<int>(r.x) + 1, static_cast<int>(r.y) + 1);
        if (!Near(seen, command->color, 0.06f)) {
            std::fprintf(stderr, "FAIL: %s (%s): the %s's corner is %.2f %.2f %.2f\n", shot.screen, language.c_str(), panel, seen.r,
                         seen.g, seen.b);
            ++failures;
        }
    } else {
        std::fprintf(stderr, "FAIL: %s (%s): no %s drawn\n", shot.screen, language.c_str(), panel);
        ++failures;
    }
    std::printf("%s %s: %s\n", failures ? "FAIL" : "ok", shot.screen, file.string().c_str());
    return failures;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: starcue-screen-gallery OUTDIR\n");
        return 2;
    }
    const std::filesystem::path out = argv[1];
    std::error_code error;
    std::filesystem::create_directories(out, error);

    engine::TemporaryFolder data;
    auto window = gallery::OpenWorld(data);
    if (!window) {
        std::fprintf(stderr, "starcue-screen-gallery: no window could be opened\n");
        return 77;
    }
    RegisterMenusServices();
    RegisterScenes();

    const Shot shots[] = {
        {"settings", 10, {"Title", "Label", "Value"}},
        {"popup", 5, {"Title", "Message", "Text"}},
        {"toast", 20, {"Text"}},
    };
    int failures = 0;
    for (const char* language : {"en", "ja", "ru"}) {
        const auto& codes = GameConfig::LANGUAGES_CODE;
        PlayerSettings::SetCurrentLanguage(static_cast<int>(std::find(codes.begin(), codes.end(), language) - codes.begin()));
        for (const Shot& shot : shots) {
            engine::SceneManager::LoadScene(shot.screen);
            engine::Engine::RunFrames(1);
            if (std::string(shot.screen) == "popup") ShowPopup();
            engine::Engine::RunFrames(shot.frames);
            const std::filesystem::path file = out / (std::string(shot.screen) + "-" + language + ".png");
            std::filesystem::remove(file, error);
            window->renderer().RequestScreenshot(file);
            engine::Engine::RunFrames(1);
            failures += Check(file, engine::RenderSystem::lastFrame(), shot, language);
        }
        engine::Engine::RunFor(3.0);  // the toast is gone before the next language
    }
    window.reset();
    engine::Engine::Shutdown();
    std::printf("%s\n", failures ? "screen gallery failed" : "screen gallery passed");
    return failures ? 1 : 0;
}
