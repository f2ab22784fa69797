// The play's costs, in the game scene "Game" with the packaged note, tap-area and text templates,
// on songs this program writes itself (chart, stage and silent music in a temporary resources
// folder), played by the bot:
// - one frame of play logic with 1,000 notes on screen (target < 0.5 ms);
// - a whole 3-minute song of 2,000 notes at 60 fps, headless, load to result (target < 0.5 s
//   of CPU time);
// - a frame of the play at its densest second drawn in a 1280 x 720 window (run under
//   `xvfb-run -a -s "-screen 0 1280x1024x24"`; target < 16.7 ms).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "engine/audio/AudioSource.h"
#include "engine/backend/sdl/SdlWindow.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/json/JsonArchive.h"
#include "engine/render/Screen.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/File.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/storage/Resources.h"
#include "engine/storage/TemporaryFolder.h"
#include "foundation/PlayerSettings.h"
#include "foundation/SceneNames.h"
#include "play/BoxBase.h"
#include "play/GameController.h"
#include "play/LevelController.h"
#include "play/PlayComponents.h"
#include "songs/AudioTestSupport.h"
#include "songs/LevelData.h"
#include "songs/MusicController.h"
#include "songs/MusicPlayer.h"
#include "songs/SongData.h"

namespace {

using starcue::GameController;

constexpr double kFrame = 1.0 / 60.0;

struct Note {
    float seconds;
    int lane;
    float length;
    bool own;
};

// 2,000 notes over 3 minutes, the two sides taking turns, a tenth of them held, with one
// crowded second at 90 s (twelve notes a side); returns that second's start.
std::vector<Note> ThreeMinuteChart(float& densest) {
    std::vector<Note> notes;
    densest = 90.f;
    uint32_t state = 99;
    auto next = [&] { return state = state * 1664525u + 1013904223u; };
    for (int i = 0; notes.size() < 1976; ++i) {
        const float t = 3.f + static_cast<float>(i) * 0.0875f;
        if (t >= densest && t < densest + 1.f) continue;
        notes.push_back({t, (i / 2) % 4, next() % 10 == 0 ? 0.15f : 0.f, i % 2 == 0});
    }
    for (int i = 0; i < 24; ++i) notes.push_back({densest + static_cast<float>(i / 2) / 12.f, (i / 2) % 4, 0.f, i % 2 == 0});
    return notes;
}

// 4,000 notes over 2 minutes, 33 a second on the eight lanes: with the scroll slowed to a
// fifteenth, about 1,000 are on screen at once.
std::vector<Note> CrowdedChart() {
    std::vector<Note> notes;
    for (int i = 0; i < 4000; ++i) {
        const float t = 2.f + static_cast<float>(i) * 0.03f;
        notes.push_back({t, i % 4, 0.f, (i / 4) % 2 == 0});
    }
    return notes;
}

// A fresh engine, store and resources folder with the packaged templates and one song, "bench".
class World {
public:
    // With `window`, a 1280 x 720 window with SDL's default renderer, or its software one.
    World(const std::vector<Note>& notes, float seconds, bool window = false, bool software = false) {
        engine::Engine::Init(std::make_shared<engine::ManualClock>());
        if (window) {
            engine::SdlWindowOptions options;
            options.width = 1280;
            options.height = 720;
            options.resizable = false;
            options.software = software;
            sdlWindow = engine::SdlWindow::Open(options);
        } else {
            engine::Screen::ReportSize(1280, 720);
        }
        engine::KeyValueStore::ResetDefault(folder / "prefs.db");
        engine::DataFolder::SetPath(folder / "data");
        // Every note of the chart is played: no combining of crowded notes on normal.
        starcue::PlayerSettings::SetIsCombineNote(false);
        resources = folder / "res";
        std::filesystem::create_directories(resources);
        for (const char* part : {"notes", "ui", "Audio"}) {
            std::filesystem::copy(std::filesystem::path(STARCUE_SOURCE_DIR) / "resources" / part, resources / part,
                                  std::filesystem::copy_options::recursive);
        }
        engine::Resources::SetRoot(resources);
        starcue::RegisterPlayAndBelow();
        WriteSong(notes, seconds);
    }
    ~World() {
        engine::Resources::UnloadAll();
        engine::Resources::SetRoot({});
        sdlWindow.reset();
        engine::Engine::Shutdown();
        engine::DataFolder::SetPath({});
    }
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    bool hasWindow() const { return sdlWindow != nullptr; }
    std::string rendererName() const { return sdlWindow ? sdlWindow->rendererName() : std::string(); }

