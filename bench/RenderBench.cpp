// Rendering costs: building the draw list of a busy frame, and drawing a full frame with SDL's
// software renderer (in a window on a display — run under `xvfb-run -a -s "-screen 0 1280x1024x24"`
// — and off screen, which needs no display).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <vector>

#include "engine/backend/sdl/SdlRenderer.h"
#include "engine/backend/sdl/SdlWindow.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"

namespace {

using namespace engine;

// `count` sprites of a few textures scattered over a 1280 x 720 view, some rotated.
void BuildScene(int count) {
    auto* cam = GameObject::Create("Camera");
    cam->tag = "MainCamera";
    cam->transform()->SetPosition({0, 0, -10});
    cam->AddComponent<Camera>()->orthographicSize = 3.6f;  // 100 pixels per unit at 720 high
    Random::Seed(3);
    std::shared_ptr<Sprite> sprites[4];
    const Color colours[4] = {Color::red(), Color::green(), Color::blue(), Color::yellow()};
    for (int i = 0; i < 4; ++i) sprites[i] = Sprite::FromTexture(Texture::Create(64, 64, colours[i]));
    for (int i = 0; i < count; ++i) {
        auto* g = GameObject::Create("Sprite");
        g->transform()->SetPosition({Random::Range(-6.4f, 6.4f), Random::Range(-3.6f, 3.6f), 0});
        if (i % 4 == 0) g->transform()->SetEulerAngles({0, 0, Random::Range(0.f, 360.f)});
        auto* r = g->AddComponent<SpriteRenderer>();
        r->sprite = sprites[i % 4];
        r->sortingOrder = i % 7;
        r->color = Color::white().WithAlpha(0.9f);
    }
}

// `count` sprites cut from one 512 x 512 atlas of 64 frames (64 x 64 pixels, round, so edges
// blend), drawn at their own pixel size and in full colour, as notes and effects of a play are.
void BuildAtlasScene(int count) {
    auto* cam = GameObject::Create("Camera");
    cam->tag = "MainCamera";
    cam->transform()->SetPosition({0, 0, -10});
    cam->AddComponent<Camera>()->orthographicSize = 3.6f;
    Random::Seed(5);
    auto atlas = Texture::Create(512, 512, Color::clear());
    for (int y = 0; y < 512; ++y) {
        for (int x = 0; x < 512; ++x) {
            const int cell = (y / 64) * 8 + x / 64;
            const float dx = static_cast<float>(x % 64) - 31.5f, dy = static_cast<float>(y % 64) - 31.5f;
            if (dx * dx + dy * dy > 31.f * 31.f) continue;
            atlas->SetPixel(x, y, Color((cell % 4) / 3.f, (cell / 4 % 4) / 3.f, (cell / 16) / 3.f, 1.f));
        }
    }
    atlas->Apply();
    std::vector<std::shared_ptr<Sprite>> frames;
    for (int cell = 0; cell < 64; ++cell) {
        frames.push_back(Sprite::Create(atlas, Rect{static_cast<float>(cell % 8 * 64), static_cast<float>(cell / 8 * 64), 64, 64}));
    }
    for (int i = 0; i < count; ++i) {
        auto* g = GameObject::Create("Note");
        g->transform()->SetPosition({Random::Range(-6.4f, 6.4f), Random::Range(-3.6f, 3.6f), 0});
        auto* r = g->AddComponent<SpriteRenderer>();
        r->sprite = frames[static_cast<size_t>(i) % frames.size()];
        r->sortingOrder = i % 3;
    }
}

void BM_DrawListBuild5000Sprites(benchmark::State& state) {
    Engine::Init(std::make_shared<ManualClock>());
    Screen::ReportSize(1280, 720);
    BuildScene(5000);
    size_t commands = 0;
    for (auto _ : state) {
        const DrawList& list = RenderSystem::Capture();
        commands = list.commands.size();
        benchmark::DoNotOptimize(commands);
    }
    state.counters["commands"] = static_cast<double>(commands);
    Engine::Shutdown();
}
BENCHMARK(BM_DrawListBuild5000Sprites)->Unit(benchmark::kMicrosecond);

// Frames of a scene drawn off screen with the software renderer, which needs no display.
void RunOffscreen(benchmark::State& state, void (*build)(int), int count) {
    Engine::Init(std::make_shared<ManualClock>());
    Screen::ReportSize(1280, 720);
    build(count);
    auto renderer = SdlRenderer::CreateOffscreen(1280, 720);
    if (!renderer) {
        state.SkipWithError("no software renderer");
        Engine::Shutdown();
        return;
    }
    RenderSystem::SetBackend(renderer.get());
    for (auto _ : state) Engine::RunFrames(1);
    RenderSystem::SetBackend(nullptr);
    renderer.reset();
    Engine::Shutdown();
}

// Frames of a scene in a 1280 x 720 window (run under xvfb-run), with SDL's software renderer
// or its default one (OpenGL, which is Mesa's llvmpipe under Xvfb).
void RunWindow(benchmark::State& state, bool software, void (*build)(int), int count) {
    const char* display = std::getenv("DISPLAY");
    if (!display || !*display) {
        state.SkipWithError("needs a display: run under xvfb-run");
        return;
    }
    Engine::Init(std::make_shared<ManualClock>());
    SdlWindowOptions options;
    options.width = 1280;
    options.height = 720;
    options.software = software;
    options.resizable = false;
    auto window = SdlWindow::Open(options);
    if (!window) {
        state.SkipWithError("no window");
        Engine::Shutdown();
        return;
    }
    build(count);
    for (auto _ : state) Engine::RunFrames(1);
    state.SetLabel(window->rendererName());
    window.reset();
    Engine::Shutdown();
}

void BM_SoftwareFrameOffscreen2000Sprites(benchmark::State& state) { RunOffscreen(state, BuildScene, 2000); }
BENCHMARK(BM_SoftwareFrameOffscreen2000Sprites)->Unit(benchmark::kMillisecond);

void BM_SoftwareFrameWindow2000Sprites(benchmark::State& state) { RunWindow(state, true, BuildScene, 2000); }
BENCHMARK(BM_SoftwareFrameWindow2000Sprites)->Unit(benchmark::kMillisecond);

// The play scene's case: 2,000 sprites of one atlas in a window, with the software renderer
// (argument 1) or the default one (0). Target: well under 16.7 ms a frame.
void BM_FrameWindow2000AtlasSprites(benchmark::State& state) { RunWindow(state, state.range(0) != 0, BuildAtlasScene, 2000); }
BENCHMARK(BM_FrameWindow2000AtlasSprites)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_SoftwareFrameOffscreen2000AtlasSprites(benchmark::State& state) { RunOffscreen(state, BuildAtlasScene, 2000); }
BENCHMARK(BM_SoftwareFrameOffscreen2000AtlasSprites)->Unit(benchmark::kMillisecond);

}  // namespace
