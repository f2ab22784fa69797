/*
 * Sets up an engine world in a software window, takes screenshots of it and checks each against
 * the draw list of the same frame. WalkBothSizes calls the gallery's walk once per size; the walk
 * opens a world, brings up its screens and calls Shoot for each, and Shoot hands the written file
 * to Check, which tests every label. Failures travel up as counts that are added together, while a
 * negative count is kept for a missing window.
 */
#include "app/Gallery.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <map>
#include <tuple>

#include "engine/backend/sdl/SdlRenderer.h"
#include "engine/core/Engine.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/KeyValueStore.h"

namespace starcue::gallery {

// The caller owns the window and ends the world itself: the walks reset the window first, then
// call Engine::Shutdown.
std::unique_ptr<engine::SdlWindow> OpenWorld(const engine::TemporaryFolder& data, int width, int height) {
    engine::Engine::Init(std::make_shared<engine::ManualClock>());
    engine::DataFolder::SetPath(data.path());
    engine::KeyValueStore::ResetDefault(data.path() / "prefs.db");
    engine::SdlWindowOptions options;
    options.software = true;
    options.width = width;
    options.height = height;
    auto window = engine::SdlWindow::Open(options);
    // A caller that gets null has nothing to end, so the engine started above is stopped here.
    if (!window) engine::Engine::Shutdown();
    return window;
}

bool Near(engine::Color a, engine::Color b, float tolerance) {
    return std::fabs(a.r - b.r) <= tolerance && std::fabs(a.g - b.g) <= tolerance && std::fabs(a.b - b.b) <= tolerance;
}

// Counts pixels by colour cut to whole steps of 1/31 a channel, so close shades of one panel share
// a bucket: 0.5 becomes 15 and comes back as 0.484. The result can lie almost 1/31 below the real
// colour, which the caller's tolerance must cover. The box is clipped to the picture; one with no
// pixels inside gives a default Color.
engine::Color Commonest(const engine::Texture& shot, const engine::Rect& r) {
    std::map<std::tuple<int, int, int>, int> counts;
    for (int y = std::max(0, static_cast<int>(r.y)); y < std::min(shot.height(), static_cast<int>(r.yMax())); ++y) {
        for (int x = std::max(0, static_cast<int>(r.x)); x < std::min(shot.width(), static_cast<int>(r.xMax())); ++x) {
            const engine::Color c = shot.GetPixel(x, y);
            ++counts[{static_cast<int>(c.r * 31), static_cast<int>(c.g * 31), static_cast<int>(c.b * 31)}];
        }
    }
    auto best = std::max_element(counts.begin(), counts.end(), [](auto& a, auto& b) { return a.second < b.second; });
    if (best == counts.end()) return {};
    auto [r5, g5, b5] = best->first;
    return {r5 / 31.f, g5 / 31.f, b5 / 31.f, 1.f};
}

bool TextDrawn(const engine::Texture& shot, const engine::DrawList& frame, const std::string& object, std::string& why) {
    const auto runs = frame.FindAll(object);
    // Both totals run over all the object's texts, so the share is judged for them together.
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
    // For an area of 5000 pixels, fewer than 100 or more than 4500 differing from the panel fails.
    if (lit < area / 50 || lit > area * 9 / 10) {
        why = object + ": " + std::to_string(lit) + " of " + std::to_string(area) + " pixels drawn";
        return false;
    }
    return true;
}

constexpr int kSmallestText = 14;  // pixels

namespace {

int Check(const std::filesystem::path& file, const engine::DrawList& frame, const Shot& shot) {
    auto picture = engine::Texture::FromFile(file);
    if (!picture) {
        std::fprintf(stderr, "FAIL: %s was not written\n", file.string().c_str());
        // Nothing else can be checked without the picture, so this counts as a single failure.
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
            // One pixel of slack on the right and bottom: on a screen 540 wide, a right edge at
            // 541 passes and 541.5 fails.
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

}  // namespace

// The picture of what is on the screen now. The menus ask for an upright screen, which turns a
// landscape window; it is turned back first, as a player who resized the window would have it.
int Shoot(engine::SdlWindow& window, const std::filesystem::path& out, const Shot& shot, int width, int height) {
    if (engine::Screen::width() != width || engine::Screen::height() != height) {
        engine::Screen::SetResolution(width, height, false);
        engine::Engine::RunFrames(5);
    }
    const std::filesystem::path file = out / (std::string(shot.screen) + "-" + std::to_string(width) + "x" + std::to_string(height) + ".png");
    std::error_code error;
    // A picture left by an earlier run could otherwise pass for this one if nothing were written.
    // The error_code form keeps a failed removal from throwing.
    std::filesystem::remove(file, error);
    window.renderer().RequestScreenshot(file);
    // Exactly one frame runs after the request, so that lastFrame is the list that drew the
    // picture.
    engine::Engine::RunFrames(1);
    return Check(file, engine::RenderSystem::lastFrame(), shot);
}

int WalkBothSizes(int argc, char** argv, const char* program, const char* title, const Walk& walk) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTDIR\n", program);
        return 2;
    }
    const std::filesystem::path out = argv[1];
    std::error_code error;
    std::filesystem::create_directories(out, error);
    int failures = 0;
    for (auto [width, height] : {std::pair{540, 960}, std::pair{1280, 720}}) {
        const int found = walk(out, width, height);
        // Tested before adding, since -1 would cancel a real failure. It ends the run at once,
        // even when the first size had failures.
        if (found < 0) {
            std::fprintf(stderr, "%s: no window could be opened\n", program);
            return 77;
        }
        failures += found;
    }
    std::printf("%s %s\n", title, failures ? "failed" : "passed");
    return failures ? 1 : 0;
}

}  // namespace starcue::gallery
