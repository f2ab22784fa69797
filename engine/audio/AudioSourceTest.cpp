#include <gtest/gtest.h>

#include <cmath>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSettings.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/SourceMixer.h"
#include "engine/audio/VirtualAudioDevice.h"
#include "engine/core/Log.h"
#include "engine/core/TestSupport.h"

namespace engine {
namespace {

constexpr int kRate = 48000;  // the virtual device's default output rate
constexpr double kFrame = 1.0 / 60.0;
constexpr int kFrameSamples = kRate / 60;

// A mono clip whose sample i is (i % 1000) / 1000: any sample read from it tells where in the
// clip the mixer was.
std::unique_ptr<AudioClip> RampClip(int frames = kRate, int frequency = kRate) {
    AudioPcm pcm;
    pcm.channels = 1;
    pcm.frequency = frequency;
    pcm.samples.resize(frames);
    for (int i = 0; i < frames; ++i) pcm.samples[i] = static_cast<float>(i % 1000) / 1000.f;
    return AudioClip::FromPcm("ramp", std::move(pcm));
}

std::unique_ptr<AudioClip> ConstantClip(float value, int frames) {
    AudioPcm pcm;
    pcm.channels = 1;
    pcm.frequency = kRate;
    pcm.samples.assign(frames, value);
    return AudioClip::FromPcm("constant", std::move(pcm));
}

class AudioSourceTest : public testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Engine::RunFrames(1);
        source = GameObject::Create("speaker")->AddComponent<AudioSource>();
        clip = RampClip();
        source->SetClip(clip.get());
    }
    VirtualAudioDevice& device() { return dynamic_cast<VirtualAudioDevice&>(AudioSettings::device()); }
    static void Frames(int n) { Engine::RunFrames(n, kFrame); }

    AudioSource* source = nullptr;
    std::unique_ptr<AudioClip> clip;
};

TEST_F(AudioSourceTest, TimeTracksTheVirtualDeviceExactly) {
    source->Play();
    EXPECT_TRUE(source->isPlaying());
    EXPECT_EQ(source->timeSamples(), 0);
    for (int f = 1; f <= 30; ++f) {
        Frames(1);
        ASSERT_EQ(source->timeSamples(), f * kFrameSamples) << "frame " << f;
        ASSERT_NEAR(source->time(), f * kFrame, 1e-6) << "frame " << f;
    }
    EXPECT_NEAR(AudioSettings::dspTime(), 30 * kFrame, 1e-9);  // the output opened with the first Play
}

TEST_F(AudioSourceTest, PauseHoldsAndUnPauseOrPlayResumes) {
    source->Play();
    Frames(10);
    source->Pause();
    EXPECT_FALSE(source->isPlaying());
    Frames(10);
    EXPECT_EQ(source->timeSamples(), 10 * kFrameSamples);
    source->UnPause();
    Frames(5);
    EXPECT_EQ(source->timeSamples(), 15 * kFrameSamples);
    source->Pause();
    Frames(3);
    source->Play();  // resumes a paused source
    Frames(5);
    EXPECT_EQ(source->timeSamples(), 20 * kFrameSamples);
    source->Play();  // restarts a playing one
    EXPECT_EQ(source->timeSamples(), 0);
    Frames(2);
    EXPECT_EQ(source->timeSamples(), 2 * kFrameSamples);
}

TEST_F(AudioSourceTest, SeekingMovesTheClockAndTheAudio) {
    device().StartCapture();
    source->Play();
    Frames(3);
    source->SetTime(0.5f);
    EXPECT_FLOAT_EQ(source->time(), 0.5f);  // at once, before the device played it
    Frames(6);
    EXPECT_EQ(source->timeSamples(), kRate / 2 + 6 * kFrameSamples);
    // The audio after the seek continues from sample 24000 of the clip.
    const auto& out = device().captured();  // stereo
    size_t afterSeek = 3 * kFrameSamples;
    EXPECT_NEAR(out[afterSeek * 2], clip->pcm()->samples[kRate / 2], 1e-6);
    EXPECT_NEAR(out[(afterSeek + 123) * 2 + 1], clip->pcm()->samples[kRate / 2 + 123], 1e-6);

    // A seek while stopped is where the next Play starts.
    source->Stop();
    source->SetTimeSamples(12000);
    EXPECT_EQ(source->timeSamples(), 12000);
    source->Play();
    Frames(1);
    EXPECT_EQ(source->timeSamples(), 12000 + kFrameSamples);
}

TEST_F(AudioSourceTest, PitchChangesSpeedAndPitchTogether) {
    struct Case {
        float pitch;
        int frames;
    };
    for (Case c : {Case{0.5f, 20}, Case{2.f, 20}, Case{1.f, 20}}) {
        source->Stop();
        source->SetPitch(c.pitch);
        device().StartCapture();
        source->Play();
        Frames(c.frames);
        const int expected = static_cast<int>(c.frames * kFrameSamples * c.pitch);
        EXPECT_EQ(source->timeSamples(), expected) << "pitch " << c.pitch;
        // Output sample k holds clip sample k * pitch (resampled, interpolated between samples).
        const auto& out = device().captured();
        for (int k : {1, 100, 333, 799}) {
            double at = k * c.pitch;
            auto i = static_cast<int>(at);
            double frac = at - i;
            const auto& s = clip->pcm()->samples;
            double want = s[i] + (s[i + 1] - s[i]) * frac;
            EXPECT_NEAR(out[static_cast<size_t>(k) * 2], want, 1e-5) << "pitch " << c.pitch << " output " << k;
        }
    }
    // A change while playing keeps the position and goes on at the new rate.
    source->Stop();
    source->SetPitch(1.f);
    source->Play();
    Frames(10);
    source->SetPitch(2.f);
    Frames(10);
    EXPECT_EQ(source->timeSamples(), 10 * kFrameSamples + 20 * kFrameSamples);
}

