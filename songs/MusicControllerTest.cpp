// The music clock and its player on the headless virtual audio device: a demo song played from
// Init to its end, beat ticks from the music time, failed loads, clip ownership, the vocal flag.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/Resources.h"
#include "engine/video/VideoPlayer.h"
#include "foundation/FoundationTestSupport.h"
#include "foundation/PlayOptions.h"
#include "play/GameController.h"
#include "songs/BoxBaseData.h"
#include "songs/ITickable.h"
#include "songs/LevelData.h"
#include "songs/MapData.h"
#include "songs/MusicController.h"
#include "songs/MusicPlayer.h"
#include "songs/SongData.h"
#include "songs/YoutubeVideoPlayer.h"

namespace starcue {
namespace {

constexpr double kFrame = 1.0 / 60.0;

// The play controller as the clock sees it: starts the music when told, counts load failures.
class RecordingPlay : public GameController {
    ENGINE_COMPONENT(RecordingPlay)

public:
    void startGame(int) override {
        ++starts;
        gameState = GameState::PLAYING;
        if (musicController) musicController->PlayMusic();
    }
    void OnMapDownloadFailed(const Song&) override { ++loadFailures; }
    void Update() override {}  // the test drives the clock by hand
    void SkipTime(float time) override { skippedTo = time; }
    float skippedTo = -1.f;
    int starts = 0;
    int loadFailures = 0;
};

// Records the music time of every beat tick.
class BeatRecorder : public engine::Component, public ITickable {
    ENGINE_COMPONENT(BeatRecorder)

public:
    void Tick(int) override { times.push_back(clock->GetCurrentTimePlay()); }
    MusicController* clock = nullptr;
    std::vector<float> times;
};

class MusicControllerTest : public testing::FoundationTest {
protected:
    void SetUp() override {
        FoundationTest::SetUp();
        PlayOptions::SetCurrent(&options);
        engine::Engine::RunFrames(1);
        MakePlay();
    }
    // A fresh game scene; the last one goes, as a new level load would replace it.
    void MakePlay() {
        if (play) engine::Object::DestroyImmediate(play->gameObject());
        engine::GameObject* scene = engine::GameObject::Create("GameScene");
        play = scene->AddComponent<RecordingPlay>();
        clock = scene->AddComponent<MusicController>();
        play->musicController = clock;
    }
    static std::filesystem::path DataMusic(const std::string& name) {
        std::filesystem::path folder = engine::DataFolder::Path() / "MusicData";
        std::filesystem::create_directories(folder);
        return folder / (name + ".mp3");
    }
    static std::filesystem::path Packaged(const std::string& name) {
        return *engine::Resources::Find("MusicData/" + name, {".mp3"});
    }
    void TearDown() override {
        PlayOptions::SetCurrent(nullptr);
        FoundationTest::TearDown();
    }

    static Song Tutorial() {
        std::optional<SongData> catalogue = SongData::LoadResource("SongData");
        const Song* song = catalogue ? catalogue->FindSong(Song::TutorialId) : nullptr;
        if (!song) {
            ADD_FAILURE() << "the packaged catalogue has no tutorial";
            return Song();
        }
        return *song;
    }

    static Song FileSong(const std::string& fileId, bool vocal) {
        return Song("test-song", fileId, "Test", "Nobody", true, false, true, vocal);
    }

    // Frames (no time passing for the music) until the audio has loaded or failed; decoding
    // runs on an engine thread.
    void WaitForLoad() {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!clock->CanStartGame() && play->loadFailures == 0 && std::chrono::steady_clock::now() < deadline) {
            engine::Engine::RunFrames(1, kFrame);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }

    void Load(const Song& song) {
        clock->Init(song, play);
        clock->LoadMusic(song);
        WaitForLoad();
    }

