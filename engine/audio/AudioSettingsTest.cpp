/*
 * Checks when configuration notices arrive, that the dsp clock survives a change of sample rate,
 * and how outputs are told apart by name. The first two tests run engine frames on the virtual
 * device, since a device change is only noticed at a frame's start.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioSettings.h"
#include "engine/audio/VirtualAudioDevice.h"
#include "engine/core/TestSupport.h"

namespace engine {
namespace {

class AudioSettingsTest : public testing::EngineTest {};

TEST_F(AudioSettingsTest, OutputChangesRaiseTheNoticeOnTheNextFrame) {
    auto device = std::make_unique<VirtualAudioDevice>();
    // Kept because the system takes ownership; the object lives on as the output once SetDevice
    // has opened it.
    VirtualAudioDevice* virtualDevice = device.get();
    virtualDevice->SetOutputDevices({{"Built-in Audio Analog Stereo", false}, {"bluez_sink.AA_BB.a2dp_sink", true}}, 0);
    AudioSettings::SetDevice(std::move(device));
    std::vector<bool> notices;
    AudioSettings::OnAudioConfigurationChanged().AddListener([&](bool changed) { notices.push_back(changed); });
    Engine::RunFrames(1);
    EXPECT_EQ(notices, std::vector<bool>{true});  // the device was replaced
    EXPECT_FALSE(AudioSettings::IsBluetoothOutput());

    virtualDevice->SwitchOutput(1);  // a headset connected
    EXPECT_EQ(notices.size(), 1u);
    Engine::RunFrames(1);
    EXPECT_EQ(notices, (std::vector<bool>{true, true}));
    EXPECT_TRUE(AudioSettings::IsBluetoothOutput());
    EXPECT_EQ(AudioSettings::GetOutputDevices().size(), 2u);

    AudioConfiguration config = AudioSettings::GetConfiguration();
    config.sampleRate = 44100;
    ASSERT_TRUE(AudioSettings::Reset(config));
    // No frame is run here: Reset raises its notice, false, before it returns.
    EXPECT_EQ(notices, (std::vector<bool>{true, true, false}));
    EXPECT_EQ(AudioSettings::outputSampleRate(), 44100);
}

TEST_F(AudioSettingsTest, DspTimeStaysContinuousAcrossARateChange) {
    EXPECT_EQ(AudioSettings::dspTime(), 0.0);  // opens the output
    Engine::RunFrames(30, 0.01);
    double before = AudioSettings::dspTime();
    AudioConfiguration config = AudioSettings::GetConfiguration();
    config.sampleRate = 44100;
    AudioSettings::Reset(config);
    // 0.3 s is 14400 frames at 48 kHz; the same count read at 44.1 kHz would be 0.327 s. The
    // tolerance of 0.1 ms is about four frames.
    EXPECT_NEAR(AudioSettings::dspTime(), before, 1e-4);
    Engine::RunFrames(10, 0.01);
    EXPECT_NEAR(AudioSettings::dspTime(), before + 0.1, 1e-4);
}

TEST(AudioOutputNames, BluetoothIsToldByName) {
    struct Case {
        const char* name;
        bool bluetooth;
    };
    // "Headset" alone is not a mark: the fourth row matches on "hands-free".
    const Case cases[] = {
        {"bluez_sink.00_11_22_33_44_55.a2dp_sink", true},
        {"Bluetooth Headset", true},
        {"WH-1000XM4 (A2DP)", true},
        {"Headset Hands-Free AG Audio", true},
        {"Built-in Audio Analog Stereo", false},
        {"HDA Intel PCH, ALC892 Analog", false},
        {"", false},
    };
    for (const auto& c : cases) EXPECT_EQ(LooksLikeBluetooth(c.name), c.bluetooth) << c.name;
}

}  // namespace
}  // namespace engine
