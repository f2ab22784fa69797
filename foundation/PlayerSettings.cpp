/*
 * Reads and writes settings straight through the default key-value store on each call, so a getter
 * sees the latest write. The one value kept in memory is the highest screen refresh rate, which
 * serves as the default frame rate. Stored numbers are not range-checked when written; the tap
 * height and language lookups fall back to a default for values they do not know. ApplySetting
 * carries the stored values into the engine at start-up.
 */
#include "foundation/PlayerSettings.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/render/Screen.h"
#include "engine/services/PlatformInfo.h"
#include "engine/services/Services.h"
#include "engine/storage/KeyValueStore.h"
#include "foundation/GameConfig.h"

namespace starcue {

namespace {

engine::KeyValueStore& Store() { return engine::KeyValueStore::Default(); }

// Save commits the whole store, so a flushed setting also carries along earlier writes that were
// still waiting.
void SetIntFlushed(std::string_view key, int value) {
    Store().SetInt(key, value);
    Store().Save();
}

}  // namespace

bool PlayerSettings::Get(const FlagSetting& flag) { return Store().GetInt(flag.key, 1) > 0; }

void PlayerSettings::Set(const FlagSetting& flag, bool on) {
    Store().SetInt(flag.key, on ? 1 : 0);
    if (flag.flush) Store().Save();
}

int PlayerSettings::TapAreaPositionSetting() { return Store().GetInt(kTapAreaPositionKey, GameConfig::TAP_AREA_POS_SETTING); }

void PlayerSettings::SetTapAreaPositionSetting(int value) { SetIntFlushed(kTapAreaPositionKey, value); }

float PlayerSettings::TapAreaPosition() {
    switch (TapAreaPositionSetting()) {
        case 1: return GameConfig::LINE_POS_Y;
        case 2: return GameConfig::LINE_POS_Y_HIGH;
        default: return GameConfig::LINE_POS_Y_LOW;
    }
}

int PlayerSettings::CurrentNoteDirection() { return Store().GetInt(kNoteDirectionKey, GameConfig::DEFAULT_NOTE_DIRECTION); }

void PlayerSettings::SetCurrentNoteDirection(int value) { SetIntFlushed(kNoteDirectionKey, value); }

int PlayerSettings::Quality() { return Store().GetInt(kQualityKey, GameConfig::DEFAULT_QUALITY_LEVEL); }

void PlayerSettings::SetQuality(int level) { SetIntFlushed(kQualityKey, level); }

// The default is an argument, so maxFPS() runs on every read, even when a frame rate is stored.
int PlayerSettings::FPS() { return Store().GetInt(kFPSKey, maxFPS()); }

void PlayerSettings::SetFPSSetting(int fps) { SetIntFlushed(kFPSKey, fps); }

void PlayerSettings::SetFPS() { engine::Application::SetTargetFrameRate(FPS()); }

int PlayerSettings::maxFPS() {
    // -1 means not yet computed and is also the starting maximum: modes of 60, 120 and 90 leave
    // 120. Once set, later changes in the mode list go unnoticed until the field is put back to
    // -1.
    if (maxRefreshRate == -1) {
        for (const engine::Resolution& mode : engine::Screen::resolutions()) {
            maxRefreshRate = std::max(maxRefreshRate, mode.refreshRate);
        }
    }
    return maxRefreshRate;
}

int PlayerSettings::CurrentLanguage() { return Store().GetInt(kLanguageKey, kDefaultLanguage); }

void PlayerSettings::SetCurrentLanguage(int index) { Store().SetInt(kLanguageKey, index); }

std::string PlayerSettings::CurrentLanguageCode() {
    const int index = CurrentLanguage();
    const auto& codes = GameConfig::LANGUAGES_CODE;
    // A stored index from a corrupt or newer save must not read past the list.
    if (index < 0 || index >= static_cast<int>(codes.size())) return "en";
    return codes[static_cast<size_t>(index)];
}

std::string PlayerSettings::CurrentLanguageName() {
    const int index = CurrentLanguage();
    const auto& names = GameConfig::LANGUAGES_NAME;
    if (index < 0 || index >= static_cast<int>(names.size())) return "English";
    return names[static_cast<size_t>(index)];
}

void PlayerSettings::SettingDefaultLanguage() {
    // Any stored index counts as a choice, even one outside the list.
    if (Store().HasKey(kLanguageKey)) return;
    const std::string code = engine::PlatformInfo::systemLanguageCode();
    const auto& codes = GameConfig::LANGUAGES_CODE;
    const auto found = std::find(codes.begin(), codes.end(), code);
    // The stored value is the position in LANGUAGES_CODE, so reordering that list would change the
    // language of existing saves.
    SetCurrentLanguage(found == codes.end() ? kDefaultLanguage : static_cast<int>(found - codes.begin()));
}

float PlayerSettings::PlayerSensitivity() { return Store().GetFloat(kSensitivityKey, kDefaultPlayerSensitivity); }

void PlayerSettings::SetPlayerSensitivity(float value) {
    Store().SetFloat(kSensitivityKey, value);
    Store().Save();
}

float PlayerSettings::GetTimeNoteDelay(const std::string& outputId) {
    // An empty id gives the bare key "timeNoteDelay"; "bluetooth" gives "timeNoteDelaybluetooth".
    return Store().GetFloat(std::string(kTimeNoteDelayKey) + outputId, DefaultTimeNoteDelay(outputId));
}

void PlayerSettings::SetTimeNoteDelay(float milliseconds, const std::string& outputId) {
    Store().SetFloat(std::string(kTimeNoteDelayKey) + outputId, milliseconds);
}

float PlayerSettings::DefaultTimeNoteDelay(const std::string& outputId) {
    return outputId.empty() ? 0.f : GameConfig::DEFAULT_LATENCY_BLUETOOTH_TIME;
}

// SetQuality and SetFPSSetting only store their value; the engine gets it here, or for the frame
// rate through SetFPS.
void PlayerSettings::ApplySetting() {
    SettingDefaultLanguage();
    engine::Services::haptics().SetHapticsActive(isVibration());
    engine::QualitySettings::SetQualityLevel(Quality());
    SetFPS();
}

}  // namespace starcue