    // Loads the game scene on "bench" in bot play; runs until the music plays.
    GameController* StartPlay() {
        auto* level = engine::GameObject::Create("LevelController")->AddComponent<starcue::LevelController>();
        level->StartGame(starcue::GameMode::FreePlay, "bench", false);
        level->isBotPlay = true;
        engine::SceneManager::LoadScene(starcue::SceneNames::Get().SCENE_GAME);
        for (int i = 0; i < 600 && !MusicPlaying(); ++i) engine::Engine::RunFrames(1, kFrame);
        return MusicPlaying() ? GameController::THIS() : nullptr;
    }

    static float Music() {
        GameController* play = GameController::THIS();
        return play && play->musicController ? play->musicController->GetCurrentTimePlay() : 0.f;
    }

    static int NotesOnScreen() {
        int count = 0;
        GameController* play = GameController::THIS();
        if (!play) return 0;
        for (const auto& [pool, isLong] : play->BoxPools()) count += static_cast<int>(pool->usedObjects().size());
        return count;
    }

private:
    static bool MusicPlaying() {
        GameController* play = GameController::THIS();
        starcue::MusicController* music = play ? play->musicController.get() : nullptr;
        engine::AudioSource* source = music && music->musicPlayer ? music->musicPlayer->GetAudioSource() : nullptr;
        return source && source->isPlaying();
    }

    void WriteSong(const std::vector<Note>& notes, float seconds) {
        starcue::Song song;
        song.id = "bench";
        song.songName = "Bench";
        song.singer = "Bench";
        song.week = 1;
        song.weekId = "week1";
        song.hasVocal = false;
        starcue::SongData catalogue;
        catalogue.listSong = {song};
        for (const char* name : {"SongData", "SongDataAds", "SongDataCharacterTest"}) {
            starcue::SongData data = std::string(name) == "SongData" ? catalogue : starcue::SongData();
            engine::File::WriteText(resources / (std::string(name) + ".json"), engine::ToJsonValue(data).dump());
        }
        // Sections of two seconds, each side's notes in its own.
        std::string sections;
        const int count = static_cast<int>(seconds / 2.f) + 1;
        for (int s = 0; s < count; ++s) {
            for (bool own : {true, false}) {
                std::string list;
                for (const Note& n : notes) {
                    if (n.own != own || static_cast<int>(n.seconds / 2.f) != s) continue;
                    list += fmt::format("{}[{},{},{}]", list.empty() ? "" : ",", n.seconds * 1000.f, n.lane, n.length * 1000.f);
                }
                sections += fmt::format(R"({}{{"mustHitSection":{},"sectionNotes":[{}]}})", sections.empty() ? "" : ",",
                                        own ? "true" : "false", list);
            }
        }
        engine::File::WriteText(resources / "Level" / "bench.json",
                                fmt::format(R"({{"song":{{"song":"Bench","bpm":150,"speed":1,"notes":[{}]}}}})", sections));
        engine::File::WriteText(resources / "maps" / "bench.json",
                                R"({"root":{"name":"Stage bench","id":1,"transform":{"id":2},"components":[)"
                                R"({"type":"MapData","id":3,"fields":{"musicInst":{"resource":"MusicData/bench"}}}]}})");
        engine::File::WriteBytes(resources / "MusicData" / "bench.wav", starcue::testing::WavBytes(seconds, 8000));
    }

