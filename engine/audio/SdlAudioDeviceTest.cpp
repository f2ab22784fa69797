#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSettings.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/ClockProbe.h"
#include "engine/audio/SdlAudioDevice.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

// On SDL's "dummy" driver the callback thread runs at real-time pace without any sound card.
class SdlDevice : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        Engine::Init(std::make_shared<SystemClock>());
    }
    void TearDown() override { Engine::Shutdown(); }
};

TEST_F(SdlDevice, CallbackThreadDrivesTheSourceClock) {
    auto device = std::make_unique<SdlAudioDevice>();
    SdlAudioDevice* sdl = device.get();
    AudioSettings::SetDevice(std::move(device));
    if (&AudioSettings::device() != sdl) GTEST_SKIP() << "SDL's dummy audio driver is not available";

    AudioPcm pcm;
    pcm.channels = 2;
    pcm.frequency = 44100;  // resampled to the output rate
    pcm.samples.assign(44100 * 2 * 5, 0.2f);
    auto clip = AudioClip::FromPcm("tone", std::move(pcm));
    auto* source = GameObject::Create("s")->AddComponent<AudioSource>();
    source->SetClip(clip.get());
    source->Play();
    const auto start = std::chrono::steady_clock::now();
    float previous = 0;
    while (std::chrono::steady_clock::now() - start < std::chrono::milliseconds(400)) {
        Engine::RunFrame();
        ASSERT_GE(source->time(), previous);
        previous = source->time();
        std::this_thread::sleep_for(std::chrono::milliseconds(8));
    }
    double elapsed = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    EXPECT_TRUE(source->isPlaying());
    EXPECT_GT(sdl->playedFrames(), 0);
    // Heard time trails wall time by about the output buffer; it never runs ahead of it.
    EXPECT_GT(source->time(), elapsed - 0.25);
    EXPECT_LT(source->time(), elapsed + 0.01);
    EXPECT_EQ(AudioSettings::GetCurrentOutputDevice().isBluetooth, false);
}

// Real time, about 3 s: the dummy driver wakes once per block and consumes about 1 % faster than
// its nominal rate. What is measured is the reported time against the audio the device was
// handed, block by block (see ClockProbe.h), so the bounds hold however the frames fall.
TEST_F(SdlDevice, ClockHoldsToTheAudioHeard) {
    const testing::ClockRun run = testing::RunOnSdlDriver("dummy", testing::FramePattern::Jittered, 3.0, {{1.5, 0.4}});
    if (!run.opened) GTEST_SKIP() << "SDL's dummy audio driver is not available";
    const testing::ClockFigures f = run.Figures();
    // A busy machine wakes the device thread late; what falls in such blocks is left out.
    if (f.steadyReadings < 100) GTEST_SKIP() << "the machine is too busy to measure: " << f.lateReadings << " readings in late blocks";
    EXPECT_LT(std::abs(f.meanError), 0.1);  // no steady lag
    EXPECT_LE(f.p99Error, 0.5);
    EXPECT_EQ(f.backwardSteps, 0);
    // The start and the seek: no overshoot, never ahead of the audio heard, one jump.
    EXPECT_LE(f.overshoot, 0.5);
    EXPECT_EQ(f.framesOffBySeek, 0);
    EXPECT_LE(f.mostJumpsPerSeek, 1);
}

}  // namespace
}  // namespace engine
