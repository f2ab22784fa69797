// The online-video music player on a real 200 s test video: the video as the clock, the song
// audio as the clock with the video as picture, a play that waits for the seek, the time-out of a
// video that never loads, stand-alone preloads, and the scene events of a video's start and end;
// and on a video with sound: heard as the song and followed by the clock, or kept silent where
// the song audio plays.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <random>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSettings.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/ClockProbe.h"
#include "engine/audio/VirtualAudioDevice.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/services/Services.h"
#include "engine/services/VideoSitePlayer.h"
#include "engine/services/VideoSiteTestSupport.h"
#include "engine/video/VideoPlayer.h"
#include "engine/video/VideoTestSupport.h"
#include "foundation/FoundationTestSupport.h"
#include "foundation/GameConfig.h"
#include "songs/MapData.h"
#include "songs/VideoPlayerListener.h"
#include "songs/YoutubeVideoPlayer.h"

namespace starcue {
namespace {

constexpr double kFrame = 1.0 / 60.0;

engine::testing::SuiteVideo& longVideo = engine::testing::SuiteVideo::Add("onlinevideo", 200, 32, 1);
// 8 s whose sound says where in the track it is (see engine/video/VideoTestSupport.h).
constexpr int64_t kSoundFrames = 8 * 48000;
engine::testing::SuiteVideo& soundVideo = engine::testing::SuiteVideo::Add("stagesound", 8, 32, 5, engine::testing::TestSound::Position);

// A stage whose video object carries the package player (on the test video), the engine video
// player, the online-video music player and the audio source the video's sound would use.
class YoutubeVideoPlayerTest : public testing::FoundationTest {
protected:
    void SetUp() override {
        FoundationTest::SetUp();
        if (!longVideo.ready) GTEST_SKIP() << "the ffmpeg command is not available to make the test video";
        site = &engine::Services::SetVideoSite(std::make_unique<engine::testing::ScriptedVideoSite>());
        engine::GameObject* object = engine::GameObject::Create("StageVideo");
        video = object->AddComponent<engine::VideoPlayer>();
        video->playOnAwake = false;
        ownSound = object->AddComponent<engine::AudioSource>();
        package = object->AddComponent<engine::VideoSitePlayer>();
        package->address = longVideo.video.string();
        loadingPanel = engine::GameObject::Create("LoadingPanel", object->transform());
        package->loadingIndicator = engine::GameObject::Create("Spinner", loadingPanel->transform());
        player = object->AddComponent<YoutubeVideoPlayer>();
        player->gLoadingError = engine::GameObject::Create("LoadingError");
        player->gLoadingError->SetActive(false);
        player->onLoadMusicCompleted.AddListener([this] { ++completed; });

        stage = engine::GameObject::Create("stage")->AddComponent<MapData>();
        stage->videoPlayer = video;
        stage->musicInst = inst.get();
        song.id = "video_song";
        song.hasVocal = false;
    }
    void RunUntil(const std::function<bool()>& done, int maxFrames = 30) {
        for (int i = 0; i < maxFrames && !done(); ++i) engine::Engine::RunFrames(1, kFrame);
    }
    void LoadAndSeek() {
        player->LoadSongAudio(song, stage.get());
        RunUntil([this] { return completed > 0 && player->isVideoPlayerSeekComplete; });
        ASSERT_EQ(completed, 1);
        ASSERT_TRUE(player->isVideoPlayerSeekComplete);
    }