    engine::TemporaryFolder folder;
    std::filesystem::path resources;
    std::unique_ptr<engine::SdlWindow> sdlWindow;
};

// Frames of a running play with about 1,000 notes on screen, headless.
void BM_PlayFrame1000Notes(benchmark::State& state) {
    World world(CrowdedChart(), 125.f);
    GameController* play = world.StartPlay();
    if (!play) {
        state.SkipWithError("the play did not start");
        return;
    }
    play->ChangeSpeed(play->boxSpeed / 15.f);
    while (World::Music() < 40.f) engine::Engine::RunFrames(1, kFrame);
    double onScreen = 0;
    for (auto _ : state) {
        engine::Engine::RunFrames(1, kFrame);
        onScreen += World::NotesOnScreen();
    }
    state.counters["notes on screen"] = onScreen / static_cast<double>(state.iterations());
    if (play->missCount != 0) state.SkipWithError("the bot missed");
}
BENCHMARK(BM_PlayFrame1000Notes)->Iterations(1800)->Unit(benchmark::kMillisecond);

// A whole song, from loading the game scene to its result, headless at 60 fps; CPU time.
void BM_WholeSongBotPlay(benchmark::State& state) {
    float densest = 0.f;
    const std::vector<Note> chart = ThreeMinuteChart(densest);
    int perfect = 0, missed = 0, frames = 0, notes = 0;
    for (auto _ : state) {
        state.PauseTiming();
        {
            World world(chart, 185.f);
            state.ResumeTiming();
            GameController* play = world.StartPlay();
            frames = 0;
            notes = play ? play->musicController->levelData->numNote : 0;
            while (play && GameController::THIS() == play && play->gameState == starcue::GameState::PLAYING) {
                engine::Engine::RunFrames(1, kFrame);
                ++frames;
                perfect = play->perfectCount;
                missed = play->missCount + play->goodCount + play->coolCount + play->badCount;
            }
            state.PauseTiming();
        }
        state.ResumeTiming();
    }
    state.counters["chart notes"] = static_cast<double>(chart.size());
    state.counters["notes read"] = notes;
    state.counters["perfect"] = perfect;
    state.counters["not perfect"] = missed;
    state.counters["frames"] = frames;
}
BENCHMARK(BM_WholeSongBotPlay)->Iterations(3)->Unit(benchmark::kMillisecond);

// The 90 frames from half a second before the play's densest second to its end, in a 1280 x 720
// window, with SDL's software renderer (argument 1) or its default one (0, OpenGL: Mesa's
// llvmpipe under Xvfb): play logic and drawing.
void BM_PlayFrameWindowDensestSecond(benchmark::State& state) {
    const char* display = std::getenv("DISPLAY");
    if (!display || !*display) {
        state.SkipWithError("needs a display: run under xvfb-run");
        return;
    }
    float densest = 0.f;
    World world(ThreeMinuteChart(densest), 185.f, /*window=*/true, /*software=*/state.range(0) != 0);
    if (!world.hasWindow()) {
        state.SkipWithError("no window");
        return;
    }
    GameController* play = world.StartPlay();
    if (!play) {
        state.SkipWithError("the play did not start");
        return;
    }
    play->SkipTime(densest - 1.f - World::Music());
    while (World::Music() < densest - 0.5f) engine::Engine::RunFrames(1, kFrame);
    int most = 0;
    for (auto _ : state) {
        engine::Engine::RunFrames(1, kFrame);
        most = std::max(most, World::NotesOnScreen());
    }
    state.counters["most notes on screen"] = most;
    state.SetLabel(world.rendererName());
}
BENCHMARK(BM_PlayFrameWindowDensestSecond)->Arg(1)->Arg(0)->Iterations(90)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
