#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSettings.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/PlaybackClock.h"
#include "engine/audio/SourceMixer.h"
#include "engine/core/TestSupport.h"

namespace engine {
namespace {

constexpr double kRate = 48000;
constexpr int kBurst = 1024;

// A device that hands out 1024 frames at a time: between bursts the published position stands
// still, each burst is stamped with the (slightly jittery) time it was handed out.
struct BurstPublisher {
    std::mt19937 gen{42};
    double stampJitter = 0.0005;
    int64_t frames = 0;
    PlaybackClock::Published published{0, 0, 1.0};  // running from the start

    // Publishes every burst that is due by `now`.
    void RunTo(double now) {
        std::uniform_real_distribution<double> jitter(-stampJitter, stampJitter);
        while ((frames + kBurst) / kRate <= now) {
            frames += kBurst;
            double t = frames / kRate;
            // The stamp is when the callback ran, which wobbles; the frame count is exact.
            published = {t, t + jitter(gen), 1.0};
        }
    }
};

TEST(PlaybackClock, BurstyPublicationsGiveASmoothMonotonicClock) {
    BurstPublisher device;
    PlaybackClock clock;
    clock.Reset(0);
    std::mt19937 gen(3);
    std::uniform_real_distribution<double> frameJitter(-0.003, 0.003);
    double now = 0, previous = -1, worst = 0;
    for (int frame = 0; frame < 60 * 20; ++frame) {  // 20 s of frames at about 60 a second
        now += 1.0 / 60 + frameJitter(gen);
        device.RunTo(now);
        double t = clock.Update(device.published, now);
        ASSERT_GE(t, previous) << "went backwards at frame " << frame;
        if (frame > 5) worst = std::max(worst, std::abs(t - now));
        previous = t;
    }
    EXPECT_LT(worst, 0.001);
}

TEST(PlaybackClock, SmallErrorsArePulledLargeOnesResynced) {
    PlaybackClock clock;
    clock.Reset(0);
    clock.Update({0, 0, 1}, 0);
    // The device turns out 4 ms ahead: the clock closes a tenth of the gap each frame.
    double now = 1.0 / 60;
    double first = clock.Update({now + 0.004, now, 1}, now) - now;
    EXPECT_NEAR(first, 0.0004, 1e-9);
    EXPECT_FALSE(clock.resynced());
    for (int i = 2; i < 60; ++i) {
        now = i / 60.0;
        clock.Update({now + 0.004, now, 1}, now);
    }
    EXPECT_NEAR(clock.position() - now, 0.004, 1e-5);

    // Behind by a little: it slows down but never steps back.
    double before = clock.position();
    now += 1.0 / 60;
    double after = clock.Update({now - 0.01, now, 1}, now);
    EXPECT_GT(after, before);
    EXPECT_FALSE(clock.resynced());

    // Off by more than two frames (a stalled device, a jump): straight to the device's word.
    now += 1.0 / 60;
    EXPECT_DOUBLE_EQ(clock.Update({now + 0.5, now, 1}, now), now + 0.5);
    EXPECT_TRUE(clock.resynced());
    now += 1.0 / 60;
    EXPECT_DOUBLE_EQ(clock.Update({now - 0.5, now, 1}, now), now - 0.5);
    EXPECT_TRUE(clock.resynced());
}

// The same through a real source: a device that renders ahead in bursts of 1024 frames, each
// heard from the moment it is due.
class BurstDevice final : public AudioDevice {
public:
    bool Open(std::shared_ptr<SourceMixer> m, const AudioConfiguration& c) override {
        mixer = std::move(m);
        config = c;
        {
            auto lock = mixer->Lock();
            mixer->SetFormat(config.sampleRate, config.speakerChannels);
        }
        origin = Engine::clock().Now();
        return true;
    }
    void Close() override { mixer.reset(); }
    AudioConfiguration configuration() const override { return config; }
    double Now() override { return Engine::clock().Now() - origin; }
    void Update() override {
        std::vector<float> block(kBurst * 2);
        while (static_cast<double>(mixer->renderedFrames()) / config.sampleRate <= Now()) {
            double stamp = static_cast<double>(mixer->renderedFrames()) / config.sampleRate;
            mixer->Render(block.data(), kBurst, stamp);
        }
    }
    std::vector<AudioOutputDevice> OutputDevices() override { return {{"burst", false}}; }
    AudioOutputDevice CurrentOutput() override { return {"burst", false}; }
    const char* kind() const override { return "burst"; }

private:
    std::shared_ptr<SourceMixer> mixer;
    AudioConfiguration config;
    double origin = 0;
};

class BurstSource : public testing::EngineTest {};

TEST_F(BurstSource, ReportedTimeFollowsTheHeardPosition) {
    AudioSettings::SetDevice(std::make_unique<BurstDevice>());
    Engine::RunFrames(1);
    AudioPcm pcm;
    pcm.channels = 1;
    pcm.frequency = 48000;
    pcm.samples.assign(48000 * 10, 0.1f);
    auto clip = AudioClip::FromPcm("long", std::move(pcm));
    auto* source = GameObject::Create("s")->AddComponent<AudioSource>();
    source->SetClip(clip.get());
    source->Play();
    // The voice starts with the next burst, the first frame not yet handed out.
    const double started = AudioSettings::dspTime();
    std::mt19937 gen(5);
    std::uniform_real_distribution<double> frame(0.012, 0.021);
    float previous = 0;
    double worst = 0;
    for (int i = 0; i < 400; ++i) {
        Engine::RunFrames(1, frame(gen));
        double truth = AudioSettings::device().Now() - started;
        ASSERT_GE(source->time(), previous) << "frame " << i;
        previous = source->time();
        // Once the first burst with the voice in it is out, the clock must hold to it.
        if (truth > 0.03) worst = std::max(worst, std::abs(source->time() - truth));
    }
    EXPECT_LT(worst, 0.001);
}

}  // namespace
}  // namespace engine
