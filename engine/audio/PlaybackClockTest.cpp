#include <gtest/gtest.h>

#include <random>

#include "engine/audio/AudioSource.h"
#include "engine/audio/ClockProbe.h"
#include "engine/audio/PlaybackClock.h"
#include "engine/audio/SourceMixer.h"
#include "engine/core/TestSupport.h"

namespace engine {
namespace {

constexpr int kRate = 48000;
constexpr int kBlock = 1024;

// A device on the engine's manual clock that consumes `speed` times its nominal rate, one block
// per wake-up, each wake-up late or early by up to `jitter` seconds: what SDL's dummy and disk
// drivers do, without real time. Every block it hands out goes to `log`.
class SimulatedDevice final : public AudioDevice {
public:
    SimulatedDevice(double speed, double jitter, testing::HeardLog& log) : speed(speed), jitter(jitter), log(log) {}

    bool Open(std::shared_ptr<SourceMixer> m, const AudioConfiguration& c) override {
        mixer = std::move(m);
        config = c;
        auto lock = mixer->Lock();
        mixer->SetFormat(config.sampleRate, config.speakerChannels);
        wake = Engine::clock().Now();
        return true;
    }
    void Close() override { mixer.reset(); }
    AudioConfiguration configuration() const override { return config; }
    double Now() override { return Engine::clock().Now(); }
    void Update() override {
        std::uniform_real_distribution<double> late(-jitter, jitter);
        std::vector<float> block(static_cast<size_t>(kBlock) * config.speakerChannels);
        while (wake <= Now()) {
            mixer->Render(block.data(), kBlock, wake);
            log.Add(wake, block.data(), kBlock, config.speakerChannels);
            wake += kBlock / (config.sampleRate * speed) + late(gen);
        }
    }
    std::vector<AudioOutputDevice> OutputDevices() override { return {{"simulated", false}}; }
    AudioOutputDevice CurrentOutput() override { return {"simulated", false}; }
    const char* kind() const override { return "simulated"; }

private:
    double speed, jitter;
    testing::HeardLog& log;
    std::mt19937 gen{17};
    std::shared_ptr<SourceMixer> mixer;
    AudioConfiguration config;
    double wake = 0;
};

class SongClock : public testing::EngineTest {};

// 60 s of play with nine seeks on devices off their nominal rate, for each frame pattern: the
// clock holds to the audio heard with no steady lag, never steps back, and shows each start and
// seek once, when its audio is heard, without overshooting.
TEST_F(SongClock, FollowsADeviceOffItsNominalRate) {
    struct Device {
        double speed;
        double jitter;
    };
    const Device devices[] = {{1.007, 0.0001}, {0.994, 0.0002}};
    const testing::FramePattern patterns[] = {testing::FramePattern::Steady, testing::FramePattern::Jittered, testing::FramePattern::Hitched};
    const std::vector<testing::Seek> seeks = {{6, 3}, {12, 11}, {18, 14}, {24, 22}, {30, 25}, {36, 33}, {42, 36}, {48, 44}, {54, 47}};
    auto clip = testing::PositionClip(kRate, 75);
    for (const Device& d : devices) {
        for (testing::FramePattern pattern : patterns) {
            const std::string name = std::to_string(d.speed) + " " + testing::Name(pattern);
            testing::HeardLog log(clip->samples());
            AudioSettings::SetDevice(std::make_unique<SimulatedDevice>(d.speed, d.jitter, log));
            auto* source = GameObject::Create("music")->AddComponent<AudioSource>();
            source->SetClip(clip.get());
            testing::FrameTimes frames(pattern);
            Engine::RunFrames(1, frames.Next());
            source->Play();
            const double begin = AudioSettings::device().Now();
            std::vector<double> jumps{begin};
            std::vector<testing::Reading> readings;
            size_t next = 0;
            while (AudioSettings::device().Now() - begin < 60) {
                Engine::RunFrames(1, frames.Next());
                readings.push_back({AudioSystem::Get().frameTime(), source->time()});
                if (next < seeks.size() && AudioSettings::device().Now() - begin >= seeks[next].at) {
                    jumps.push_back(AudioSettings::device().Now());
                    source->SetTime(static_cast<float>(seeks[next++].target));
                }
            }
            const testing::ClockFigures f = testing::Evaluate(log.Blocks(), readings, jumps, kRate);
            EXPECT_GT(f.steadyReadings, 2500) << name;
            EXPECT_LT(std::abs(f.meanError), 0.05) << name;
            EXPECT_LE(f.p99Error, 0.5) << name;
            EXPECT_EQ(f.backwardSteps, 0) << name;
            EXPECT_LE(f.overshoot, 0.5) << name;
            EXPECT_EQ(f.framesOffBySeek, 0) << name;
            EXPECT_LE(f.mostJumpsPerSeek, 1) << name;
            Object::DestroyImmediate(source->gameObject());
        }
    }
}

TEST(PlaybackClock, StepsBackOnlyWhenFarBehind) {
    struct Case {
        double heardOffset;  // what the device says is heard, against what was reported
        bool holds;          // the clock keeps what it reported
        bool resynced;
    };
    const Case cases[] = {
        {+0.004, false, false},  // ahead: taken at once, it is what is heard
        {-0.003, true, false},   // a little behind: held, never back
        {-0.5, false, true},     // far behind (a stalled device): followed
    };
    for (const Case& c : cases) {
        PlaybackClock clock;
        clock.Jump(0, 1);
        for (int f = 0; f <= 10; ++f) clock.Update({f / 60.0, f / 60.0, 1, f / 60.0 + 0.02, 1}, f / 60.0);
        const double reported = clock.position();
        const double now = 11 / 60.0;
        const double heard = reported + c.heardOffset;
        const double got = clock.Update({heard, now, 1, heard + 0.02, 1}, now);
        EXPECT_DOUBLE_EQ(got, c.holds ? reported : heard) << c.heardOffset;
        EXPECT_EQ(clock.resynced(), c.resynced) << c.heardOffset;
    }
}

}  // namespace
}  // namespace engine