    PlayOptions options;
    RecordingPlay* play = nullptr;
    MusicController* clock = nullptr;
};

TEST_F(MusicControllerTest, TutorialHandsOutEveryNoteOnceInOrderAtItsTimeAndEndsOnce) {
    const Song song = Tutorial();
    auto* recorder = engine::GameObject::Create("beat")->AddComponent<BeatRecorder>();
    recorder->clock = clock;
    clock->Add(recorder->gameObject());

    Load(song);
    ASSERT_TRUE(clock->CanStartGame());
    ASSERT_EQ(play->starts, 1);
    EXPECT_TRUE(clock->IsPlaying());  // chart events may fire from now on
    play->gameState = GameState::PAUSE;
    EXPECT_FALSE(clock->IsPlaying()) << "a paused play fires no chart events";
    play->gameState = GameState::PLAYING;
    ASSERT_TRUE(clock->levelData);
    const std::vector<BoxBaseData> chart = clock->levelData->boxes;
    ASSERT_FALSE(chart.empty());
    const float length = clock->GetTotalTimePlay();
    ASSERT_GT(length, chart.back().start_time);

    struct Handed {
        float start;
        float at;
    };
    std::vector<Handed> handed;
    int ends = 0;
    float endAt = -1.f;
    const int frames = static_cast<int>((length + 3.f) / kFrame);
    for (int i = 0; i < frames; ++i) {
        engine::Engine::RunFrames(1, kFrame);
        const float t = clock->GetCurrentTimePlay();
        while (BoxBaseData* note = clock->GetNextNote(t)) handed.push_back({note->start_time, t});
        if (clock->CheckEndSong()) {
            ++ends;
            if (endAt < 0) endAt = t;
        }
    }

    ASSERT_EQ(handed.size(), chart.size());
    for (size_t i = 0; i < chart.size(); ++i) {
        SCOPED_TRACE("note " + std::to_string(i));
        EXPECT_FLOAT_EQ(handed[i].start, chart[i].start_time);
        EXPECT_GE(handed[i].at, handed[i].start);
        EXPECT_LE(handed[i].at - handed[i].start, kFrame + 1e-3);
    }
    EXPECT_EQ(clock->GetNextNote(length), nullptr);
    EXPECT_EQ(ends, 1);
    const float limit = length - 2.f * static_cast<float>(kFrame) - 0.1f;
    EXPECT_GE(endAt, limit);
    EXPECT_LE(endAt, limit + kFrame + 1e-3);
    EXPECT_FALSE(clock->musicPlayer->GetAudioSource()->isPlaying());

    // Beat ticks from the music: one a beat, a frame late at most, inside the song.
    const float tpb = 60.f / static_cast<float>(clock->levelData->bpm);
    std::vector<float> inSong;
    for (float t : recorder->times)
        if (t > 1.f && t < length - 1.f) inSong.push_back(t);
    ASSERT_GE(inSong.size(), 2u);
    for (size_t i = 1; i < inSong.size(); ++i) {
        SCOPED_TRACE("tick " + std::to_string(i));
        EXPECT_NEAR(inSong[i] - inSong[i - 1], tpb, kFrame + 1e-3);
    }
    EXPECT_NEAR(static_cast<float>(inSong.size()), (length - 2.f) / tpb, 1.5f);
}

TEST_F(MusicControllerTest, FailedAudioLoadEndsLoadingThroughTheLoadFailPath) {
    std::ofstream(DataMusic("broken"), std::ios::binary) << "not an mp3 at all";
    std::filesystem::copy_file(Packaged("tutorial_Inst"), DataMusic("half_Inst"));
    struct Case {
        const char* what;
        Song song;
    };
    const Case cases[] = {
        {"no file anywhere", FileSong("no-such-song", false)},
        {"a file id that is not a plain name", FileSong("../SongData", false)},
        {"a file that does not decode", FileSong("broken", false)},
        {"a vocal song without its voice file", FileSong("half", true)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MakePlay();
        engine::LogCapture log;
        Load(c.song);
        engine::Engine::RunFrames(30, kFrame);
        EXPECT_EQ(play->loadFailures, 1);
        EXPECT_EQ(play->starts, 0);
        EXPECT_FALSE(clock->CanStartGame());
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "SongAudioLoadError"));
    }
}

TEST_F(MusicControllerTest, LoadingAgainReleasesTheClipsReadFromFiles) {
    const Song song = Tutorial();
    Load(song);
    ASSERT_TRUE(clock->CanStartGame());
    MusicPlayer& player = *clock->musicPlayer;
    engine::Ref<engine::AudioClip> firstInst(player.GetAudioSource()->clip());
    engine::Ref<engine::AudioClip> firstVoice(player.GetVoiceSource()->clip());
    ASSERT_TRUE(firstInst && firstVoice);

    clock->Init(song, play);
    clock->LoadMusic(song);
    EXPECT_FALSE(firstInst);  // released when the new load begins
    EXPECT_FALSE(firstVoice);
    EXPECT_EQ(player.GetAudioSource()->clip(), nullptr);
    WaitForLoad();
    ASSERT_TRUE(clock->CanStartGame());
    engine::Ref<engine::AudioClip> second(player.GetAudioSource()->clip());
    ASSERT_TRUE(second);
    EXPECT_GT(second->length(), 1.f);

    clock->Dispose();
    EXPECT_FALSE(second);
    EXPECT_EQ(player.GetAudioSource()->clip(), nullptr);
}

TEST_F(MusicControllerTest, SongFileInTheDataFolderIsPreferredOverThePackagedOne) {
    EXPECT_EQ(MusicPlayer::FindSongFile("tutorial_Inst"), Packaged("tutorial_Inst"));
    std::filesystem::copy_file(Packaged("tutorial_Inst"), DataMusic("tutorial_Inst"));
    EXPECT_EQ(MusicPlayer::FindSongFile("tutorial_Inst"), DataMusic("tutorial_Inst"));
}

// A stage with an instrumental clip and no voice clip: the clock's copy plays without vocals,
// the catalogue's record keeps its flag, and completion comes one fixed step after the call.
TEST_F(MusicControllerTest, StageClipsDecideTheVocalFlagOfTheClocksOwnCopy) {
    std::optional<SongData> catalogue = SongData::LoadResource("SongData");
    ASSERT_TRUE(catalogue);
    const Song* record = catalogue->FindSong(Song::TutorialId);
    ASSERT_TRUE(record && record->hasVocal);
    std::unique_ptr<engine::AudioClip> inst = engine::AudioClip::Create("inst", 48000 * 4, 1, 48000);
    auto* stage = engine::GameObject::Create("stage")->AddComponent<MapData>();
    stage->musicInst = inst.get();
    play->mapData = stage;

    clock->Init(*record, play);
    clock->LoadMusic(*record);
    EXPECT_FALSE(clock->CanStartGame());
    WaitForLoad();
    ASSERT_TRUE(clock->CanStartGame());
    EXPECT_TRUE(record->hasVocal);
    EXPECT_FALSE(clock->currentSong.hasVocal);
    EXPECT_EQ(clock->musicPlayer->GetAudioSource()->clip(), inst.get());
    EXPECT_EQ(clock->musicPlayer->GetVoiceSource()->clip(), nullptr);
    EXPECT_FLOAT_EQ(clock->GetTotalTimePlay(), 4.f);
    clock->Dispose();  // clips of a stage are never released by the player
    EXPECT_TRUE(inst->isLoaded());
}

// Music from the device: it plays alone, is reported during the call and stays the caller's.
TEST_F(MusicControllerTest, CustomClipPlaysWithoutVocalsAndIsNeverReleased) {
    options.customAudioClip = std::shared_ptr<engine::AudioClip>(engine::AudioClip::Create("mine", 48000 * 3, 1, 48000));
    const Song song = Tutorial();
    clock->Init(song, play);
    clock->LoadMusic(song);
    EXPECT_TRUE(clock->CanStartGame());
    EXPECT_EQ(play->starts, 1);
    const MusicPlayer& player = *clock->musicPlayer;
    EXPECT_FALSE(player.loadedSong->hasVocal);
    EXPECT_EQ(player.GetAudioSource()->clip(), options.customAudioClip.get());
    clock->Dispose();
    EXPECT_EQ(player.GetAudioSource()->clip(), options.customAudioClip.get());
    EXPECT_TRUE(options.customAudioClip->isLoaded());
}

// A stage with a background video plays through the video-aware player, which holds the video
// back until the music plays.
TEST_F(MusicControllerTest, StageWithVideoPlaysThroughTheVideoPlayer) {
    std::unique_ptr<engine::AudioClip> inst = engine::AudioClip::Create("inst", 48000 * 2, 1, 48000);
    auto* stage = engine::GameObject::Create("stage")->AddComponent<MapData>();
    stage->musicInst = inst.get();
    stage->videoPlayer = engine::GameObject::Create("video")->AddComponent<engine::VideoPlayer>();
    play->mapData = stage;
    const Song song = Tutorial();
    clock->Init(song, play);
    auto* videoMusic = dynamic_cast<MusicVideoPlayer*>(clock->musicPlayer.get());
    ASSERT_NE(videoMusic, nullptr);
    clock->LoadMusic(song);
    EXPECT_EQ(videoMusic->videoPlayer.get(), stage->videoPlayer.get());
    EXPECT_FALSE(stage->videoPlayer->playOnAwake);
}

// A stage video that streams from the video site carries its own music player: the clock uses it.
TEST_F(MusicControllerTest, StageVideoWithAnOnlinePlayerIsTheMusicPlayer) {
    auto* stage = engine::GameObject::Create("stage")->AddComponent<MapData>();
    engine::GameObject* videoObject = engine::GameObject::Create("video");
    stage->videoPlayer = videoObject->AddComponent<engine::VideoPlayer>();
    auto* online = videoObject->AddComponent<YoutubeVideoPlayer>();
    play->mapData = stage;
    clock->Init(Tutorial(), play);
    EXPECT_EQ(clock->musicPlayer.get(), online);
    EXPECT_EQ(clock->GetComponent<MusicVideoPlayer>(), nullptr);
}

// The practice range of the selection: the song ends at its end even though the music is
// longer, and a start is skipped to once the audio is in.
TEST_F(MusicControllerTest, PracticeRangeSkipsToItsStartAndEndsTheSongAtItsEnd) {
    options.startTimeCustom = 2;
    options.endTimeCustom = 6;
    std::unique_ptr<engine::AudioClip> inst = engine::AudioClip::Create("inst", 48000 * 10, 1, 48000);
    auto* stage = engine::GameObject::Create("stage")->AddComponent<MapData>();
    stage->musicInst = inst.get();
    play->mapData = stage;
    const Song song = Tutorial();
    Load(song);
    ASSERT_TRUE(clock->CanStartGame());
    EXPECT_FLOAT_EQ(play->skippedTo, 2.f);
    float endAt = -1.f;
    bool stoppedNotes = false;
    for (int i = 0; i < 10 * 60 && endAt < 0; ++i) {
        engine::Engine::RunFrames(1, kFrame);
        if (clock->CheckEndSong()) endAt = clock->GetCurrentTimePlay();
        if (!clock->CanGenerateNextNote() && !stoppedNotes) {
            stoppedNotes = true;
            EXPECT_GT(clock->GetCurrentTimePlay(), 6.f - 2.f * kFrame - 0.1f - 1.f);
        }
    }
    EXPECT_TRUE(stoppedNotes);
    EXPECT_NEAR(endAt, 6.f - 2.f * kFrame - 0.1f, kFrame + 1e-3);

    // An end at or before the start is ignored: the song's own end applies.
    options.startTimeCustom = 5;
    options.endTimeCustom = 5;
    clock->ApplyCustomTimeRange(song);
    EXPECT_FLOAT_EQ(clock->currentSong.startTime, 5.f);
    EXPECT_FLOAT_EQ(clock->currentSong.endTime, song.endTime);
}

// Queries over the chart: the next note of a side, pool sizes, tempo changes by time.
TEST_F(MusicControllerTest, ChartQueriesFollowTheNoteListAndTempoIntervals) {
    clock->levelData = clock->gameObject()->AddComponent<LevelData>();
    auto note = [](float start, bool own, float length = 0.f, std::string tag = "") {
        BoxBaseData n;
        n.start_time = start;
        n.mustHitSection = own;
        n.length = length;
        n.note_tag = std::move(tag);
        return n;
    };
    clock->levelData->boxes = {note(1.f, false), note(1.f, true), note(2.f, false, 0.5f, "x"),
                               note(2.6f, true, 0.f, "x"), note(2.8f, true, 0.f, "x")};
    struct Case {
        float time;
        int side;
        float start;  // -1: none
        bool own;
    };
    const Case byTime[] = {
        {0.f, 0, 1.f, false}, {1.f, 1, 2.f, false}, {1.f, 2, 2.6f, true}, {2.8f, 0, -1.f, false}, {0.f, 3, -1.f, false},
    };
    for (const Case& c : byTime) {
        SCOPED_TRACE(std::to_string(c.time) + " side " + std::to_string(c.side));
        const BoxBaseData* n = clock->GetNoteByTime(c.time, c.side);
        if (c.start < 0) {
            EXPECT_EQ(n, nullptr);
            continue;
        }
        ASSERT_NE(n, nullptr);
        EXPECT_FLOAT_EQ(n->start_time, c.start);
        EXPECT_EQ(n->mustHitSection, c.own);
    }
    const BoxBaseData* swap = clock->GetNextNoteSwap(0.f, 1);  // opponent at 1, then the player after 1
    ASSERT_NE(swap, nullptr);
    EXPECT_FLOAT_EQ(swap->start_time, 2.6f);

    EXPECT_EQ(clock->GetMaxNoteByTag("", -1, 0.1f), 3);     // the two notes at 1 s overlap
    EXPECT_EQ(clock->GetMaxNoteByTag("x", -1, 0.5f), 4);    // 2.6 and 2.8 within 0.5 s of 2.5
    EXPECT_EQ(clock->GetMaxNoteByTag("x", 1, 0.5f), 2);     // one long note
    EXPECT_EQ(clock->GetMaxNoteByTag("none", -1, 1.f), 2);  // nothing selected

    // Two notes at the same time: one per call.
    EXPECT_NE(clock->GetNextNote(1.f), nullptr);
    EXPECT_NE(clock->GetNextNote(1.f), nullptr);
    EXPECT_EQ(clock->GetNextNote(1.f), nullptr);

    clock->levelData->listBPMChanged = {BPMInfo(0.f, 10.f, 0, 120), BPMInfo(10.f, 20.f, 120, 0), BPMInfo(20.f, 30.f, 0, 90)};
    clock->bpm = 100;
    clock->beatIndex = 7;
    clock->UpdateBpmByTime(5.f);
    EXPECT_EQ(clock->bpm, 120);
    EXPECT_EQ(clock->beatIndex, 0);
    clock->beatIndex = 7;
    clock->UpdateBpmByTime(6.f);   // the tempo in force: nothing, the beat count stays
    clock->UpdateBpmByTime(15.f);  // a tempo of 0 is no tempo
    EXPECT_EQ(clock->bpm, 120);
    EXPECT_EQ(clock->beatIndex, 7);
    clock->UpdateBpmByTime(25.f);
    EXPECT_EQ(clock->bpm, 90);
}

}  // namespace
}  // namespace starcue

namespace starcue {
namespace {

// A clock at a fixed music time, for the star share.
class FixedTimeClock : public MusicController {
    ENGINE_COMPONENT(FixedTimeClock)

public:
    float GetCurrentTimePlay() const override { return at; }
    float at = 0.f;
};

TEST_F(MusicControllerTest, StarsCountTheShareOfTheMusicPlayedWithoutRoundingAcrossABound) {
    auto* stars = engine::GameObject::Create("stars")->AddComponent<FixedTimeClock>();
    stars->totalTime = 100.f;
    // (time + 1) / length must be above 30, 60 or 99 percent: 29 s and 59 s sit exactly on a bound.
    const struct {
        float at;
        int stars;
    } cases[] = {{28.f, 0}, {29.f, 0}, {29.5f, 1}, {59.f, 1}, {59.5f, 2}, {98.f, 2}, {98.5f, 3}};
    for (const auto& c : cases) {
        stars->at = c.at;
        EXPECT_EQ(stars->GetGameStarByNotePass(0), c.stars) << "at " << c.at << " s of 100 s";
    }
    stars->totalTime = 0.f;
    EXPECT_EQ(stars->GetGameStarByNotePass(0), 0) << "nothing loaded";
}

}  // namespace
}  // namespace starcue
