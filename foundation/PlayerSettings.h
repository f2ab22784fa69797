#pragma once
// The player's settings as stored in the platform key-value store, as the play reads them: one
// typed property per setting, read at the moment of use, so a change takes effect the next time
// it is read. Flags are ints, on when above 0, written as 1 or 0; every flag defaults to on.
// The settings screen (`SettingController`, menus) edits the same keys.
#include <string>
#include <string_view>

namespace starcue {

// One on/off setting: its stored key and whether its setter flushes.
struct FlagSetting {
    std::string_view key;
    bool flush = false;
};

class PlayerSettings {
public:
    static constexpr FlagSetting kShowCombo{"is_show_combo"};
    static constexpr FlagSetting kShowFPS{"is_show_fps"};
    static constexpr FlagSetting kShowRating{"is_show_rating"};
    static constexpr FlagSetting kShowNoteSplash{"is_show_note_splash"};
    static constexpr FlagSetting kShowHUD{"is_show_hud"};
    static constexpr FlagSetting kShowSongLength{"is_show_song_length"};
    static constexpr FlagSetting kTapAreaTransparent{"tap_area_transparent"};
    static constexpr FlagSetting kVibration{"isVibration"};
    static constexpr FlagSetting kDisplayOpNote{"isDisplayOpNote"};
    static constexpr FlagSetting kFlashLightEnable{"IsFlashLightEnable", true};

    static constexpr std::string_view kTapAreaPositionKey = "tap_area_position";
    static constexpr std::string_view kTimeNoteDelayKey = "timeNoteDelay";  // + output id
    static constexpr std::string_view kLanguageKey = "CurrentLanguage";
    static constexpr int kDefaultLanguage = 1;  // English
    static inline const std::string BLUETOOTH_OUTPUT = "bluetooth";

    static bool Get(const FlagSetting& flag);
    static void Set(const FlagSetting& flag, bool on);

    static bool IsShowCombo() { return Get(kShowCombo); }
    static bool IsShowFPS() { return Get(kShowFPS); }
    static bool IsShowRating() { return Get(kShowRating); }
    static bool IsShowNoteSplash() { return Get(kShowNoteSplash); }
    // The master switch of the status properties below.
    static bool IsShowHUD() { return Get(kShowHUD); }
    static bool IsShowSongLength() { return Get(kShowSongLength); }
    static bool TapAreaTransparentEnabled() { return Get(kTapAreaTransparent); }
    static bool isVibration() { return Get(kVibration); }
    static bool isDisplayOpNote() { return Get(kDisplayOpNote); }
    // Stage flash animations. Flushed.
    static bool isFlashLightEnable() { return Get(kFlashLightEnable); }

    // The named flag and IsShowHUD both on.
    static bool IsShowComboStatus() { return IsShowCombo() && IsShowHUD(); }
    static bool IsShowRatingStatus() { return IsShowRating() && IsShowHUD(); }
    static bool IsShowFPSStatus() { return IsShowFPS() && IsShowHUD(); }
    static bool IsShowSongLengthStatus() { return IsShowSongLength() && IsShowHUD(); }

    // 0 low, 1 medium, 2 high; default GameConfig::TAP_AREA_POS_SETTING.
    static int TapAreaPositionSetting();
    // World height of the tap line: LINE_POS_Y for setting 1, LINE_POS_Y_HIGH for 2, else
    // LINE_POS_Y_LOW.
    static float TapAreaPosition();

    // Index into GameConfig::LANGUAGES_CODE and LANGUAGES_NAME; default 1 (English).
    static int CurrentLanguage();

    // The player's note delay in milliseconds for an output ("" the device's own, "bluetooth"):
    // the stored float "timeNoteDelay" + output id, else DefaultTimeNoteDelay.
    static float GetTimeNoteDelay(const std::string& outputId);
    // 0 for the device output, GameConfig::DEFAULT_LATENCY_BLUETOOTH_TIME for any other.
    static float DefaultTimeNoteDelay(const std::string& outputId);
};

}  // namespace starcue
