#include "menus/SettingController.h"

#include <fmt/format.h>

#include "engine/render/Text.h"
#include "engine/storage/KeyValueStore.h"
#include "foundation/GameConfig.h"
#include "songs/BluetoothAudioProbe.h"

namespace starcue {

namespace {
const std::string kTimeNoteDelayKey = "timeNoteDelay";
}  // namespace

bool SettingController::IsCombineNote() { return engine::KeyValueStore::Default().GetInt("is_combine_note", 1) > 0; }

int SettingController::Quality() {
    return engine::KeyValueStore::Default().GetInt("setting_quality", GameConfig::DEFAULT_QUALITY_LEVEL);
}

bool SettingController::IsShowFPSStatus() {
    const engine::KeyValueStore& store = engine::KeyValueStore::Default();
    return store.GetInt("is_show_fps", 1) > 0 && store.GetInt("is_show_hud", 1) > 0;
}

float SettingController::GetTimeNoteDelay(const std::string& outputId) {
    return engine::KeyValueStore::Default().GetFloat(kTimeNoteDelayKey + outputId, DefaultTimeNoteDelay(outputId));
}

void SettingController::SetTimeNoteDelay(float milliseconds, const std::string& outputId) {
    engine::KeyValueStore::Default().SetFloat(kTimeNoteDelayKey + outputId, milliseconds);
}

float SettingController::DefaultTimeNoteDelay(const std::string& outputId) {
    return outputId.empty() ? 0.f : GameConfig::DEFAULT_LATENCY_BLUETOOTH_TIME;
}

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
