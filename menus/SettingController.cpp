#include "menus/SettingController.h"

#include <fmt/format.h>

#include "engine/render/Text.h"
#include "foundation/GameConfig.h"
#include "songs/BluetoothAudioProbe.h"

namespace starcue {

std::string SettingController::DetectAudioOutputDevice() {
    if (GameConfig::ADJUST_LATENCY_ENABLE >= 1 && BluetoothAudioProbe::IsBluetoothOutputConnected()) return BLUETOOTH_OUTPUT;
    return "";
}

std::string SettingController::DelayText(float milliseconds) { return fmt::format("{}ms", milliseconds); }

void SettingController::OnEnable() {
    CurrentAudioOutputDeviceSelected = DetectAudioOutputDevice();
    UpdateDelayTimeText();
}

void SettingController::UpdateDelayTimeText() {
    if (txtDelayTime) txtDelayTime->text = DelayText(GetTimeNoteDelay(CurrentAudioOutputDeviceSelected));
}

void SettingController::Reflect(engine::Reflector& r) {
    engine::Component::Reflect(r);
    r.Field("txtDelayTime", txtDelayTime);
}

}  // namespace starcue
