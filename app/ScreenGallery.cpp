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
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <map>
#include <tuple>
#include <memory>
#include <string>
#include <vector>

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
#include "engine/storage/DataFolder.h"
#include "engine/storage/KeyValueStore.h"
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

bool Near(engine::Color a, engine::Color b, float tolerance) {
    return std::fabs(a.r - b.r) <= tolerance && std::fabs(a.g - b.g) <= tolerance && std::fabs(a.b - b.b) <= tolerance;
}

// The colour most pixels of a box have: the panel under a text.
engine::Color Commonest(const engine::Texture& shot, const engine::Rect& r) {
    std::map<std::tuple<int, int, int>, int> counts;
    for (int y = static_cast<int>(r.y); y < static_cast<int>(r.yMax()); ++y) {
        for (int x = static_cast<int>(r.x); x < static_cast<int>(r.xMax()); ++x) {
            const engine::Color c = shot.GetPixel(x, y);
            ++counts[{static_cast<int>(c.r * 31), static_cast<int>(c.g * 31), static_cast<int>(c.b * 31)}];
        }
    }
    auto best = std::max_element(counts.begin(), counts.end(), [](auto& a, auto& b) { return a.second < b.second; });
    if (best == counts.end()) return {};
    auto [r5, g5, b5] = best->first;
    return {r5 / 31.f, g5 / 31.f, b5 / 31.f, 1.f};
}

// The share of pixels inside the object's text boxes that differ from the panel under them:
// glyphs cover part of their boxes, never none and never all.
bool TextDrawn(const engine::Texture& shot, const engine::DrawList& frame, const std::string& object, std::string& why) {
    const auto runs = frame.FindAll(object);
    int lit = 0, area = 0;
    bool any = false;
    for (const engine::DrawCommand* run : runs) {
        if (run->kind != engine::DrawKind::Text || run->text.empty()) continue;
        any = true;
        const engine::Rect r = run->VisibleBounds();
        const engine::Color under = Commonest(shot, r);
        for (int y = static_cast<int>(r.y); y < static_cast<int>(r.yMax()); ++y) {
            for (int x = static_cast<int>(r.x); x < static_cast<int>(r.xMax()); ++x) {
                ++area;
                if (!Near(shot.GetPixel(x, y), under, 0.1f)) ++lit;
            }
        }
    }
    if (!any) {
        why = object + " drew no text";
        return false;
    }
    if (lit < area / 50 || lit > area * 9 / 10) {
        why = object + ": " + std::to_string(lit) + " of " + std::to_string(area) + " pixels drawn";
        return false;
    }
    return true;
}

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

    engine::Engine::Init(std::make_shared<engine::ManualClock>());
    engine::TemporaryFolder data;  // never the player's own saves
    engine::DataFolder::SetPath(data.path());
    engine::KeyValueStore::ResetDefault(data.path() / "prefs.db");
    engine::SdlWindowOptions options;
    options.software = true;
    auto window = engine::SdlWindow::Open(options);
    if (!window) {
        std::fprintf(stderr, "starcue-screen-gallery: no window could be opened\n");
        engine::Engine::Shutdown();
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
