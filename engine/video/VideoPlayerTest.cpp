/*
 * Steps the engine frame by frame and checks a video player's time, pictures, notices and the
 * samples that reach a virtual audio device. The clips are registered as global test environments,
 * so GoogleTest makes them before the first test, and tests that need one skip when it is not
 * ready. Two fixtures build a player with playOnAwake off, one on a silent clip timed by game
 * frames, one on a clip whose sample values tell their place in the track. A default frame is 1/60
 * s, which most expected times are built on. One test runs in real time on SDL's dummy driver
 * instead, and the last checks address resolution without an engine.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <vector>

#include "engine/audio/AudioSettings.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/ClockProbe.h"
#include "engine/audio/VirtualAudioDevice.h"
#include "engine/core/Log.h"
#include "engine/core/TestSupport.h"
#include "engine/video/VideoDecoder.h"
#include "engine/video/VideoPlayer.h"
#include "engine/video/VideoTestSupport.h"

namespace engine {
namespace {

// A 1-second, 25 fps, 32x32 test pattern made once for the whole suite, and frame 12 of it as
// FFmpeg itself converts it to RGBA.
class PatternVideo : public testing::SuiteVideo {
public:
    // No sound track, so the player's time follows game frames and tests can expect frames / 60.
    // One second at 25 fps gives picture indices 0 to 24.
    PatternVideo() : SuiteVideo("video", 1, 32, 25) {}
    void SetUp() override {
        SuiteVideo::SetUp();
        // A clip that could not be made leaves ready false, and && then skips this second run. The
        // comma is escaped because a bare one separates filters. Raw RGBA has no header, so the
        // file is 32 * 32 * 4 = 4096 bytes and compares byte for byte with the player's buffer.
        ready = ready && testing::RunProgram({"ffmpeg", "-nostdin", "-hide_banner", "-loglevel", "error", "-y", "-i", video.string(), "-vf",
                                              "select=eq(n\\,12)", "-sws_flags", "bilinear", "-frames:v", "1", "-f", "rawvideo",
                                              "-pix_fmt", "rgba", (dir / "frame12.rgba").string()});
        if (ready) {
            std::ifstream in(dir / "frame12.rgba", std::ios::binary);
            // istreambuf_iterator hands over raw bytes; istream_iterator would skip those that
            // look like white space.
            frame12.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        }
    }

    std::vector<uint8_t> frame12;
};

// GoogleTest takes ownership of the environment, so the reference holds through the tests.
// Registration has to come before the tests start, which static initialization ensures.
PatternVideo& pattern = testing::SuiteVideo::Add<PatternVideo>();

class VideoPlayerTest : public testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // GTEST_SKIP returns from SetUp with player still null, and GoogleTest then leaves out the
        // test body, so no test meets the null pointer.
        if (!pattern.ready) GTEST_SKIP() << "the ffmpeg command is not available to make the test video";
        player = GameObject::Create("screen")->AddComponent<VideoPlayer>();
        player->playOnAwake = false;
        player->url = pattern.video.string();
        // Counting rather than setting a flag lets a test tell a notice raised twice from one
        // raised once. Notices come on the main thread, so plain ints need no lock.
        player->prepareCompleted.AddListener([this](VideoPlayer*) { ++prepared; });
        player->started.AddListener([this](VideoPlayer*) { ++startedCount; });
        player->loopPointReached.AddListener([this](VideoPlayer*) { ++ends; });
        player->seekCompleted.AddListener([this](VideoPlayer*) { ++seeks; });
        player->frameReady.AddListener([this](VideoPlayer*, int64_t f) { shown.push_back(f); });
        player->errorReceived.AddListener([this](VideoPlayer*, const std::string&) { ++errors; });
    }
    // Belongs to its game object, not to the fixture: it dangles once a test destroys that object,
    // so such a test watches through a Ref.
    VideoPlayer* player = nullptr;
    int prepared = 0, startedCount = 0, ends = 0, seeks = 0, errors = 0;
    // Frame indices in the order they were raised; stays empty unless the test sets
    // sendFrameReadyEvents.
    std::vector<int64_t> shown;
};

TEST_F(VideoPlayerTest, PlaysEveryFrameOnceAndEndsOnce) {
    // Set before Prepare because frame 0 comes out while preparing and has to be in the list too.
    player->sendFrameReadyEvents = true;
    player->Prepare();
    EXPECT_FALSE(player->isPrepared());
    // One frame is enough because a headless run waits for the decoder.
    Engine::RunFrames(1);
    ASSERT_TRUE(player->isPrepared());
    EXPECT_EQ(prepared, 1);
    EXPECT_NEAR(player->length(), 1.0, 1e-3);
    EXPECT_EQ(player->frameCount(), 25u);
    EXPECT_FLOAT_EQ(player->frameRate(), 25.f);
    EXPECT_EQ(player->width(), 32);
    ASSERT_NE(player->texture(), nullptr);  // the first picture is out before playing
    EXPECT_EQ(player->frame(), 0);

    player->Play();
    Engine::RunFrames(30);
    EXPECT_EQ(startedCount, 1);
    EXPECT_NEAR(player->time(), 30 / 60.0, 1e-5);  // game frames, not the wall clock
    // 30 frames are 0.5 s, and 0.5 * 25 = 12.5, so picture 12 is still showing.
    EXPECT_EQ(player->frame(), 12);
    // The video ends at 1.0 s, about 30 frames in; the others run past the end to show that the
    // notice is not repeated.
    Engine::RunFrames(60);
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(player->isPlaying());
    std::vector<int64_t> all(25);
    for (int i = 0; i < 25; ++i) all[i] = i;
    // Equality with 0 to 24 rules out dropped, repeated and reordered pictures at once.
    EXPECT_EQ(shown, all);
    const VideoFrameBuffer* pic = player->texture();
    EXPECT_EQ(pic->width, 32);
    EXPECT_EQ(pic->height, 32);
    EXPECT_EQ(pic->pixels.size(), 32u * 32 * 4);
    // The version goes up once per picture written: 25 pictures, 25 versions.
    EXPECT_EQ(pic->version, 25u);

    player->Play();  // after the end: from the start again
    Engine::RunFrames(2);
    EXPECT_TRUE(player->isPlaying());
    EXPECT_NEAR(player->time(), 2 / 60.0, 1e-5);
    EXPECT_EQ(ends, 1);
}

TEST_F(VideoPlayerTest, SeekLandsOnTheRightPictureAndNotifiesOnce) {
    player->Play();  // prepares first
    Engine::RunFrames(1);
    EXPECT_EQ(prepared, 1);
    EXPECT_EQ(startedCount, 1);
    player->SetTime(0.5);
    // The target reads back at once, though the seek itself is not done before the next frame.
    EXPECT_DOUBLE_EQ(player->time(), 0.5);
    EXPECT_EQ(seeks, 0);
    Engine::RunFrames(1);
    EXPECT_EQ(seeks, 1);
    EXPECT_EQ(player->frame(), 12);  // 0.48 s .. 0.52 s
    // The picture is FFmpeg's own conversion of that frame, give or take rounding.
    const VideoFrameBuffer* pic = player->texture();
    ASSERT_NE(pic, nullptr);
    // Has to stop the test on a mismatch, since the loop below indexes both buffers by one size.
    ASSERT_EQ(pattern.frame12.size(), pic->pixels.size());
    int worst = 0;
    // uint8_t operands promote to int, so 10 - 13 is -3 and not a wrapped 253.
    for (size_t i = 0; i < pic->pixels.size(); ++i) worst = std::max(worst, std::abs(pic->pixels[i] - pattern.frame12[i]));
    EXPECT_LE(worst, 3);
    EXPECT_NEAR(player->time(), 0.5 + 1 / 60.0, 1e-5);  // like audio: the frame after the seek has played on
    Engine::RunFrames(5);
    EXPECT_EQ(seeks, 1);
    EXPECT_NEAR(player->time(), 0.5 + 6 / 60.0, 1e-5);
}

TEST_F(VideoPlayerTest, PauseSpeedAndLooping) {
    player->isLooping = true;
    player->Play();
    // This frame prepares and starts without moving the time, so the 12 frames after it give
    // exactly 12 / 60.
    Engine::RunFrames(1);
    Engine::RunFrames(12);
    player->Pause();
    EXPECT_FALSE(player->isPlaying());
    Engine::RunFrames(10);
    EXPECT_NEAR(player->time(), 12 / 60.0, 1e-5);
    player->playbackSpeed = 2.f;
    player->Play();
    Engine::RunFrames(15);
    // 12 frames at normal speed plus 15 at double speed: 12 + 2 * 15 = 42. The 10 paused frames
    // add nothing.
    EXPECT_NEAR(player->time(), 42 / 60.0, 1e-5);
    Engine::RunFrames(60);  // 2 s more of video: past the end twice
    // 0.7 s + 60 * 2 / 60 s = 2.7 s, which passes the end at 1.0 and at 2.0 and leaves the time
    // near 0.7 in the third round.
    EXPECT_EQ(ends, 2);
    EXPECT_TRUE(player->isPlaying());
    EXPECT_LT(player->time(), 1.0);
    EXPECT_EQ(seeks, 0);  // looping seeks are not the caller's
}

TEST_F(VideoPlayerTest, BadSourcesLogAnErrorAndNeverPrepare) {
    auto corrupt = pattern.dir / "corrupt.mp4";
    {
        // The fixed seed gives the same noise on each run. The enclosing block closes the stream,
        // so the bytes are on file before the player opens it.
        std::mt19937 gen(9);
        std::ofstream out(corrupt, std::ios::binary);
        for (int i = 0; i < 20000; ++i) out.put(static_cast<char>(gen()));
    }
    auto truncated = pattern.dir / "truncated.mp4";
    // Without overwrite_existing, copy_file throws when the target is already there, as on a
    // repeat in the same folder.
    std::filesystem::copy_file(pattern.video, truncated, std::filesystem::copy_options::overwrite_existing);
    // Keeps the first 300 bytes, so the file begins like a real one and then breaks off.
    std::filesystem::resize_file(truncated, 300);
    const std::string cases[] = {
        (pattern.dir / "missing.mp4").string(), corrupt.string(), truncated.string(), "", "rtmp://example.invalid/live", "concat:a.mp4|b.mp4",
    };
    // One player takes all the addresses in turn, so each case also shows that an earlier failure
    // does not keep it from trying again.
    for (const auto& url : cases) {
        errors = prepared = 0;
        LogCapture log;
        player->url = url;
        player->Play();
        // More than one frame, so an error raised again on each frame would show in the count.
        Engine::RunFrames(3);
        EXPECT_FALSE(player->isPrepared()) << url;
        EXPECT_FALSE(player->isPlaying()) << url;
        EXPECT_EQ(errors, 1) << url;
        EXPECT_EQ(prepared, 0) << url;
        EXPECT_GE(log.Count(LogLevel::Error), 1) << url;
    }
}

TEST_F(VideoPlayerTest, DamagedFramesPlayThroughToTheEnd) {
    auto damaged = pattern.dir / "damaged.mp4";
    std::filesystem::copy_file(pattern.video, damaged, std::filesystem::copy_options::overwrite_existing);
    {
        auto size = static_cast<std::streamoff>(std::filesystem::file_size(damaged));
        // Opening with in and out together keeps the contents; out alone would empty the file.
        std::fstream f(damaged, std::ios::in | std::ios::out | std::ios::binary);
        // Only the second quarter is overwritten. The start and the later half stay whole, and
        // ffmpeg by default writes an MP4's index at the end, so the file still opens.
        f.seekp(size / 4);
        std::mt19937 gen(11);
        for (std::streamoff i = size / 4; i < size / 2; ++i) f.put(static_cast<char>(gen()));
    }
    player->url = damaged.string();
    player->sendFrameReadyEvents = true;
    player->Play();
    // 90 frames are 1.5 s, enough for preparing and the whole 1 s clip.
    Engine::RunFrames(90);
    EXPECT_EQ(errors, 0);
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(player->isPlaying());
    // back() on an empty vector is undefined, so this has to stop the test first.
    ASSERT_FALSE(shown.empty());
    EXPECT_GE(shown.back(), 20);  // pictures after the damage still come through
}

TEST_F(VideoPlayerTest, DestroyingAPlayerMidPlayIsSafe) {
    LogCapture log;
    player->Play();
    Engine::RunFrames(3);
    // A Ref turns false once its object is gone, which the raw pointer cannot tell.
    Ref<VideoPlayer> playing = player;
    Object::Destroy(player->gameObject());
    Engine::RunFrames(3);
    EXPECT_FALSE(playing);
    auto* other = GameObject::Create("other")->AddComponent<VideoPlayer>();
    other->playOnAwake = false;
    other->url = pattern.video.string();
    other->Prepare();
    Ref<VideoPlayer> opening = other;
    Object::DestroyImmediate(other->gameObject());  // while its thread is still opening the file
    // Frames after the destruction give any late result of the opening a chance to show up as an
    // error.
    Engine::RunFrames(2);
    EXPECT_FALSE(opening);
    // The log covers both players; the errors counter listens only to the fixture's own.
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
    EXPECT_EQ(errors, 0);
}

// Videos with a sound track: 4 s of the position track (each sample says where in the track
// it is) and 2 s of a 440 Hz tone in AAC at 44.1 kHz.
constexpr int kSoundSeconds = 4;
// 4 * 48000 = 192000, so track frame n carries the value (n + 1) / 192001.
constexpr int64_t kSoundFrames = kSoundSeconds * 48000;
testing::SuiteVideo& positionVideo = testing::SuiteVideo::Add("soundvideo", kSoundSeconds, 32, 25, testing::TestSound::Position);
testing::SuiteVideo& toneVideo = testing::SuiteVideo::Add("tonevideo", 2, 32, 25, testing::TestSound::Tone);

class VideoSoundTest : public testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        if (!positionVideo.ready || !toneVideo.ready) GTEST_SKIP() << "the ffmpeg command is not available to make the test videos";
        Engine::RunFrames(1);
        device().StartCapture();
        player = GameObject::Create("screen")->AddComponent<VideoPlayer>();
        player->playOnAwake = false;
        player->url = positionVideo.video.string();
        player->loopPointReached.AddListener([this](VideoPlayer*) { ++ends; });
    }
    // A cast to a reference throws std::bad_cast on another kind of device, so a wrong setup fails
    // at once.
    static VirtualAudioDevice& device() { return dynamic_cast<VirtualAudioDevice&>(AudioSettings::device()); }
    // Output frames captured so far (stereo), and the track frame one of them carries.
    static size_t Captured() { return device().captured().size() / 2; }
    // Reads the left channel of interleaved stereo. Track frame 0 carries 1/192001 rather than 0,
    // so silence stays distinct and reads as -1.
    static int64_t TrackFrameAt(size_t frame) { return testing::PositionFrame(device().captured()[frame * 2], kSoundFrames); }

    VideoPlayer* player = nullptr;
    int ends = 0;
};

// The sound is heard in order, each frame once, and the video's time is its played position;
// the picture follows it. A seek is heard from its target on, a pause holds both.
TEST_F(VideoSoundTest, TheSoundTrackPlaysAndIsTheClock) {
    player->Play();
    Engine::RunFrames(1);
    ASSERT_TRUE(player->hasSound());
    std::mt19937 gen(3);
    // Uneven frames of 10 to 24 ms, so the time cannot match the sound merely by counting equal
    // steps.
    std::uniform_real_distribution<double> frame(0.010, 0.024);
    // A failed ASSERT returns from this lambda only; the test body goes on after the call.
    auto playFrames = [&](int n) {
        for (int i = 0; i < n; ++i) {
            Engine::RunFrames(1, frame(gen));
            // The + 1 turns the index of the last frame heard into a count: index 799 means 800
            // frames, or 1/60 s.
            const double heard = static_cast<double>(TrackFrameAt(Captured() - 1) + 1) / 48000;
            ASSERT_NEAR(player->time(), heard, 0.0005) << "frame " << i;
            // The tiny addend keeps a time on a picture boundary from rounding down: 0.52 * 25
            // could come out just below 13.
            ASSERT_EQ(player->frame(), static_cast<int64_t>(std::floor(player->time() * 25 + 1e-9))) << "frame " << i;
        }
    };
    playFrames(60);
    size_t first = 0;
    while (first < Captured() && TrackFrameAt(first) < 0) ++first;
    ASSERT_LT(first, Captured());
    EXPECT_EQ(TrackFrameAt(first), 0);
    // Each output frame must carry the next track frame, so a gap, a repeat or silence in between
    // fails at its exact place.
    for (size_t k = first; k < Captured(); ++k) ASSERT_EQ(TrackFrameAt(k), static_cast<int64_t>(k - first)) << "output frame " << k;

    player->Pause();
    const double paused = player->time();
    const size_t pausedAt = Captured();
    Engine::RunFrames(10);
    EXPECT_DOUBLE_EQ(player->time(), paused);
    EXPECT_EQ(TrackFrameAt(Captured() - 1), -1);  // silence
    player->Play();
    Engine::RunFrames(1);
    // A 1/60 s frame holds 48000 / 60 = 800 samples per channel, so the last one lies 800 past the
    // last heard before the pause.
    EXPECT_EQ(TrackFrameAt(Captured() - 1), TrackFrameAt(pausedAt - 1) + 800);  // on from where it paused

    player->SetTime(3.0);
    EXPECT_DOUBLE_EQ(player->time(), 3.0);  // nothing is queued on the headless output
    // Index of the first output frame still to come, which must already carry the seek's target.
    const size_t seekAt = Captured();
    Engine::RunFrames(1);
    EXPECT_EQ(TrackFrameAt(seekAt), 3 * 48000);
    EXPECT_NEAR(player->time(), 3.0 + 1 / 60.0, 1e-9);
    playFrames(30);
    // The 30 uneven frames add 0.3 to 0.72 s to 3.017 s, so the end at 4 s is still ahead. These
    // 45 add 0.75 s and reach at least 4.06 s.
    Engine::RunFrames(45);
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(player->isPlaying());
    EXPECT_EQ(TrackFrameAt(Captured() - 1), -1);
}

TEST_F(VideoSoundTest, CompressedSoundIsResampledToTheOutputRate) {
    player->url = toneVideo.video.string();
    player->Play();
    Engine::RunFrames(1);
    ASSERT_TRUE(player->hasSound());
    device().StartCapture();
    Engine::RunFrames(60);  // one second at 48 kHz
    const auto& out = device().captured();
    int crossings = 0;
    float peak = 0;
    // Steps over the left channel only; i - 2 is the same channel's previous sample.
    for (size_t i = 2; i < out.size(); i += 2) {
        crossings += (out[i - 2] < 0) != (out[i] < 0);
        peak = std::max(peak, std::abs(out[i]));
    }
    // A sine changes sign twice a period: 2 * 440 = 880. Played at 48 kHz without resampling, the
    // 44.1 kHz track would sound at about 479 Hz and give about 958.
    EXPECT_NEAR(crossings, 880, 4);  // 440 Hz
    EXPECT_NEAR(peak, 0.125f, 0.01f);
    EXPECT_NEAR(player->time(), 1.0, 0.001);  // playing from the frame after it was prepared
}

TEST_F(VideoSoundTest, OutputModesDecideWhereTheSoundGoes) {
    struct Case {
        const char* name;
        VideoPlayer::AudioOutputMode mode;
        bool ownSource;
        float volume;
        bool mute;
        float gain;     // of the sound heard
        bool soundClock;
    };
    using Mode = VideoPlayer::AudioOutputMode;
    // The direct case sets a source volume of 0.5 and still expects full gain, since that mode
    // bypasses the source. Muted or without a source, the sound goes unheard but remains the
    // clock; only None drops it.
    const Case cases[] = {
        {"direct", Mode::Direct, true, 0.5f, false, 1.f, true},
        {"through its source", Mode::AudioSource, true, 0.5f, false, 0.5f, true},
        {"through a muted source", Mode::AudioSource, true, 1.f, true, 0.f, true},
        {"no source to go through", Mode::AudioSource, false, 1.f, false, 0.f, true},
        {"none", Mode::None, true, 1.f, false, 0.f, false},
    };
    for (const Case& c : cases) {
        LogCapture log;
        auto* screen = GameObject::Create(c.name)->AddComponent<VideoPlayer>();
        screen->playOnAwake = false;
        screen->audioOutputMode = c.mode;
        screen->url = positionVideo.video.string();
        if (c.ownSource) {
            auto* sound = screen->gameObject()->AddComponent<AudioSource>();
            sound->SetVolume(c.volume);
            sound->SetMute(c.mute);
        }
        screen->Play();
        Engine::RunFrames(1);
        Engine::RunFrames(30);
        EXPECT_EQ(screen->hasSound(), c.soundClock) << c.name;
        // The same time holds in each case, whether it comes from the sound or, with None, from
        // game frames.
        EXPECT_NEAR(screen->time(), 30 / 60.0, 1e-6) << c.name;
        // The last sample carries the track frame just heard, scaled by the gain.
        const double unscaled = screen->time() * 48000 / static_cast<double>(kSoundFrames + 1);
        // At 0.5 s the last track frame is 23999, with the value 24000 / 192001, about 0.125.
        // Dividing by it leaves the gain alone.
        EXPECT_NEAR(device().captured().back() / unscaled, c.gain, 1e-4) << c.name;
        // The condition groups as (ownSource || other mode) ? 0 : 1. A missing source is warned
        // about once, not on each of the 31 frames.
        EXPECT_EQ(log.Count(LogLevel::Warning), c.ownSource || c.mode != Mode::AudioSource ? 0 : 1) << c.name;
        // Removed before the next case, or its sound would be mixed into the samples that case
        // measures.
        Object::DestroyImmediate(screen->gameObject());
    }
}

// Real time, about 2.5 s, on SDL's dummy driver (see engine/audio/ClockProbe.h): the video's time
// holds to its sound as heard while the decoder streams it, and a seek shows once, when heard.
TEST(VideoSoundOnADevice, TimeHoldsToTheSoundHeard) {
    // Comes before Init because a skip returns at once and would leave the engine running.
    if (!positionVideo.ready) GTEST_SKIP() << "the ffmpeg command is not available to make the test video";
    Engine::Init(std::make_shared<SystemClock>());
    auto* screen = GameObject::Create("screen")->AddComponent<VideoPlayer>();
    screen->playOnAwake = false;
    screen->url = positionVideo.video.string();
    testing::ClockSubject subject{kSoundFrames, [screen] { screen->Play(); }, [screen](double t) { screen->SetTime(t); },
                                  [screen] { return screen->time(); }};
    const testing::ClockRun run = testing::RunOnSdlDriver("dummy", testing::FramePattern::Jittered, 2.5, {{1.5, 0.5}}, subject);
    // Shuts down ahead of the skips and checks below, which may return early. From here on the
    // subject's lambdas hold a dead pointer; only the recorded run is read.
    Engine::Shutdown();
    if (!run.opened) GTEST_SKIP() << "SDL's dummy audio driver is not available";
    const testing::ClockFigures f = run.Figures();
    // Too few steady readings say nothing about the player, so a busy machine skips the test
    // instead of failing it.
    if (f.steadyReadings < 40) GTEST_SKIP() << "the machine is too busy to measure: " << f.lateReadings << " readings in late blocks";
    EXPECT_LT(std::abs(f.meanError), 0.1);
    EXPECT_LE(f.p99Error, 0.5);
    EXPECT_EQ(f.backwardSteps, 0);
    EXPECT_LE(f.overshoot, 0.5);
    EXPECT_EQ(f.framesOffBySeek, 0);
    EXPECT_LE(f.mostJumpsPerSeek, 1);
}

TEST(VideoSources, OnlyFilesAndWebAddressesOpen) {
    struct Case {
        const char* url;
        const char* location;  // "" when refused
        const char* protocols;
    };
    const Case cases[] = {
        {"/videos/intro.mp4", "file:/videos/intro.mp4", "file"},
        {"videos/intro.mp4", "file:videos/intro.mp4", "file"},
        {"file:///videos/my%20intro.mp4", "file:/videos/my intro.mp4", "file"},
        {"file://localhost/videos/a.mp4", "file:/videos/a.mp4", "file"},
        {"dir/odd:name.mp4", "file:dir/odd:name.mp4", "file"},
        {"https://cdn.example/v.mp4", "https://cdn.example/v.mp4", "http,https,tcp,tls,crypto"},
        {"file://server/videos/a.mp4", "", ""},
        {"concat:a.mp4|b.mp4", "", ""},
        {"pipe:0", "", ""},
        {"rtmp://example/live", "", ""},
        {"", "", ""},
    };
    for (const auto& c : cases) {
        VideoSource s = ResolveVideoSource(c.url);
        EXPECT_EQ(s.location, c.location) << c.url;
        EXPECT_EQ(s.protocols, c.protocols) << c.url;
        // An error must be set exactly when the expected location is empty, so a refusal always
        // gives a reason and a success carries none.
        EXPECT_EQ(s.error.empty(), c.location[0] != '\0') << c.url;
    }
}

}  // namespace
}  // namespace engine
