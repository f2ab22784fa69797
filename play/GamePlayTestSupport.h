#pragma once
// Fixture of the play tests: the game scene "Game" with the packaged note, tap-area and text
// templates, on a test song whose chart, stage settings and silent music a test writes itself;
// the engine's scripted input source for fingers; and steps that end a frame exactly at a music
// time, so a touch lands between two 60 fps frames where a test wants it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInputSource.h"
#include "engine/render/Camera.h"
#include "engine/storage/File.h"
#include "foundation/GameConfig.h"
#include "play/BoxBase.h"
#include "play/GameController.h"
#include "play/GameScene.h"
#include "play/HealthBar.h"
#include "play/PlayComponents.h"
#include "play/PlayTestSupport.h"
#include "songs/AudioTestSupport.h"
#include "songs/MusicController.h"
#include "songs/MusicPlayer.h"

namespace starcue::testing {

constexpr double kFrame = 1.0 / 60.0;
// A note reaches the hit line this long after its chart time (no latency, no stage offset).
constexpr float kLead = 0.225f;

struct ChartNote {
    float seconds = 0.f;
    int lane = 0;
    float length = 0.f;  // seconds; 0 a tap note
    bool own = true;
};

// The running play's notes on screen.
inline std::vector<BoxBase*> NotesInUse() {
    std::vector<BoxBase*> notes;
    GameController* play = GameController::THIS();
    if (!play) return notes;
    for (const auto& [pool, isLong] : play->BoxPools()) {
        for (const auto& object : pool->usedObjects()) {
            if (auto* box = object ? object->GetComponent<BoxBase>() : nullptr) notes.push_back(box);
        }
    }
    return notes;
}

// The screen point of a lane on the hit line of the running play.
inline engine::Vector2 GameLanePoint(int lane) {
    GameController* play = GameController::THIS();
    const engine::Vector3 world{kGameLaneX[lane], play->tTapAreaPosition.y, 0.f};
    const engine::Vector3 screen = play->mainCamera->WorldToScreenPoint(world);
    return {screen.x, screen.y};
}

class GamePlayTest : public GameStateTest {
protected:
    void SetUp() override {
        GameStateTest::SetUp();
        RegisterPlayAndBelow();
        const char* source = std::getenv("STARCUE_SOURCE_DIR");
        ASSERT_NE(source, nullptr) << "the play tests read the packaged templates";
        for (const char* folder : {"notes", "ui", "Audio"}) {
            std::filesystem::copy(std::filesystem::path(source) / "resources" / folder, resources / folder,
                                  std::filesystem::copy_options::recursive);
        }
        input = std::make_shared<engine::ScriptedInputSource>();
        engine::Input::SetSource(input);
        engine::Input::SetTouchSupported(true);
    }
    void TearDown() override {
        engine::Input::SetSource(nullptr);
        engine::Input::SetTouchSupported(false);
        GameStateTest::TearDown();
    }

    // The song "test": these notes, `seconds` of silent music, and the stage's MapData fields
    // (JSON members, e.g. "\"enemyDamage\": 2").
    void WriteSong(const std::vector<ChartNote>& notes, float seconds = 8.f, const std::string& stageFields = "",
                   int bpm = 120) {
        Song song = MakeSong("test", 1, "week1");
        WriteSongs({song}, notes, seconds, stageFields, bpm);
    }

    // Songs of a catalogue (week relationships: each week opens the next), each with the same
    // chart, stage and music.
    void WriteSongs(std::vector<Song> songs, const std::vector<ChartNote>& notes, float seconds = 8.f,
                    const std::string& stageFields = "", int bpm = 120) {
        // The packaged files of an earlier song are cached: its scene goes, then the cache.
        if (GameController::THIS()) {
            engine::SceneManager::LoadScene(SceneController::SCENE_GAME_RESULT());
            engine::Engine::RunFrames(2, kFrame);
        }
        engine::Resources::UnloadAll();
        SongData catalogue;
        for (Song& song : songs) {
            song.hasVocal = false;
            song.fileId = "test";
            catalogue.listSong.push_back(song);
        }
        for (size_t i = 0; i < songs.size(); ++i) {
            const std::string& week = songs[i].weekId;
            if (std::any_of(catalogue.weeksRelationships.begin(), catalogue.weeksRelationships.end(),
                            [&](const WeekRelationship& w) { return w.weekId == week; })) {
                continue;
            }
            WeekRelationship relation;
            relation.weekId = week;
            for (size_t k = i + 1; k < songs.size(); ++k) {
                if (songs[k].weekId != week) {
                    relation.nextWeeksId = {songs[k].weekId};
                    relation.nextWeeksIdCanUnlock = {songs[k].weekId};
                    break;
                }
            }
            catalogue.weeksRelationships.push_back(relation);
        }
        WriteCatalogue("SongData", catalogue);
        for (const Song& song : songs) WriteStage(song.id, stageFields);
        std::string sections;
        for (bool own : {true, false}) {
            std::string list;
            for (const ChartNote& n : notes) {
                if (n.own != own) continue;
                if (!list.empty()) list += ",";
                list += fmt::format("[{},{},{}]", n.seconds * 1000.f, n.lane, n.length * 1000.f);
            }
            if (!sections.empty()) sections += ",";
            sections += fmt::format(R"({{"mustHitSection":{},"sectionNotes":[{}]}})", own ? "true" : "false", list);
        }
        const std::string chart = fmt::format(R"({{"song":{{"song":"Test","bpm":{},"speed":1,"notes":[{}]}}}})", bpm, sections);
        for (const char* suffix : {"", "-easy", "-hard"}) {
            ASSERT_TRUE(engine::File::WriteText(resources / "Level" / (std::string("test") + suffix + ".json"), chart));
        }
        const std::vector<std::uint8_t> wav = WavBytes(seconds);
        ASSERT_TRUE(engine::File::WriteBytes(resources / "MusicData" / "test.wav", wav));
    }

