#include "foundation/PlayerSettings.h"

#include "engine/storage/KeyValueStore.h"
#include "foundation/GameConfig.h"

namespace starcue {

namespace {

engine::KeyValueStore& Store() { return engine::KeyValueStore::Default(); }

}  // namespace

bool PlayerSettings::Get(const FlagSetting& flag) { return Store().GetInt(flag.key, 1) > 0; }

void PlayerSettings::Set(const FlagSetting& flag, bool on) {
    Store().SetInt(flag.key, on ? 1 : 0);
    if (flag.flush) Store().Save();
}

int PlayerSettings::TapAreaPositionSetting() { return Store().GetInt(kTapAreaPositionKey, GameConfig::TAP_AREA_POS_SETTING); }

float PlayerSettings::TapAreaPosition() {
    switch (TapAreaPositionSetting()) {
        case 1: return GameConfig::LINE_POS_Y;
        case 2: return GameConfig::LINE_POS_Y_HIGH;
        default: return GameConfig::LINE_POS_Y_LOW;
    }
}

int PlayerSettings::CurrentLanguage() { return Store().GetInt(kLanguageKey, kDefaultLanguage); }

float PlayerSettings::GetTimeNoteDelay(const std::string& outputId) {
    return Store().GetFloat(std::string(kTimeNoteDelayKey) + outputId, DefaultTimeNoteDelay(outputId));
}

float PlayerSettings::DefaultTimeNoteDelay(const std::string& outputId) {
    return outputId.empty() ? 0.f : GameConfig::DEFAULT_LATENCY_BLUETOOTH_TIME;
}

}  // namespace starcue
