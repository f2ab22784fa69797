// The game's executable: sets up the engine, registers the scenes and runs the frame loop, in a
// window where there is a display, otherwise headless.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include "app/AppOptions.h"
#include "app/EngineSetup.h"
#include "app/PlayRun.h"
#include "engine/audio/AudioSettings.h"
#include "engine/audio/SdlAudioDevice.h"
#include "engine/backend/sdl/SdlRenderer.h"
#include "engine/backend/sdl/SdlWindow.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "engine/services/LocalAnalytics.h"
#include "engine/services/Services.h"
#include "engine/storage/DataFolder.h"
#include "foundation/SceneNames.h"
#include "online/OnlineComponents.h"

namespace {

// A headless run without --frames ends when the play leaves its game scene, or when a scene
// quits (the stage preview at the end of its song); this bounds it at ten minutes of game time.
constexpr int kDefaultHeadlessFrames = 36000;

// The process-wide online managers, with the remote configuration from the given address.
void StartOnline(const starcue::AppOptions& options) {
    if (options.remoteConfig) {
        engine::Services::SetAnalytics(std::make_unique<engine::LocalAnalytics>(engine::DataFolder::Path(), *options.remoteConfig));
    }
    starcue::StartOnlineServices();
}

// False (said) when the first scene asked for is not one the game registered.
bool HasScene(const std::string& name) {
    if (engine::SceneManager::IsRegistered(name)) return true;
    std::fprintf(stderr, "starcue: there is no scene named \"%s\"\n", name.c_str());
    return false;
}

// The song the command line asks for: the given one, else the tutorial, which plays itself when
// there is no window (or with --bot).
starcue::PlayRequest Request(const starcue::AppOptions& options, bool headless) {
    starcue::PlayRequest request;
    if (options.song) request.songId = *options.song;
    if (options.difficulty) request.difficulty = starcue::ParseGameDifficulty(*options.difficulty).value_or(starcue::GameDifficulty::normal);
    request.bot = options.bot || (headless && !options.song);
    return request;
}

// Starts what the command line asks for: a scene, or a song. A window without either opens on
// the start-up road (the home scene), where a player picks a song; a headless run without
// either plays the tutorial. The status when it cannot: 2 for a scene the game does not have,
// 1 for a song it cannot play.
int StartFirstScene(const starcue::AppOptions& options, std::optional<starcue::PlayRun>& play, bool headless) {
    const bool home = !headless && !options.song && !options.bot && !options.difficulty;
    if (options.scene || home) {
        const std::string scene = options.scene.value_or(starcue::SceneNames::Get().SCENE_HOME);
        if (!HasScene(scene)) return 2;
        StartOnline(options);
        engine::SceneManager::LoadScene(scene);
        return 0;
    }
    StartOnline(options);
    play.emplace(Request(options, headless));
    if (auto error = play->Start()) {
        std::fprintf(stderr, "starcue: %s\n", error->c_str());
        return 1;
    }
    return 0;
}

// A play that left its game scene: its result line, or why there is none.
int FinishPlay(starcue::PlayRun& play) {
    if (!play.HasResult()) {
        std::fprintf(stderr, "starcue: the play ended without a result (in scene %s)\n", engine::SceneManager::ActiveSceneName().c_str());
        return 1;
    }
    std::printf("%s\n", play.ResultLine().c_str());
    std::fflush(stdout);
    return 0;
}

// Waits out the rest of the frame when the game asked for a frame rate.
void Pace(std::chrono::steady_clock::time_point& next) {
    int fps = engine::Application::targetFrameRate();
    if (fps <= 0) fps = 60;  // a window never needs to spin faster than the display
    next += std::chrono::microseconds(1000000 / fps);
    auto now = std::chrono::steady_clock::now();
    if (next > now) std::this_thread::sleep_until(next);
    else next = now;
}

// The program's status once the loop ended: what the game asked for, then the screenshot's.
int ExitStatus(const starcue::AppOptions& options, bool shotWritten) {
    if (int status = engine::Engine::exitStatus(); status != 0) return status;
    if (options.screenshot && !shotWritten) {
        std::fprintf(stderr, "starcue: no screenshot written to %s\n", options.screenshot->c_str());
        return 1;
    }
    return 0;
}

int RunWindowed(engine::SdlWindow& window, const starcue::AppOptions& options, std::optional<starcue::PlayRun>& play) {
    auto next = std::chrono::steady_clock::now();
    int frames = 0;
    const int limit = options.frames.value_or(-1);
    while (!engine::Engine::QuitRequested() && (limit < 0 || frames < limit)) {
        if (play && play->LeftGameScene()) break;
        if (options.screenshot && frames == limit - 1) window.renderer().RequestScreenshot(*options.screenshot);
        engine::Engine::RunFrame();
        ++frames;
        Pace(next);
    }
    bool shotWritten = window.renderer().screenshotWritten();
    // A run that ended by itself (the song is over, the window was closed) keeps its last picture.
    if (options.screenshot && !shotWritten && frames > 0 && (limit < 0 || frames < limit)) {
        shotWritten = window.renderer().SaveScreenshot(*options.screenshot);
    }
    std::printf("starcue: ran %d frames in a window (%s renderer) in scene %s\n", engine::Time::frameCount(),
                window.rendererName().c_str(), engine::SceneManager::ActiveSceneName().c_str());
    if (int status = ExitStatus(options, shotWritten); status != 0) return status;
    return play && play->LeftGameScene() ? FinishPlay(*play) : 0;
}

int RunHeadless(const starcue::AppOptions& options, std::optional<starcue::PlayRun>& play) {
    const int frames = options.frames.value_or(kDefaultHeadlessFrames);
    int ran = 0;
    while (ran < frames && !engine::Engine::QuitRequested()) {
        if (play && play->LeftGameScene()) break;
        engine::Engine::RunFrames(1);
        ++ran;
    }
    std::printf("starcue: ran %d frames headless (%.2f s of game time) in scene %s\n", engine::Time::frameCount(),
                engine::Time::time(), engine::SceneManager::ActiveSceneName().c_str());
    bool shotWritten = false;
    if (options.screenshot && ran > 0) {
        // Only the last frame is drawn, off screen, for the picture: whether the run was cut
        // short by --frames or ended with its song.
        if (auto offscreen = engine::SdlRenderer::CreateOffscreen(engine::Screen::width(), engine::Screen::height())) {
            offscreen->Draw(engine::RenderSystem::Capture());
            shotWritten = offscreen->SaveScreenshot(*options.screenshot);
        }
    }
    if (int status = ExitStatus(options, shotWritten); status != 0) return status;
    // A play run to its end reports its result; one cut short by --frames only when it is over.
    if (play && (!options.frames || play->LeftGameScene())) return FinishPlay(*play);
    return 0;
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
    if (options.screenshot) {
        // Said before a whole song is played for nothing.
        if (std::string problem = engine::SdlRenderer::ScreenshotTargetProblem(*options.screenshot); !problem.empty()) {
            std::fprintf(stderr, "starcue: cannot write the screenshot %s: %s\n", options.screenshot->c_str(), problem.c_str());
            return 1;
        }
    }
    if (options.seed) engine::Random::Seed(*options.seed);
    if (options.dataDir) engine::DataFolder::SetPath(*options.dataDir);
    starcue::RegisterEngineKinds();

    const char* display = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    bool headless = options.headless || ((!display || !*display) && (!wayland || !*wayland));

    int status = 0;
    if (!headless) {
        engine::Engine::Init(std::make_shared<engine::SystemClock>());
        engine::SdlWindowOptions windowOptions;
        windowOptions.vsync = true;
        if (options.width) windowOptions.width = *options.width;
        if (options.height) windowOptions.height = *options.height;
        auto window = engine::SdlWindow::Open(windowOptions);
        if (window) {
            // Real sound with a window; headless runs keep the silent virtual device.
            engine::AudioSettings::SetDevice(std::make_unique<engine::SdlAudioDevice>());
            starcue::RegisterGameScenes(/*quitAtSongEnd=*/false);
            std::optional<starcue::PlayRun> play;
            status = StartFirstScene(options, play, false);
            if (status == 0) status = RunWindowed(*window, options, play);
            window.reset();
            engine::Engine::Shutdown();
            return status;
        }
        engine::Log::Warning("no window could be opened; running headless");
        engine::Engine::Shutdown();
    }

    engine::Engine::Init(std::make_shared<engine::ManualClock>());
    if (options.width && options.height) engine::Screen::ReportSize(*options.width, *options.height);
    starcue::RegisterGameScenes(/*quitAtSongEnd=*/true);
    std::optional<starcue::PlayRun> play;
    status = StartFirstScene(options, play, true);
    if (status == 0) status = RunHeadless(options, play);
    engine::Engine::Shutdown();
    return status;
}
