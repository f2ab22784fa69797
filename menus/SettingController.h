#pragma once
// The settings screen, and through its base the stored settings it edits: every property of
// PlayerSettings reads as `SettingController::X` for the menus and the folders above them.
//
// The screen is a scrolling panel of check boxes, left/right selectors and buttons. Each check
// box's tap toggles the box and calls the matching handler; the handlers store the new value
// (and push music, effects and vibration at once) but never touch the boxes. The audio latency
// is kept per output, in milliseconds: the device's own output (id "") and Bluetooth (id
// "bluetooth"); the screen and both calibration screens edit CurrentAudioOutputDeviceSelected.
//
// Opened over a running game (the play of GameStatic) the screen pushes the tap-area height and
// transparency into the play at once, and the latency and display settings when it closes.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "foundation/PlayerSettings.h"
#include "foundation/ScreenServices.h"

namespace engine {
class GameObject;
class Image;
class InputField;
class ScrollRect;
class Text;
}  // namespace engine

namespace starcue {

class CheckBoxAnimation;

class SettingController : public engine::Component, public PlayerSettings {
    ENGINE_COMPONENT(SettingController)

public:
    static constexpr const char* kHomeScene = "Home";
    // The advert banners' picture cache in the data folder, emptied with the cached data.
    static constexpr const char* kBannerImageFolder = "CloudBannerImage";

    // The output a play and a newly opened settings screen use: "bluetooth" while the latency
    // switch ADJUST_LATENCY_ENABLE is at least 1 and a Bluetooth output is connected, else "".
    static std::string DetectAudioOutputDevice();
    // A latency as shown on the screens: the shortest form of the number, then "ms" ("400ms").
    static std::string DelayText(float milliseconds);

    // --- flags: each stores the negation of the current value ----------------------------
    void OnShowComboClick();
    void OnShowFPSClick();
    void OnShowRatingClick();
    void OnShowNoteSplashClick();
    void OnShowHUDClick();
    void OnShowSongLengthClick();
    void OnCombineNoteClick();
    void OnTapAreaTransparentClick();
    void OnBgMusicClick();  // and the menu music on or off
    void OnSfxClick();      // and the effects on or off
    void OnGunSFXClick();
    void OnVibrationClick();  // and the haptics switch
    void OnDisPlayOpNoteClick();
    void OnShowFlashLightClick();
    void OnNoteDirectionClick();

    // --- selectors ----------------------------------------------------------------------
    void OnAddTapAreaPosition();
    void OnMinusTapAreaPosition();
    void OnAddQuality();
    void OnMinusQuality();
    void OnIncreaseFPS();
    void OnDecreaseFPS();
    void OnNextLanguageIndex();
    void OnPreviousLanguageIndex();
    void OnAddLeaplineePlayerSensitivity();
    void OnMinusLeaplinePlayerSensitivity();
    void OnAddDelayTime();
    void OnMinusDelayTime();
    void OnSelectInternalDeviceSpeakerSetting();
    void OnSelectBluetoothDeviceSpeakerSetting();

    // --- data ---------------------------------------------------------------------------
    // Deletes every downloaded file (catalogues, song stages, cosmetic bundles, banner pictures)
    // and the catalogue times, so all is fetched again; progress and settings stay. Then toasts
    // "Successfully".
    void OClearCachedDataButtonClicked();
    // Asks first; on yes every stored key goes, the process-wide managers with it, and the home
    // scene starts afresh.
    void OnClearData();

    // --- developer group (its writes are refused outside developer builds) --------------
    void ToogleEnableRemoteConfig();
    void ToggleEnableRemoteConfig_ENABLE_TO_LOAD_SONG_DATA();
    void ToggleEnableRemoteConfig_CHARACTER_CLOUD_URL();
    void OnSongDataUrlChanged(std::string address);

    // The language label shows the current language, and every translated label below the
    // screen follows it (the language popup calls this too).
    void OnUpdateLanguageText();
    // `txtDelayTime` shows the latency of CurrentAudioOutputDeviceSelected.
    void UpdateDelayTimeText();
    void UpdateTapAreaPositionText();
    void UpdateQualityText();

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Reflect(engine::Reflector& r) override;

    engine::Ref<CheckBoxAnimation> settingSFX, settingMusic, settingVibration, settingOpponentNote, settingShowRating,
        settingShowCombo, settingShowNoteSplash, settingShowFlashLight, settingShowFPS, settingShowSongLength, settingShowHUD,
        settingGunSFX, settingCombineNote, settingTapAreaTransparent;
    engine::Ref<engine::Text> txtLeaplinePlayerSensitivity, txtQualitySetting, txtFPSSetting, txtTapAreaPositionSetting,
        txtLanguageSetting, txtDelayTime;
    engine::Ref<engine::Text> txtNoteDirection;  // may be none
    engine::Ref<engine::Image> buttonInternalSpeaker, buttonHeadphones;
    engine::Ref<engine::ScrollRect> scrollRect;
    engine::Ref<engine::GameObject> debugEntity;
    engine::Ref<CheckBoxAnimation> settingEnableRemoteConfig, settingEnableRemoteConfig_ENABLE_TO_LOAD_SONG_DATA,
        settingEnableRemoteConfig_CHARACTER_CLOUD_URL;
    engine::Ref<engine::InputField> debugSongDataUrl;

    // The tap-area heights by setting, and the note directions by value.
    static inline const std::vector<std::string> tapAreaPositionNames = {
        TranslatableText("LOW"), TranslatableText("MEDIUM"), TranslatableText("HIGH")};
    static inline const std::vector<std::string> noteDirectionNames = {TranslatableText("Normal"), TranslatableText("Reversed")};
    std::vector<int> fpsOptions{30, 60};
    int fpsOptionIndex = -1;
    int languageAtEnable = 0;
    float lastTapAreaY = 0.f;

private:
    void InitControls();
    void ApplyFPSOption();
    void ShowSensitivity();
    void ShowNoteDirection();
    void UpdateDeviceButtons();
    // Writes the translation of `english` into a code-driven label and hands it the English.
    static void ShowOption(const engine::Ref<engine::Text>& label, const std::string& english);
    static void ToggleFlag(const FlagSetting& flag);
    static void RestartFromHome();
};

}  // namespace starcue