    // The stage "maps/<id>": a stage record with the test music and these fields.
    void WriteStage(const std::string& id, const std::string& stageFields) {
        const std::string fields = std::string(R"("musicInst":{"resource":"MusicData/test"})") + (stageFields.empty() ? "" : ",") + stageFields;
        ASSERT_TRUE(engine::File::WriteText(
            resources / "maps" / (id + ".json"),
            fmt::format(R"({{"root":{{"name":"Stage {}","id":1,"transform":{{"id":2}},"components":[{{"type":"MapData","id":3,"fields":{{{}}}}}]}}}})",
                        id, fields)));
    }

    // Opens the game scene on the test song and runs until the music plays.
    GameController* StartPlay(GameDifficulty difficulty = GameDifficulty::normal, bool bot = false) {
        LevelController* level = LevelController::ins() ? LevelController::ins() : Wake();
        level->StartGame(GameMode::FreePlay, "test", false);
        level->gameDifficultMode = difficulty;
        level->isBotPlay = bot;
        engine::SceneManager::LoadScene(SceneController::SCENE_GAME());
        for (int i = 0; i < 600 && !MusicPlaying(); ++i) engine::Engine::RunFrames(1, kFrame);
        GameController* play = GameController::THIS();
        EXPECT_NE(play, nullptr);
        EXPECT_TRUE(MusicPlaying()) << "the music never started";
        return play;
    }

    static bool MusicPlaying() {
        GameController* play = GameController::THIS();
        MusicController* music = play ? play->musicController.get() : nullptr;
        engine::AudioSource* source = music && music->musicPlayer ? music->musicPlayer->GetAudioSource() : nullptr;
        return source && source->isPlaying();
    }

    static float Music() {
        GameController* play = GameController::THIS();
        return play && play->musicController ? play->musicController->GetCurrentTimePlay() : 0.f;
    }

    // Frames of 1/60 s, then one shorter one so that a frame ends exactly `t` seconds into the
    // music; `beforeLast` runs just before that last frame (fingers queued then act in it).
    static void RunUntilMusic(float t, const std::function<void()>& beforeLast = {}) {
        for (int i = 0; i < 100000; ++i) {
            const double left = static_cast<double>(t) - Music();
            if (left <= kFrame + 1e-6) {
                if (beforeLast) beforeLast();
                if (left > 1e-7) engine::Engine::RunFrames(1, left);
                return;
            }
            engine::Engine::RunFrames(1, kFrame);
        }
        ADD_FAILURE() << "the music never reached " << t;
    }

    // Frames until `done`, at most `seconds` of game time; false when it never came.
    static bool RunUntil(const std::function<bool()>& done, float seconds = 20.f) {
        for (int i = 0; i < static_cast<int>(seconds / kFrame); ++i) {
            if (done()) return true;
            engine::Engine::RunFrames(1, kFrame);
        }
        return done();
    }

    // Frames until the play left PLAYING (its song ended or it was lost); at most `seconds`.
    static void RunUntilSongEnds(float seconds = 30.f) {
        for (int i = 0; i < static_cast<int>(seconds / kFrame); ++i) {
            GameController* play = GameController::THIS();
            if (play && play->gameState != GameState::PLAYING) return;
            engine::Engine::RunFrames(1, kFrame);
        }
        ADD_FAILURE() << "the song did not end within " << seconds << " s";
    }

    static engine::Vector2 LanePoint(int lane) { return GameLanePoint(lane); }

    // The test song of `notes` (8 s), played until `music` seconds: for a change made mid-song.
    GameController* PlayUntil(const std::vector<ChartNote>& notes, float music) {
        WriteSong(notes, 8.f);
        GameController* play = StartPlay();
        if (play) RunUntilMusic(music);
        return play;
    }

    // Taps each note `late` seconds after its arrival on the hit line, one finger lifted after
    // each; the notes touched, in order (none where a touch hit nothing).
    std::vector<BoxBase*> TapEach(const std::vector<ChartNote>& notes, float late = 0.f) {
        std::vector<BoxBase*> touched;
        GameController* play = GameController::THIS();
        if (!play) return touched;
        BoxBase* hit = nullptr;
        const int listener = play->onTouchBox.AddListener([&hit](BoxBase* box) { hit = box; });
        for (const ChartNote& note : notes) {
            hit = nullptr;
            RunUntilMusic(note.seconds + kLead + late, [&] { Fingers({{1, note.lane}}); });
            touched.push_back(hit);
            Fingers({});
            engine::Engine::RunFrames(1, kFrame);
        }
        play->onTouchBox.RemoveListener(listener);
        return touched;
    }

    // Fingers from the next frame on: finger id -> lane (removed fingers lift).
    void Fingers(const std::map<int64_t, int>& lanes) {
        engine::ScriptedInputSource::Frame frame;
        for (const auto& [finger, lane] : lanes) frame.Finger(finger, LanePoint(lane));
        input->Queue(frame);
    }

    std::shared_ptr<engine::ScriptedInputSource> input;
};

}  // namespace starcue::testing
