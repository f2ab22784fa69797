// Walks the menus in a real window and checks the pictures, at a phone's 540 x 960 and a
// landscape 1280 x 720: the home screen, the mode select, the free-play song list and the story
// panel with its week map, each reached as a player reaches it. Every picture is written as
// OUTDIR/<screen>-<width>x<height>.png; in each, the named texts must show as glyphs, on the
// screen, no smaller than 14 pixels.
//
//     starcue-menus-gallery OUTDIR
//
// Exits 0 when every picture passed, 1 when one failed, 2 on a wrong command line, 77 when no
// window can be opened (no display).
#include <cstdio>
#include <filesystem>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "app/EngineSetup.h"
#include "app/Gallery.h"
#include "engine/backend/sdl/SdlRenderer.h"
#include "engine/backend/sdl/SdlWindow.h"
#include "engine/core/Engine.h"
#include "engine/core/Objects.h"
#include "engine/core/Scene.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "engine/render/Texture.h"
#include "engine/storage/TemporaryFolder.h"
#include "foundation/GameConfig.h"
#include "foundation/PrefsStore.h"
#include "menus/HomeController.h"
#include "menus/ModeSelectController.h"
#include "play/SceneController.h"

namespace {

using namespace starcue;

constexpr int kSmallestText = 14;  // pixels

struct Shot {
    const char* screen;
    std::vector<std::string> labels;  // objects whose texts must show
};

int Check(const std::filesystem::path& file, const engine::DrawList& frame, const Shot& shot) {
    auto picture = engine::Texture::FromFile(file);
    if (!picture) {
        std::fprintf(stderr, "FAIL: %s was not written\n", file.string().c_str());
        return 1;
    }
    int failures = 0;
    const engine::Rect screen{0, 0, static_cast<float>(frame.width), static_cast<float>(frame.height)};
    for (const std::string& label : shot.labels) {
        std::string why;
        if (!gallery::TextDrawn(*picture, frame, label, why)) {
            std::fprintf(stderr, "FAIL: %s: %s\n", file.filename().string().c_str(), why.c_str());
            ++failures;
        }
        for (const engine::DrawCommand* run : frame.FindAll(label)) {
            if (run->kind != engine::DrawKind::Text || run->text.empty()) continue;
            const engine::Rect r = run->VisibleBounds();
            if (run->fontSize < kSmallestText) {
                std::fprintf(stderr, "FAIL: %s: \"%s\" of %s is %d pixels high\n", file.filename().string().c_str(), run->text.c_str(),
                             label.c_str(), run->fontSize);
                ++failures;
            }
            if (r.x < screen.x || r.y < screen.y || r.xMax() > screen.xMax() + 1 || r.yMax() > screen.yMax() + 1) {
                std::fprintf(stderr, "FAIL: %s: \"%s\" of %s runs off the screen\n", file.filename().string().c_str(), run->text.c_str(),
                             label.c_str());
                ++failures;
            }
        }
    }
    std::printf("%s %s\n", failures ? "FAIL" : "ok", file.string().c_str());
    return failures;
}

// The picture of what is on the screen now. The menus ask for an upright screen, which turns a
// landscape window; it is turned back first, as a player who resized the window would have it.
int Shoot(engine::SdlWindow& window, const std::filesystem::path& out, const Shot& shot, int width, int height) {
    if (engine::Screen::width() != width || engine::Screen::height() != height) {
        engine::Screen::SetResolution(width, height, false);
        engine::Engine::RunFrames(5);
    }
    const std::filesystem::path file = out / (std::string(shot.screen) + "-" + std::to_string(width) + "x" + std::to_string(height) + ".png");
    std::error_code error;
    std::filesystem::remove(file, error);
    window.renderer().RequestScreenshot(file);
    engine::Engine::RunFrames(1);
    return Check(file, engine::RenderSystem::lastFrame(), shot);
}

int Walk(const std::filesystem::path& out, int width, int height) {
    engine::TemporaryFolder data;
    auto window = gallery::OpenWorld(data, width, height);
    if (!window) return -1;
    RegisterGameScenes(/*quitAtSongEnd=*/false);
    PrefsStore::SetPlayCount(1);  // not the first launch: home leads to the mode select
    PrefsStore::isFirstHomeVisit = true;
    GameConfig::TIME_PLAY_GAME_SHOW_CHANGE_SCREEN_ADS = std::numeric_limits<int>::max();  // no interstitial over the screens

    int failures = 0;
    engine::SceneManager::LoadScene(SceneController::SCENE_HOME());
    engine::Engine::RunFor(1.5);
    failures += Shoot(*window, out, {"home", {"Title", "Subtitle", "TapText"}}, width, height);

    if (auto* home = engine::FindObjectOfType<HomeController>()) home->EnterGame();
    engine::Engine::RunFor(1.0);
    failures += Shoot(*window, out, {"modeselect", {"Title", "Text", "LockIcon"}}, width, height);

    if (auto* modes = ModeSelectController::ins()) modes->OnClickFreePlay();
    engine::Engine::RunFor(1.0);
    failures += Shoot(*window, out, {"songlist", {"Title", "Index", "SongName", "Singer", "Text"}}, width, height);

    if (auto* modes = ModeSelectController::ins()) modes->OnClickBackToModes();
    engine::Engine::RunFor(1.0);
    if (auto* modes = ModeSelectController::ins()) modes->OnClickStoryMode();
    engine::Engine::RunFor(2.0);  // the week's picture loads
    failures += Shoot(*window, out, {"weekmap", {"Title", "WeekName", "TracksHeader", "Track0", "Name", "Text"}}, width, height);

    window.reset();
    engine::Engine::Shutdown();
    return failures;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: starcue-menus-gallery OUTDIR\n");
        return 2;
    }
    const std::filesystem::path out = argv[1];
    std::error_code error;
    std::filesystem::create_directories(out, error);
    RegisterEngineKinds();
    int failures = 0;
    for (auto [width, height] : {std::pair{540, 960}, std::pair{1280, 720}}) {
        const int found = Walk(out, width, height);
        if (found < 0) {
            std::fprintf(stderr, "starcue-menus-gallery: no window could be opened\n");
            return 77;
        }
        failures += found;
    }
    std::printf("%s\n", failures ? "menus gallery failed" : "menus gallery passed");
    return failures ? 1 : 0;
}