TEST_F(AudioSourceTest, ClipEndStopsUnlessLooping) {
    auto shortClip = RampClip(kRate / 4);  // 0.25 s = 15 frames
    source->SetClip(shortClip.get());
    source->Play();
    Frames(14);
    EXPECT_TRUE(source->isPlaying());
    Frames(1);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(source->time(), 0.f);

    source->SetLoop(true);
    source->Play();
    Frames(20);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_EQ(source->timeSamples(), (20 * kFrameSamples) % (kRate / 4));
    // Looping off mid-lap: plays to the end of this lap, then stops.
    source->SetLoop(false);
    EXPECT_EQ(source->timeSamples(), (20 * kFrameSamples) % (kRate / 4));
    Frames(10);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, VolumeMuteAndOneShotsReachTheOutput) {
    auto one = ConstantClip(0.5f, kRate);
    auto shot = ConstantClip(0.25f, kFrameSamples * 2);  // two frames long
    source->SetClip(one.get());
    source->SetVolume(0.5f);
    device().StartCapture();
    source->Play();
    Frames(2);
    source->PlayOneShot(shot.get(), 2.f);  // 0.25 * 2 * volume 0.5
    Frames(3);
    source->SetMute(true);
    Frames(2);
    const auto& out = device().captured();
    auto at = [&](int frame, int offset) { return out[(static_cast<size_t>(frame) * kFrameSamples + offset) * 2]; };
    EXPECT_NEAR(at(1, 400), 0.25f, 1e-6);           // clip alone
    EXPECT_NEAR(at(3, 400), 0.25f + 0.25f, 1e-6);   // with the one-shot
    EXPECT_NEAR(at(4, 400), 0.25f, 1e-6);           // one-shot over
    EXPECT_NEAR(at(6, 400), 0.f, 1e-6);             // muted
}

TEST_F(AudioSourceTest, OneShotsCountAsPlayingUntilTheyEnd) {
    source->SetClip(nullptr);
    auto shot = ConstantClip(0.1f, kFrameSamples * 3);
    source->PlayOneShot(shot.get());
    EXPECT_TRUE(source->isPlaying());  // in the same frame
    Frames(2);
    EXPECT_TRUE(source->isPlaying());
    Frames(2);
    EXPECT_FALSE(source->isPlaying());
    source->PlayOneShot(shot.get());
    source->Stop();
    EXPECT_FALSE(source->isPlaying());
    Frames(1);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, ScheduledStartAndEndFollowTheDspClock) {
    auto one = ConstantClip(0.5f, kRate);
    source->SetClip(one.get());
    device().StartCapture();
    const double start = AudioSettings::dspTime() + 0.1;  // 4800 frames from now
    source->PlayScheduled(start);
    source->SetScheduledEndTime(start + 0.25);
    EXPECT_TRUE(source->isPlaying());
    Frames(30);
    const auto& out = device().captured();
    EXPECT_EQ(out[4799 * 2], 0.f);
    EXPECT_NEAR(out[4800 * 2], 0.5f, 1e-6);
    EXPECT_NEAR(out[(4800 + 12000 - 1) * 2], 0.5f, 1e-6);
    EXPECT_EQ(out[(4800 + 12000) * 2], 0.f);
    EXPECT_FALSE(source->isPlaying());

    // A scheduled end already past stops the source at the next block.
    source->Play();
    Frames(2);
    source->SetScheduledEndTime(0.0);
    Frames(1);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, DisabledSourcesStopAndRefuseToPlay) {
    source->Play();
    Frames(2);
    source->gameObject()->SetActive(false);
    EXPECT_FALSE(source->isPlaying());
    LogCapture log;
    source->Play();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
    source->gameObject()->SetActive(true);  // play-on-awake with a clip: plays again
    EXPECT_TRUE(source->isPlaying());
}

TEST_F(AudioSourceTest, DestroyedClipOrSourceIsSafe) {
    source->Play();
    Frames(2);
    clip.reset();  // the owner frees the clip while it plays
    Frames(1);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(source->clip(), nullptr);

    auto other = RampClip();
    auto* second = GameObject::Create("second")->AddComponent<AudioSource>();
    second->SetClip(other.get());
    second->Play();
    Object::DestroyImmediate(second->gameObject());
    Frames(3);
    SourceMixer& mix = *AudioSystem::Get().mixer();
    auto lock = mix.Lock();
    EXPECT_EQ(mix.voiceCount(), 1u);  // the destroyed source's voice is gone
}

}  // namespace
}  // namespace engine
