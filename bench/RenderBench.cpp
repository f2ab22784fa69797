// Rendering costs: building the draw list of a busy frame, and drawing a full frame with SDL's
// software renderer (in a window on a display — run under `xvfb-run -a -s "-screen 0 1280x1024x24"`
// — and off screen, which needs no display).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>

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

void BM_SoftwareFrameOffscreen2000Sprites(benchmark::State& state) {
    Engine::Init(std::make_shared<ManualClock>());
    Screen::ReportSize(1280, 720);
    BuildScene(2000);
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
BENCHMARK(BM_SoftwareFrameOffscreen2000Sprites)->Unit(benchmark::kMillisecond);

void BM_SoftwareFrameWindow2000Sprites(benchmark::State& state) {
    const char* display = std::getenv("DISPLAY");
    if (!display || !*display) {
        state.SkipWithError("needs a display: run under xvfb-run");
        return;
    }
    Engine::Init(std::make_shared<ManualClock>());
    SdlWindowOptions options;
    options.width = 1280;
    options.height = 720;
    options.software = true;
    options.resizable = false;
    auto window = SdlWindow::Open(options);
    if (!window) {
        state.SkipWithError("no window");
        Engine::Shutdown();
        return;
    }
    BuildScene(2000);
    for (auto _ : state) Engine::RunFrames(1);
    state.SetLabel(window->rendererName());
    window.reset();
    Engine::Shutdown();
}
BENCHMARK(BM_SoftwareFrameWindow2000Sprites)->Unit(benchmark::kMillisecond);

}  // namespace
