// The game's executable: sets up the engine, registers the scenes and runs the frame loop.
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "app/AppOptions.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/storage/DataFolder.h"

namespace {

constexpr int kDefaultHeadlessFrames = 600;  // ten seconds at 60 frames per second

void RegisterScenes() {
    // The first scene; the game's own scenes are added by their subsystems.
    engine::SceneManager::Register("Start", [] {});
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    auto parsed = starcue::ParseAppOptions(args);
    if (!parsed.error.empty()) {
        std::fprintf(stderr, "starcue: %s\n%s", parsed.error.c_str(), starcue::AppUsage().c_str());
        return 2;
    }
    const auto& options = parsed.options;
    if (options.help) {
        std::fputs(starcue::AppUsage().c_str(), stdout);
        return 0;
    }
    if (options.seed) engine::Random::Seed(*options.seed);
    if (options.dataDir) engine::DataFolder::SetPath(*options.dataDir);

    const char* display = std::getenv("DISPLAY");
    bool headless = options.headless || !display || !*display;
    if (!headless) {
        engine::Log::Warning("no window backend in this build yet; running headless");
        headless = true;
    }

    engine::Engine::Init(std::make_shared<engine::ManualClock>());
    RegisterScenes();
    engine::SceneManager::LoadScene("Start");
    int frames = options.frames.value_or(kDefaultHeadlessFrames);
    for (int i = 0; i < frames && !engine::Engine::QuitRequested(); ++i) engine::Engine::RunFrames(1);
    std::printf("starcue: ran %d frames headless (%.2f s of game time) in scene %s\n", engine::Time::frameCount(),
                engine::Time::time(), engine::SceneManager::ActiveSceneName().c_str());
    engine::Engine::Shutdown();
    return 0;
}
