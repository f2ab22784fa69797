#include "app/Gallery.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>

#include "engine/core/Engine.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/KeyValueStore.h"

namespace starcue::gallery {

std::unique_ptr<engine::SdlWindow> OpenWorld(const engine::TemporaryFolder& data, int width, int height) {
    engine::Engine::Init(std::make_shared<engine::ManualClock>());
    engine::DataFolder::SetPath(data.path());
    engine::KeyValueStore::ResetDefault(data.path() / "prefs.db");
    engine::SdlWindowOptions options;
    options.software = true;
    options.width = width;
    options.height = height;
    auto window = engine::SdlWindow::Open(options);
    if (!window) engine::Engine::Shutdown();
    return window;
}

bool Near(engine::Color a, engine::Color b, float tolerance) {
    return std::fabs(a.r - b.r) <= tolerance && std::fabs(a.g - b.g) <= tolerance && std::fabs(a.b - b.b) <= tolerance;
}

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

}  // namespace starcue::gallery
