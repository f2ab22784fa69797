/*
 * Checks the stored latency of each audio output, the choice of output when the settings screen
 * opens, and the text a latency is shown as. The tests call the static functions directly, and
 * build a bare screen with a single label where the opening itself matters. The base fixture
 * supplies the store and the simulated Bluetooth connection.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/render/Text.h"
#include "menus/LatencyTestSupport.h"
#include "menus/SettingController.h"

namespace starcue {
namespace {

class SettingControllerTest : public testing::LatencyTest {};

TEST_F(SettingControllerTest, EachOutputKeepsItsOwnLatencyWithItsOwnDefault) {
    EXPECT_EQ(SettingController::GetTimeNoteDelay(""), 0.f);
    EXPECT_EQ(SettingController::GetTimeNoteDelay("bluetooth"), 400.f);

    SettingController::SetTimeNoteDelay(-35.f, "");
    SettingController::SetTimeNoteDelay(250.f, "bluetooth");
    RestartStore();
    // The output id is appended to the key, so the empty id leaves the plain name. Changing either
    // key would lose the latencies players have stored.
    EXPECT_EQ(Store().GetFloat("timeNoteDelay"), -35.f);
    EXPECT_EQ(Store().GetFloat("timeNoteDelaybluetooth"), 250.f);
    EXPECT_EQ(SettingController::GetTimeNoteDelay(""), -35.f);
    EXPECT_EQ(SettingController::GetTimeNoteDelay("bluetooth"), 250.f);
}

TEST_F(SettingControllerTest, TheSettingsScreenOpensOnBluetoothOnlyWhenConnectedAndSwitchedOn) {
    struct Case {
        int enable;
        bool bluetooth;
        const char* output;
        const char* shown;  // first run: nothing stored
    };
    const Case cases[] = {
        {1, true, "bluetooth", "400ms"},
        {1, false, "", "0ms"},
        {0, true, "", "0ms"},
        {2, true, "bluetooth", "400ms"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.enable) + (c.bluetooth ? " with Bluetooth" : " without Bluetooth"));
        GameConfig::ADJUST_LATENCY_ENABLE = c.enable;
        ConnectBluetooth(c.bluetooth);
        EXPECT_EQ(SettingController::DetectAudioOutputDevice(), c.output);

        engine::GameObject* screen = engine::GameObject::Create("Settings");
        // The screen stays inactive until its label is attached, because opening it is what fills
        // the label. No frame runs before the checks, so Start cannot be the one that does it.
        screen->SetActive(false);
        auto* settings = screen->AddComponent<SettingController>();
        settings->txtDelayTime = engine::GameObject::Create("delay", screen->transform())->AddComponent<engine::Text>();
        screen->SetActive(true);
        EXPECT_EQ(SettingController::CurrentAudioOutputDeviceSelected, c.output);
        EXPECT_EQ(settings->txtDelayTime->text, c.shown);
        engine::Object::DestroyImmediate(screen);
    }
}

TEST_F(SettingControllerTest, DelayTextIsTheShortestFormOfTheNumber) {
    EXPECT_EQ(SettingController::DelayText(400.f), "400ms");
    EXPECT_EQ(SettingController::DelayText(-12.5f), "-12.5ms");
    // 0.1 has no exact float value; printing more digits than needed would show a tail such as
    // 0.100000001.
    EXPECT_EQ(SettingController::DelayText(0.1f), "0.1ms");
}

}  // namespace
}  // namespace starcue
