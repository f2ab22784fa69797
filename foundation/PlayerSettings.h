#pragma once
// The player's settings as stored in the platform key-value store: one typed property per
// setting, and the properties derived from them. Play, audio, display and the screens read them
// at the moment of use, so a change takes effect the next time it is read. The settings screen
// (`SettingController`, menus) derives from this class, so `SettingController::IsShowHUD()`
// reads the same thing; folders below the menus name `PlayerSettings`.
//
// Flags are ints, on when above 0, written as 1 or 0. Setters marked "flushed" commit the store
// at once, so the value survives a killed process; the others wait for the store's next save.
#include <string>
#include <string_view>

namespace starcue {

// One on/off setting: its stored key and whether its setter flushes. Every flag defaults to on.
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
    static constexpr FlagSetting kCombineNote{"is_combine_note", true};
    static constexpr FlagSetting kTapAreaTransparent{"tap_area_transparent"};
    static constexpr FlagSetting kBgMusicOn{"isBgMusicOn"};
    static constexpr FlagSetting kSfxOn{"isSfxOn"};
    static constexpr FlagSetting kGunSFXOn{"isGunSFXOn"};
    static constexpr FlagSetting kVibration{"isVibration"};
    static constexpr FlagSetting kDisplayOpNote{"isDisplayOpNote"};
    static constexpr FlagSetting kFlashLightEnable{"IsFlashLightEnable", true};

    static constexpr std::string_view kTapAreaPositionKey = "tap_area_position";
    static constexpr std::string_view kNoteDirectionKey = "currentNoteDirection";
    static constexpr std::string_view kQualityKey = "setting_quality";
    static constexpr std::string_view kFPSKey = "setting_fps";
    static constexpr std::string_view kLanguageKey = "CurrentLanguage";
    static constexpr std::string_view kSensitivityKey = "player_sensitivity";
    static constexpr std::string_view kTimeNoteDelayKey = "timeNoteDelay";  // + output id
    static constexpr float kDefaultPlayerSensitivity = 2.7f;  // the ball-hop mode's default
    static constexpr int kDefaultLanguage = 1;                // English
    static inline const std::string BLUETOOTH_OUTPUT = "bluetooth";

    static bool Get(const FlagSetting& flag);
    static void Set(const FlagSetting& flag, bool on);

    static bool IsShowCombo() { return Get(kShowCombo); }
    static void SetIsShowCombo(bool on) { Set(kShowCombo, on); }
    static bool IsShowFPS() { return Get(kShowFPS); }
    static void SetIsShowFPS(bool on) { Set(kShowFPS, on); }
    static bool IsShowRating() { return Get(kShowRating); }
    static void SetIsShowRating(bool on) { Set(kShowRating, on); }
    static bool IsShowNoteSplash() { return Get(kShowNoteSplash); }
    static void SetIsShowNoteSplash(bool on) { Set(kShowNoteSplash, on); }
    // The master switch of the four status properties below.
    static bool IsShowHUD() { return Get(kShowHUD); }
    static void SetIsShowHUD(bool on) { Set(kShowHUD, on); }
    static bool IsShowSongLength() { return Get(kShowSongLength); }
    static void SetIsShowSongLength(bool on) { Set(kShowSongLength, on); }
    // Crowded notes are combined on easy and normal. Flushed.
    static bool IsCombineNote() { return Get(kCombineNote); }
    static void SetIsCombineNote(bool on) { Set(kCombineNote, on); }
    static bool TapAreaTransparentEnabled() { return Get(kTapAreaTransparent); }
    static void SetTapAreaTransparentEnabled(bool on) { Set(kTapAreaTransparent, on); }
    // Only the settings screen reads these two; the audio manager keeps its own volumes.
    static bool isBgMusicOn() { return Get(kBgMusicOn); }
    static void SetIsBgMusicOn(bool on) { Set(kBgMusicOn, on); }
    static bool isSfxOn() { return Get(kSfxOn); }
    static void SetIsSfxOn(bool on) { Set(kSfxOn, on); }
    static bool IsGunSFXOn() { return Get(kGunSFXOn); }
    static void SetIsGunSFXOn(bool on) { Set(kGunSFXOn, on); }
    static bool isVibration() { return Get(kVibration); }
    static void SetIsVibration(bool on) { Set(kVibration, on); }
    static bool isDisplayOpNote() { return Get(kDisplayOpNote); }
    static void SetIsDisplayOpNote(bool on) { Set(kDisplayOpNote, on); }
    // Stage flash animations. Flushed.
    static bool isFlashLightEnable() { return Get(kFlashLightEnable); }
    static void SetIsFlashLightEnable(bool on) { Set(kFlashLightEnable, on); }

    // The named flag and IsShowHUD both on.
    static bool IsShowComboStatus() { return IsShowCombo() && IsShowHUD(); }
    static bool IsShowRatingStatus() { return IsShowRating() && IsShowHUD(); }
    static bool IsShowFPSStatus() { return IsShowFPS() && IsShowHUD(); }
    static bool IsShowSongLengthStatus() { return IsShowSongLength() && IsShowHUD(); }

    // 0 low, 1 medium, 2 high; default GameConfig::TAP_AREA_POS_SETTING. Flushed.
    static int TapAreaPositionSetting();
    static void SetTapAreaPositionSetting(int value);
    // World height of the tap line: LINE_POS_Y for setting 1, LINE_POS_Y_HIGH for 2, else
    // LINE_POS_Y_LOW.
    static float TapAreaPosition();
    // 0 or 1; default GameConfig::DEFAULT_NOTE_DIRECTION. Flushed.
    static int CurrentNoteDirection();
    static void SetCurrentNoteDirection(int value);
    // The engine quality level; default GameConfig::DEFAULT_QUALITY_LEVEL. Flushed.
    static int Quality();
    static void SetQuality(int level);
    // Frames per second; default maxFPS(). Flushed.
    static int FPS();
    static void SetFPSSetting(int fps);
    // Applies FPS() as the engine's target frame rate.
    static void SetFPS();
    // The highest refresh rate the screen offers, computed on first use and kept; -1 while the
    // screen lists no modes (then the next use asks again).
    static int maxFPS();
    static inline int maxRefreshRate = -1;

    // Index into GameConfig::LANGUAGES_CODE and LANGUAGES_NAME; default 1 (English).
    static int CurrentLanguage();
    static void SetCurrentLanguage(int index);
    // The code and name at the current index; English for a stored index outside the list.
    static std::string CurrentLanguageCode();
    static std::string CurrentLanguageName();
    // First start only (nothing stored under "CurrentLanguage"): stores the language of the
    // device's system language, English when the game has none of it.
    static void SettingDefaultLanguage();

    // The ball-hop mode's sensitivity. Flushed.
    static float PlayerSensitivity();
    static void SetPlayerSensitivity(float value);

    // The player's note delay in milliseconds for an output ("" the device's own, "bluetooth"):
    // the stored float "timeNoteDelay" + output id, else DefaultTimeNoteDelay.
    static float GetTimeNoteDelay(const std::string& outputId);
    static void SetTimeNoteDelay(float milliseconds, const std::string& outputId);
    // 0 for the device output, GameConfig::DEFAULT_LATENCY_BLUETOOTH_TIME for any other.
    static float DefaultTimeNoteDelay(const std::string& outputId);
    // The output whose latency the settings and calibration screens show and edit; "" at start.
    static inline std::string CurrentAudioOutputDeviceSelected;

    // At start-up: the first-start language, the haptics switch, the quality level and the
    // frame rate.
    static void ApplySetting();
};

}  // namespace starcue
