/*
 * Checks the name rule with a table of device names, then the whole path from a virtual audio
 * device through AudioSettings to the service, including a device list that changes between two
 * questions.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/audio/AudioSettings.h"
#include "engine/audio/VirtualAudioDevice.h"
#include "engine/core/TestSupport.h"
#include "engine/services/Services.h"

namespace engine {
namespace {

class AudioOutputServiceTest : public testing::EngineTest {};

TEST_F(AudioOutputServiceTest, OnlyABluetoothProfileInTheNameMakesABluetoothOutput) {
    struct Case {
        const char* name;
        AudioOutputType type;
    };
    // The marks count in upper or lower case and anywhere in the name. The word "Bluetooth" or a
    // product name alone is not enough, and an empty name is Unknown.
    const Case cases[] = {
        {"bluez_sink.00_11_22_33_44_55.a2dp_sink", AudioOutputType::BluetoothA2dp},
        {"WH-1000XM4 (A2DP)", AudioOutputType::BluetoothA2dp},
        {"Headset Head Unit (HSP/HFP)", AudioOutputType::BluetoothSco},
        {"Headset Hands-Free AG Audio", AudioOutputType::BluetoothSco},
        {"Bluetooth Speaker", AudioOutputType::Unknown},
        {"WH-1000XM4", AudioOutputType::Unknown},
        {"Built-in Audio Analog Stereo", AudioOutputType::Unknown},
        {"", AudioOutputType::Unknown},
    };
    for (const auto& c : cases) EXPECT_EQ(LocalAudioOutputs::TypeFromName(c.name), c.type) << c.name;
}

TEST_F(AudioOutputServiceTest, TheLocalServiceListsTheOutputsOfTheAudioDeviceAsTheyAreNow) {
    auto device = std::make_unique<VirtualAudioDevice>();
    // Taken before the move: afterwards the unique_ptr is empty, and this reference is the test's
    // way to change the outputs.
    VirtualAudioDevice& outputs = *device;
    AudioSettings::SetDevice(std::move(device));
    outputs.SetOutputDevices({{"Built-in Audio Analog Stereo", false}});
    AudioOutputService& service = Services::audioOutputs();
    ASSERT_EQ(service.OutputDevices().size(), 1u);
    EXPECT_EQ(service.OutputDevices()[0].type, AudioOutputType::Unknown);

    // The service reference stays the same over the change, so a list remembered from the first
    // question would fail here.
    outputs.SetOutputDevices({{"Built-in Audio Analog Stereo", false}, {"bluez_sink.AA_BB.a2dp_sink", true}});
    const std::vector<AudioOutput> now = service.OutputDevices();
    ASSERT_EQ(now.size(), 2u);
    EXPECT_EQ(now[1].name, "bluez_sink.AA_BB.a2dp_sink");
    EXPECT_EQ(now[1].type, AudioOutputType::BluetoothA2dp);
}

}  // namespace
}  // namespace engine
