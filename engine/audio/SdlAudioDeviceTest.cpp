#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSettings.h"
#include "engine/audio/AudioSource.h"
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

}  // namespace
}  // namespace engine
