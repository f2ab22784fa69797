/*
 * Checks the probe against a scripted output service set in place of the platform's. A table of
 * device lists gives the expected answers, and the service's query counter shows that each call
 * asks again.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/TestSupport.h"
#include "engine/services/Services.h"
#include "songs/BluetoothAudioProbe.h"

namespace starcue {
namespace {

class BluetoothAudioProbeTest : public engine::testing::EngineTest {};

TEST_F(BluetoothAudioProbeTest, AnySCOOrA2DPOutputCountsAndTheOutputsAreAskedEveryTime) {
    using T = engine::AudioOutputType;
    auto& outputs = engine::Services::SetAudioOutputs(std::make_unique<engine::ScriptedAudioOutputs>());
    struct Case {
        const char* what;
        std::vector<engine::AudioOutput> devices;
        bool connected;
    };
    const Case cases[] = {
        {"no answer", {}, false},
        {"only the speaker", {{"Speaker", T::Unknown}}, false},
        {"a headset on SCO", {{"Speaker", T::Unknown}, {"Headset", T::BluetoothSco}}, true},
        {"headphones on A2DP", {{"Headphones", T::BluetoothA2dp}}, true},
        {"unplugged again", {{"Speaker", T::Unknown}}, false},
    };
    // The cases share one service and run in order, so the last one, the speaker alone after
    // headphones, would also fail if an earlier true were remembered.
    int asked = 0;
    for (const auto& c : cases) {
        outputs.devices = c.devices;
        EXPECT_EQ(BluetoothAudioProbe::IsBluetoothOutputConnected(), c.connected) << c.what;
        EXPECT_EQ(outputs.queries, ++asked) << c.what;
    }
}

}  // namespace
}  // namespace starcue