    std::unique_ptr<engine::AudioClip> inst = engine::AudioClip::Create("inst", 48000 * 60, 1, 48000);
    engine::testing::ScriptedVideoSite* site = nullptr;
    engine::VideoPlayer* video = nullptr;
    engine::AudioSource* ownSound = nullptr;
    engine::VideoSitePlayer* package = nullptr;
    engine::GameObject* loadingPanel = nullptr;
    YoutubeVideoPlayer* player = nullptr;
    engine::Ref<MapData> stage;
    Song song;
    int completed = 0;
};

TEST_F(YoutubeVideoPlayerTest, VideoIsTheClockFromItsStartTime) {
    player->startTime = 30;
    LoadAndSeek();
    EXPECT_FALSE(player->useSongAudio);
    EXPECT_TRUE(player->isYoutubeReadyToStart);
    EXPECT_DOUBLE_EQ(video->time(), 30.0);
    EXPECT_FLOAT_EQ(player->GetTime(), 0.f);

    player->ChangeTime(10.f);
    EXPECT_FALSE(player->isVideoPlayerSeekComplete);
    engine::Engine::RunFrames(1, kFrame);
    EXPECT_TRUE(player->isVideoPlayerSeekComplete);
    EXPECT_DOUBLE_EQ(video->time(), 40.0);
    player->ChangeTime(15.5f);
    engine::Engine::RunFrames(1, kFrame);
    EXPECT_DOUBLE_EQ(video->time(), 45.5);
    EXPECT_FLOAT_EQ(player->GetTime(), 15.5f);

    struct Case {
        int startTime, endTime;
        float length;
    };
    const Case lengths[] = {{10, 0, 190.f}, {10, 120, 110.f}, {10, 250, 190.f}};
    for (const Case& c : lengths) {
        player->startTime = c.startTime;
        player->endTime = c.endTime;
        EXPECT_NEAR(player->GetLength(), c.length, 1e-3) << "end " << c.endTime;
    }

    player->Play();
    engine::Engine::RunFrames(3, kFrame);
    EXPECT_TRUE(video->isPlaying());
    EXPECT_TRUE(player->isPlayed);
    EXPECT_FALSE(player->GetAudioSource()->isPlaying());  // the video is the song
    player->Pause();
    EXPECT_FALSE(video->isPlaying());
}

// A stage that plays only the picture: the song audio is the clock, loudness goes to the song's
// sources only, and completion is raised once, when the later of video and audio is in.
TEST_F(YoutubeVideoPlayerTest, SongAudioIsTheClockAndTheVideoFollows) {
    stage->isYoutubeVideoOnly = true;
    player->startTime = 30;
    LoadAndSeek();
    engine::Engine::RunFrames(3, kFrame);
    EXPECT_EQ(completed, 1);
    EXPECT_TRUE(player->useSongAudio);
    EXPECT_FLOAT_EQ(ownSound->volume(), 0.f);
    EXPECT_FLOAT_EQ(player->GetLength(), 60.f);

    player->SetVolume(0, 0.5f);
    player->SetVolume(1, 0.25f);
    EXPECT_FLOAT_EQ(player->GetAudioSource()->volume(), 0.5f);
    EXPECT_FLOAT_EQ(player->GetVoiceSource()->volume(), 0.25f);
    EXPECT_FLOAT_EQ(ownSound->volume(), 0.f);

    player->ChangeTime(10.f);
    EXPECT_NEAR(player->GetTime(), 10.f, 1e-3);
    engine::Engine::RunFrames(1, kFrame);
    EXPECT_DOUBLE_EQ(video->time(), 40.0);
}

TEST_F(YoutubeVideoPlayerTest, MusicFromTheDeviceLoadsAndPlaysWithoutTheVideo) {
    std::unique_ptr<engine::AudioClip> mine = engine::AudioClip::Create("mine", 48000 * 30, 1, 48000);
    player->LoadSongAudio(song, mine.get());
    RunUntil([this] { return completed > 0; });
    ASSERT_EQ(completed, 1);
    player->Play();
    engine::Engine::RunFrames(3, kFrame);
    EXPECT_EQ(player->GetAudioSource()->clip(), mine.get());
    EXPECT_TRUE(player->GetAudioSource()->isPlaying());
    EXPECT_FALSE(video->isPlaying());
    EXPECT_GT(player->GetTime(), 0.f);  // the device's music is the clock
}

TEST_F(YoutubeVideoPlayerTest, PlayStartsNothingUntilTheFirstSeekIsDone) {
    stage->isYoutubeVideoOnly = true;
    player->startTime = 30;
    player->LoadSongAudio(song, stage.get());
    player->Play();
    engine::Engine::RunFrames(1, kFrame);  // the video is in and seeks to its start time
    EXPECT_TRUE(player->isYoutubeReadyToStart);
    EXPECT_FALSE(player->isVideoPlayerSeekComplete);
    EXPECT_FALSE(player->GetAudioSource()->isPlaying());
    EXPECT_FALSE(video->isPlaying());
    engine::Engine::RunFrames(1, kFrame);
    EXPECT_TRUE(player->isVideoPlayerSeekComplete);
    EXPECT_TRUE(player->GetAudioSource()->isPlaying());
    EXPECT_TRUE(video->isPlaying());
}

// The site never names a stream: the play starts without the video after the wait, and later
// seeks (a revival) do not wait for a video that cannot seek.
TEST_F(YoutubeVideoPlayerTest, AVideoThatNeverLoadsTimesOut) {
    stage->isYoutubeVideoOnly = true;
    package->videoId = "abc";
    player->LoadSongAudio(song, stage.get());
    const int almost = static_cast<int>((GameConfig::TIME_WAIT_YOUTUBE_LOAD - 0.1f) / kFrame);
    engine::Engine::RunFrames(almost, kFrame);
    EXPECT_EQ(completed, 0);
    EXPECT_FALSE(player->gLoadingError->activeSelf());
    EXPECT_TRUE(loadingPanel->activeSelf());
    EXPECT_TRUE(package->loadingIndicator->activeSelf());

    engine::Engine::RunFrames(static_cast<int>(0.2 / kFrame), kFrame);
    EXPECT_EQ(completed, 1);
    EXPECT_TRUE(player->isYoutubeReadyToStart);
    EXPECT_TRUE(player->isVideoPlayerSeekComplete);
    EXPECT_FALSE(player->isYoutubeLoadError);  // a play's load relies on the time-out only
    EXPECT_TRUE(player->gLoadingError->activeSelf());
    EXPECT_FALSE(loadingPanel->activeSelf());

    player->ChangeTime(3.f);
    player->Play();
    engine::Engine::RunFrames(2, kFrame);
    EXPECT_TRUE(player->GetAudioSource()->isPlaying());
    EXPECT_EQ(site->asked, std::vector<std::string>{"abc"});
}

TEST_F(YoutubeVideoPlayerTest, PreloadOfAStandAloneVideoSetsTheFlagsCallersWaitFor) {
    struct Case {
        const char* address;
        bool loadError;
    };
    const Case cases[] = {{"", false}, {"rtmp://example.invalid/live", true}};
    for (const Case& c : cases) {
        if (*c.address) package->address = c.address;
        player->isYoutubeReadyToStart = player->isVideoPlayerSeekComplete = player->isYoutubeLoadError = false;
        player->startTime = 5;
        player->Preload();
        RunUntil([this] { return player->isYoutubeReadyToStart && player->isVideoPlayerSeekComplete; });
        EXPECT_TRUE(player->isYoutubeReadyToStart) << c.address;
        EXPECT_TRUE(player->isVideoPlayerSeekComplete) << c.address;
        EXPECT_EQ(player->isYoutubeLoadError, c.loadError) << c.address;
        EXPECT_EQ(completed, 0) << c.address;  // stand-alone videos are no song load
        if (c.loadError) continue;
        EXPECT_DOUBLE_EQ(video->time(), 5.0);
        EXPECT_NEAR(player->GetLength(), 195.f, 1e-3);
        player->Play();
        engine::Engine::RunFrames(2, kFrame);
        EXPECT_TRUE(video->isPlaying());
        player->Pause();
    }
}

class StageVideoSound : public YoutubeVideoPlayerTest {
protected:
    void SetUp() override {
        YoutubeVideoPlayerTest::SetUp();
        if (IsSkipped()) return;
        if (!soundVideo.ready) GTEST_SKIP() << "the ffmpeg command is not available to make the test video";
        package->address = soundVideo.video.string();
        device().StartCapture();
    }
    static engine::VirtualAudioDevice& device() { return dynamic_cast<engine::VirtualAudioDevice&>(engine::AudioSettings::device()); }
    static int64_t TrackFrameAt(size_t frame) { return engine::testing::PositionFrame(device().captured()[frame * 2], kSoundFrames); }
    static size_t Captured() { return device().captured().size() / 2; }
};

// The video is the song: its sound is heard from the start time on, every frame once, and the
// music clock is its played position.
TEST_F(StageVideoSound, IsHeardAsTheSongAndIsItsClock) {
    player->startTime = 2;
    LoadAndSeek();
    player->Play();
    RunUntil([this] { return video->isPlaying(); });
    std::mt19937 gen(8);
    std::uniform_real_distribution<double> frame(0.010, 0.024);
    for (int i = 0; i < 90; ++i) {
        engine::Engine::RunFrames(1, frame(gen));
        const double heard = static_cast<double>(TrackFrameAt(Captured() - 1) + 1) / 48000;
        ASSERT_NEAR(player->GetTime(), heard - 2.0, 0.0005) << "frame " << i;
    }
    size_t first = 0;
    while (first < Captured() && TrackFrameAt(first) < 0) ++first;
    ASSERT_LT(first, Captured());
    for (size_t k = first; k < Captured(); ++k) ASSERT_EQ(TrackFrameAt(k), 2 * 48000 + static_cast<int64_t>(k - first)) << k;
}

// Where the song audio plays (picture-only stage videos, background videos), the video's sound
// is not heard over it.
TEST_F(StageVideoSound, StaysSilentWhereTheSongAudioPlays) {
    stage->isYoutubeVideoOnly = true;
    LoadAndSeek();
    player->Play();
    RunUntil([this] { return video->isPlaying(); });
    engine::Engine::RunFrames(20, kFrame);

    auto* background = engine::GameObject::Create("background")->AddComponent<MusicVideoPlayer>();
    auto* backgroundVideo = engine::GameObject::Create("backgroundVideo")->AddComponent<engine::VideoPlayer>();
    backgroundVideo->url = soundVideo.video.string();
    stage->videoPlayer = backgroundVideo;
    background->LoadSongAudio(song, stage.get());
    background->Play();
    engine::Engine::RunFrames(20, kFrame);
    EXPECT_TRUE(backgroundVideo->isPlaying());
    EXPECT_GT(backgroundVideo->time(), 0.2);

    const auto& out = device().captured();
    EXPECT_TRUE(std::all_of(out.begin(), out.end(), [](float v) { return v == 0.f; }));  // the song clip is silence
}

TEST_F(YoutubeVideoPlayerTest, ListenerTurnsTheVideosStartAndEndIntoSceneEvents) {
    auto* listener = engine::GameObject::Create("listener")->AddComponent<VideoPlayerListener>();
    listener->videoPlayer = video;
    int starts = 0, stops = 0;
    listener->OnVideoStart.AddListener([&] { ++starts; });
    listener->OnVideoStop.AddListener([&] { ++stops; });
    engine::Engine::RunFrames(1, kFrame);  // the listener subscribes when it starts
    video->url = longVideo.video.string();
    video->SetTime(199.5);
    video->Play();
    engine::Engine::RunFrames(2, kFrame);
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(stops, 0);
    engine::Engine::RunFrames(40, kFrame);
    EXPECT_EQ(stops, 1);
}

}  // namespace
}  // namespace starcue
