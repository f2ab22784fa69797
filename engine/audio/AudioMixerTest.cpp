/*
 * Checks the mixer on its own, then through a playing source. The first test reads volumes and
 * gains straight from the groups; the second changes an exposed parameter between engine frames
 * and compares the samples captured by the virtual device.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSettings.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/VirtualAudioDevice.h"
#include "engine/core/TestSupport.h"

namespace engine {
namespace {

TEST(AudioMixer, ExposedParametersSetGroupVolumes) {
    AudioMixer mixer("mainMixer");
    AudioMixerGroup* music = mixer.AddGroup("Music");
    AudioMixerGroup* voices = mixer.AddGroup("Voices", music);
    ASSERT_TRUE(mixer.ExposeParameter("Music Volume", music));
    EXPECT_FALSE(mixer.ExposeParameter("Music Volume", voices));  // name taken

    struct Case {
        float set;
        float read;  // after clamping
        float gain;  // of the child group
    };
    // Voices stays at 0 dB, so its effective gain is Music's alone: 40 is clamped to 20 dB, which
    // is a gain of 10, and -200 to -80, which is 0.
    const Case cases[] = {{0.f, 0.f, 1.f}, {-6.0206f, -6.0206f, 0.5f}, {6.0206f, 6.0206f, 2.f}, {-80.f, -80.f, 0.f}, {-200.f, -80.f, 0.f}, {40.f, 20.f, 10.f}};
    for (const auto& c : cases) {
        ASSERT_TRUE(mixer.SetFloat("Music Volume", c.set));
        // A starting value that no case expects, so a GetFloat that wrote nothing would show.
        float value = 123.f;
        ASSERT_TRUE(mixer.GetFloat("Music Volume", value));
        EXPECT_FLOAT_EQ(value, c.read) << c.set;
        EXPECT_NEAR(voices->EffectiveGain(), c.gain, 1e-4) << c.set;
    }
    EXPECT_TRUE(mixer.ClearFloat("Music Volume"));
    EXPECT_FLOAT_EQ(music->volume(), 0.f);
    float unused;
    EXPECT_FALSE(mixer.SetFloat("Missing", 0.f));
    EXPECT_FALSE(mixer.GetFloat("Missing", unused));
    EXPECT_EQ(mixer.FindGroup("Voices"), voices);
    EXPECT_EQ(mixer.FindGroup("Music/Voices"), voices);
    EXPECT_EQ(mixer.FindGroup("oices"), nullptr);
    EXPECT_EQ(mixer.FindMatchingGroups("").size(), 3u);
}

class MixerRouting : public testing::EngineTest {};

TEST_F(MixerRouting, GroupVolumeAppliesToRoutedSources) {
    AudioMixer mixer;
    AudioMixerGroup* music = mixer.AddGroup("Music");
    mixer.ExposeParameter("Music Volume", music);
    AudioPcm pcm;
    pcm.channels = 1;
    pcm.frequency = 48000;
    pcm.samples.assign(48000, 0.8f);
    auto clip = AudioClip::FromPcm("tone", std::move(pcm));
    auto* routed = GameObject::Create("music")->AddComponent<AudioSource>();
    routed->SetClip(clip.get());
    routed->SetOutputAudioMixerGroup(music);
    auto& device = dynamic_cast<VirtualAudioDevice&>(AudioSettings::device());
    device.StartCapture();
    routed->Play();
    Engine::RunFrames(2);
    mixer.SetFloat("Music Volume", -6.0206f);
    Engine::RunFrames(2);
    mixer.SetFloat("Music Volume", -80.f);
    Engine::RunFrames(2);
    const auto& out = device.captured();
    // Engine frames are taken as 800 audio frames of interleaved stereo, and the left sample 700
    // frames in is read. Frames 1, 3 and 5 are the second after Play or a volume change; frame 5
    // reads audio frame 4700, well inside the one-second clip.
    auto sample = [&](int frame) { return out[(static_cast<size_t>(frame) * 800 + 700) * 2]; };
    EXPECT_NEAR(sample(1), 0.8f, 1e-6);
    EXPECT_NEAR(sample(3), 0.4f, 1e-5);
    EXPECT_NEAR(sample(5), 0.f, 1e-6);
}

}  // namespace
}  // namespace engine
