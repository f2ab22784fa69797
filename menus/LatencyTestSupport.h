#pragma once
// Fixture of the latency tests: a fresh world with a temporary store, outputs scripted by hand
// (none connected), and the latency switches and the selected output as a new install has them.
#include <memory>
#include <string>

#include "engine/services/Services.h"
#include "foundation/FoundationTestSupport.h"
#include "foundation/GameConfig.h"
#include "menus/SettingController.h"

namespace starcue::testing {

class LatencyTest : public FoundationTest {
protected:
    void SetUp() override {
        FoundationTest::SetUp();
        outputs = &engine::Services::SetAudioOutputs(std::make_unique<engine::ScriptedAudioOutputs>());
        SettingController::CurrentAudioOutputDeviceSelected.clear();
    }
    void TearDown() override {
        GameConfig::ADJUST_LATENCY_ENABLE = savedEnable;
        GameConfig::ADJUST_LATENCY_TIME_STEP = savedStep;
        SettingController::CurrentAudioOutputDeviceSelected.clear();
        FoundationTest::TearDown();
    }

    void ConnectBluetooth(bool connected) {
        outputs->devices = {{"Speaker", engine::AudioOutputType::Unknown}};
        if (connected) outputs->devices.push_back({"Headphones", engine::AudioOutputType::BluetoothA2dp});
    }

    engine::ScriptedAudioOutputs* outputs = nullptr;

private:
    int savedEnable = GameConfig::ADJUST_LATENCY_ENABLE;
    int savedStep = GameConfig::ADJUST_LATENCY_TIME_STEP;
};

}  // namespace starcue::testing
