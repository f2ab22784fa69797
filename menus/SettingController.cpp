/*
 * Backs the settings screen: a handler typically writes a preference, redraws its label from the
 * stored value and, for some settings, applies it at once to sound, haptics, graphics or the
 * running play. Start settles the frame rate choices and has InitControls fill the screen from the
 * store. OnEnable picks the audio output again, and OnDisable passes the note delay and display
 * settings to the running play. The selected output is shared with the latency calibration, so
 * both edit the same stored delay. Clearing all data ends by loading a scene afresh.
 */
#include "menus/SettingController.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/core/Scene.h"
#include "engine/render/Image.h"
#include "engine/render/Screen.h"
#include "engine/render/Text.h"
#include "engine/services/Services.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollRect.h"
#include "foundation/DateText.h"
#include "foundation/GameConfig.h"
#include "foundation/PlayerSelectionStore.h"
#include "foundation/PrefsStore.h"
#include "foundation/ServiceLocator.h"
#include "menus/CheckBoxAnimation.h"
#include "menus/CommonPopup.h"
#include "menus/TextTranslator.h"
#include "menus/TextTranslatorUI.h"
#include "menus/ToastManager.h"
#include "play/GameController.h"
#include "play/GameUI.h"
#include "play/LevelController.h"
#include "songs/AudioManager2.h"
#include "songs/BluetoothAudioProbe.h"
#include "stage/SelectedCharacterResource.h"
#include "stage/SelectedCustomObjectResource.h"
#include "stage/SelectedNoteResource.h"

namespace starcue {

namespace {

// The engine's quality level names, which the screen shows translated.
[[maybe_unused]] constexpr const char* kQualityNames[] = {TranslatableText("Very Low"), TranslatableText("Low"),
                                                          TranslatableText("Medium"),   TranslatableText("High"),
                                                          TranslatableText("Very High"), TranslatableText("Ultra")};

// Tint of the selected output's button; the other one is white.
constexpr engine::Color kSelectedOutput{0, 1, 0, 1};

// (value + 1) mod n, or, going back, n - 1 for 0 (as storing n first and taking (n - 1) mod n).
int Step(int value, int count, bool forward) {
    // Avoids a division by zero for an empty list. Otherwise the result lies in 0 to count - 1
    // even if the stored value does not: with a count of 3, 2 goes forward to 0, 0 goes back to 2,
    // and a stored -5 goes forward to 2.
    if (count <= 0) return 0;
    if (forward) return ((value + 1) % count + count) % count;
    if (value == 0) value = count;
    return ((value - 1) % count + count) % count;
}

// The play the screen was opened over; none outside a game scene.
GameController* RunningPlay() { return GameController::Held(); }

}  // namespace

std::string SettingController::DetectAudioOutputDevice() {
    // The probe is asked only if ADJUST_LATENCY_ENABLE is at least 1. The result is the key under
    // which the note delay is read and stored.
    if (GameConfig::ADJUST_LATENCY_ENABLE >= 1 && BluetoothAudioProbe::IsBluetoothOutputConnected()) return BLUETOOTH_OUTPUT;
    return "";
}

// fmt's {} prints a float in its shortest exact form, so 250 reads "250ms" without a decimal point
// and -3.5 keeps its fraction.
std::string SettingController::DelayText(float milliseconds) { return fmt::format("{}ms", milliseconds); }

// Works from the stored value, not from what the checkbox shows.
void SettingController::ToggleFlag(const FlagSetting& flag) { Set(flag, !Get(flag)); }

// The handlers from here to the flash light one call nothing beyond the toggle. A running play is
// told of display changes when the screen closes, through ApplySetting in OnDisable.
void SettingController::OnShowComboClick() { ToggleFlag(kShowCombo); }
void SettingController::OnShowFPSClick() { ToggleFlag(kShowFPS); }
void SettingController::OnShowRatingClick() { ToggleFlag(kShowRating); }
void SettingController::OnShowNoteSplashClick() { ToggleFlag(kShowNoteSplash); }
void SettingController::OnShowHUDClick() { ToggleFlag(kShowHUD); }
void SettingController::OnShowSongLengthClick() { ToggleFlag(kShowSongLength); }
void SettingController::OnCombineNoteClick() { ToggleFlag(kCombineNote); }
void SettingController::OnGunSFXClick() { ToggleFlag(kGunSFXOn); }
void SettingController::OnDisPlayOpNoteClick() { ToggleFlag(kDisplayOpNote); }
void SettingController::OnShowFlashLightClick() { ToggleFlag(kFlashLightEnable); }
void SettingController::OnTapAreaTransparentClick() {
    ToggleFlag(kTapAreaTransparent);
    // Applied straight away, so the player sees the change in the play behind the screen.
    if (GameController* play = RunningPlay()) play->SetTapAreaTransparent();
}

void SettingController::OnBgMusicClick() {
    ToggleFlag(kBgMusicOn);
    // Reads the flag again after the toggle, so the new value is passed on; the sound effect and
    // vibration handlers rely on the same order.
    AudioManager2::Instance()->MusicOn(isBgMusicOn());
}

void SettingController::OnSfxClick() {
    ToggleFlag(kSfxOn);
    AudioManager2::Instance()->EffectOn(isSfxOn());
}

void SettingController::OnVibrationClick() {
    ToggleFlag(kVibration);
    engine::Services::haptics().SetHapticsActive(isVibration());
}

void SettingController::OnNoteDirectionClick() {
    // A stored value other than 1 counts as 0 here and in ShowNoteDirection, so the first press on
    // such a value gives 1.
    SetCurrentNoteDirection(CurrentNoteDirection() == 1 ? 0 : 1);
    ShowNoteDirection();
}

void SettingController::OnAddTapAreaPosition() {
    // Three positions in a ring: going on from 2 gives 0, and going back from 0 gives 2. The value
    // also indexes tapAreaPositionNames, so the two must be changed together.
    SetTapAreaPositionSetting(Step(TapAreaPositionSetting(), 3, true));
    UpdateTapAreaPositionText();
}

void SettingController::OnMinusTapAreaPosition() {
    SetTapAreaPositionSetting(Step(TapAreaPositionSetting(), 3, false));
    UpdateTapAreaPositionText();
}

void SettingController::UpdateTapAreaPositionText() {
    const int setting = TapAreaPositionSetting();
    // A stored value outside the list plays at the low height, so it reads as low.
    const bool listed = setting >= 0 && setting < static_cast<int>(tapAreaPositionNames.size());
    // Index 0 is the fallback for an unlisted setting, so the list must hold at least one name.
    ShowOption(txtTapAreaPositionSetting, tapAreaPositionNames[listed ? static_cast<size_t>(setting) : 0]);
    float height = TapAreaPosition();
    // Rising notes keep their line where it is.
    if (GameController* play = RunningPlay(); play && !play->IsHasNoteDownToUp()) {
        // The new setting is loaded before the line is moved and its height is taken.
        play->LoadTapAreaPositionConfig();
        play->UpdateTapAreaPosition(0.5f);
        height = play->CalculateTapAreaPositionY();
        // The notes move with the line, so none reaches it earlier or later than it would have.
        // The first update, as the screen starts, has nothing to move them from.
        if (lastTapAreaY != 0.f) play->UpdateBoxPosition(height - lastTapAreaY);
    }
    // Recorded with or without a running play. The next change then shifts the notes by its own
    // difference only: from a height of 3 to one of 5 they move by 2.
    lastTapAreaY = height;
}

void SettingController::OnAddQuality() {
    // With no quality levels the count is 0, Step returns 0, and UpdateQualityText leaves label
    // and engine alone.
    SetQuality(Step(Quality(), static_cast<int>(engine::QualitySettings::names().size()), true));
    UpdateQualityText();
}

void SettingController::OnMinusQuality() {
    SetQuality(Step(Quality(), static_cast<int>(engine::QualitySettings::names().size()), false));
    UpdateQualityText();
}

void SettingController::UpdateQualityText() {
    const std::vector<std::string> names = engine::QualitySettings::names();
    // With no names the upper bound below would be -1, under the lower bound of 0, which
    // std::clamp does not allow.
    if (names.empty()) return;
    // A stored level past the end is shown and applied as the last one, for instance 9 as 5 when
    // there are six names. The stored number stays as it is.
    const int level = std::clamp(Quality(), 0, static_cast<int>(names.size()) - 1);
    ShowOption(txtQualitySetting, names[static_cast<size_t>(level)]);
    // Runs whenever the label is updated, so filling the screen in InitControls applies the level
    // too.
    engine::QualitySettings::SetQualityLevel(level);
}

void SettingController::OnIncreaseFPS() {
    // The index is -1 when the stored rate is not among the options; this then leads to the first
    // option, and OnDecreaseFPS leads to the last.
    fpsOptionIndex = fpsOptionIndex + 1 >= static_cast<int>(fpsOptions.size()) ? 0 : fpsOptionIndex + 1;
    ApplyFPSOption();
}

void SettingController::OnDecreaseFPS() {
    fpsOptionIndex = fpsOptionIndex - 1 < 0 ? static_cast<int>(fpsOptions.size()) - 1 : fpsOptionIndex - 1;
    ApplyFPSOption();
}

void SettingController::ApplyFPSOption() {
    // Catches an empty option list, for which the two buttons produce 0 and -1.
    if (fpsOptionIndex < 0 || fpsOptionIndex >= static_cast<int>(fpsOptions.size())) return;
    SetFPSSetting(fpsOptions[static_cast<size_t>(fpsOptionIndex)]);
    // The label shows the rate as read back through FPS(), after the option has been stored.
    if (txtFPSSetting) txtFPSSetting->text = std::to_string(FPS());
    SetFPS();
}

void SettingController::OnNextLanguageIndex() {
    // The language is stored as an index into LANGUAGES_CODE and wraps at both ends, so reordering
    // that list would change what a stored index means.
    SetCurrentLanguage(Step(CurrentLanguage(), static_cast<int>(GameConfig::LANGUAGES_CODE.size()), true));
    OnUpdateLanguageText();
}

void SettingController::OnPreviousLanguageIndex() {
    SetCurrentLanguage(Step(CurrentLanguage(), static_cast<int>(GameConfig::LANGUAGES_CODE.size()), false));
    OnUpdateLanguageText();
}

void SettingController::OnUpdateLanguageText() {
    if (txtLanguageSetting) {
        txtLanguageSetting->text = CurrentLanguageName();
        // Each name is drawn in a face that has its script.
        txtLanguageSetting->font = TextTranslator::FontForLanguage(CurrentLanguageCode());
    }
    // Only the texts below this screen are redrawn while the player leafs through the languages;
    // the rest wait for OnDisable.
    TextTranslatorUI::RefreshBelow(gameObject());
}

void SettingController::OnAddLeaplineePlayerSensitivity() {
    const float v = std::min(PlayerSensitivity() + 0.1f, 10.f);
    // Repeated additions of 0.1f drift away from whole tenths, and the label would print the stray
    // digits. Rounding to the nearest tenth before storing keeps values such as 1.2 short.
    SetPlayerSensitivity(std::nearbyint(v * 10.f) / 10.f);
    ShowSensitivity();
}

void SettingController::OnMinusLeaplinePlayerSensitivity() {
    // The floor is 0.5, so a press at 0.5 gives 0.4 and is held at 0.5; the increase stops at 10
    // in the same way.
    const float v = std::max(PlayerSensitivity() - 0.1f, 0.5f);
    SetPlayerSensitivity(std::nearbyint(v * 10.f) / 10.f);
    ShowSensitivity();
}

void SettingController::ShowSensitivity() {
    if (txtLeaplinePlayerSensitivity) txtLeaplinePlayerSensitivity->text = fmt::format("{}", PlayerSensitivity());
}

void SettingController::ShowNoteDirection() {
    // Reduces the stored value to 0 or 1, so it cannot index past the two direction names.
    const int direction = CurrentNoteDirection() == 1 ? 1 : 0;
    ShowOption(txtNoteDirection, noteDirectionNames[static_cast<size_t>(direction)]);
}

void SettingController::OnAddDelayTime() {
    const float limit = static_cast<float>(GameConfig::MAX_LATENCY_AUDIO_TIME);
    // Unlike the calibration screen, each press here stores its result at once. With a limit of
    // 1000 and a step of 10, 990 becomes 1000 and a further press leaves it there.
    const float v = GetTimeNoteDelay(CurrentAudioOutputDeviceSelected) + static_cast<float>(GameConfig::ADJUST_LATENCY_TIME_STEP);
    SetTimeNoteDelay(std::clamp(v, -limit, limit), CurrentAudioOutputDeviceSelected);
    UpdateDelayTimeText();
}

void SettingController::OnMinusDelayTime() {
    const float limit = static_cast<float>(GameConfig::MAX_LATENCY_AUDIO_TIME);
    const float v = GetTimeNoteDelay(CurrentAudioOutputDeviceSelected) - static_cast<float>(GameConfig::ADJUST_LATENCY_TIME_STEP);
    SetTimeNoteDelay(std::clamp(v, -limit, limit), CurrentAudioOutputDeviceSelected);
    UpdateDelayTimeText();
}

void SettingController::UpdateDelayTimeText() {
    if (txtDelayTime) txtDelayTime->text = DelayText(GetTimeNoteDelay(CurrentAudioOutputDeviceSelected));
}

void SettingController::OnSelectInternalDeviceSpeakerSetting() {
    // The selection changes first because the button tints and the delay text below are both
    // worked out from it. Nothing is written to the store: this only chooses which output's delay
    // the buttons edit.
    CurrentAudioOutputDeviceSelected = "";
    UpdateDeviceButtons();
    UpdateDelayTimeText();
}

void SettingController::OnSelectBluetoothDeviceSpeakerSetting() {
    CurrentAudioOutputDeviceSelected = BLUETOOTH_OUTPUT;
    UpdateDeviceButtons();
    UpdateDelayTimeText();
}

void SettingController::UpdateDeviceButtons() {
    if (buttonInternalSpeaker) {
        // Both tints are derived anew from the one selection, so no earlier highlight is left
        // behind.
        buttonInternalSpeaker->color = CurrentAudioOutputDeviceSelected.empty() ? kSelectedOutput : engine::Color::white();
    }
    if (buttonHeadphones) {
        buttonHeadphones->color = CurrentAudioOutputDeviceSelected == BLUETOOTH_OUTPUT ? kSelectedOutput : engine::Color::white();
    }
}

void SettingController::OClearCachedDataButtonClicked() {
    // Downloaded catalogues and song stages, then every cosmetic's downloaded bundle.
    if (LevelController* level = LevelController::ins()) level->ClearAllCachedSongAssets();
    // Each cosmetic type has its own resource object, so a new type needs its own call here for
    // its downloads to be deleted.
    SelectedCharacterResource::Instance()->DeleteAllDownloadedAssetFiles();
    SelectedHealthBarResource::Instance()->DeleteAllDownloadedAssetFiles();
    SelectedNoteResource::Instance()->DeleteAllDownloadedAssetFiles();
    SelectedComboTextResource::Instance()->DeleteAllDownloadedAssetFiles();
    SelectedTouchEffectResource::Instance()->DeleteAllDownloadedAssetFiles();
    SelectedCountDownStartGameResource::Instance()->DeleteAllDownloadedAssetFiles();
    IPlayerSelectionStore& selections = ServiceLocator::Instance().GetPlayerSelectionStore();
    // The recorded cache times go back to the minimum date along with the files, so they no longer
    // speak of data that has been deleted.
    selections.SetSongDataCacheTime(DateText::kMinDate);
    selections.SetSongDataAdsCacheTime(DateText::kMinDate);
    std::error_code error;
    const std::filesystem::path banners = engine::DataFolder::Path() / kBannerImageFolder;
    // With an error code this overload reports a file system failure without throwing, and a
    // folder that does not exist is no error. A failure is logged and the method carries on.
    std::filesystem::remove_all(banners, error);
    if (error) engine::Log::Error("cannot delete " + banners.string() + ": " + error.message());
    ToastManager::Instance()->showToast(TextTranslator::GetCurrentLanguageText("text_3007", "Successfully"));
}

void SettingController::OnClearData() {
    CommonPopup* popup = CommonPopup::ins();
    if (!popup) {
        // Nothing is deleted without the player's yes.
        engine::Log::Error("SettingController: no message box to ask before clearing all data");
        return;
    }
    // The two button callbacks capture nothing, so they do not depend on this screen still
    // existing when the player answers. They look the popup up again for the same reason.
    popup->Show(TextTranslator::GetCurrentLanguageTextByContentDefault("Clear all data"),
                TextTranslator::GetCurrentLanguageTextByContentDefault(
                    "All your progress, unlocks, coins and settings will be deleted. Continue?"),
                TextTranslator::GetCurrentLanguageText("text_3012", "Yes"),
                [] {
                    // The deletion is saved before the restart, so the new scene starts from the
                    // emptied store. RestartFromHome comes last because it destroys objects and
                    // replaces the scene.
                    engine::KeyValueStore::Default().DeleteAll();
                    engine::KeyValueStore::Default().Save();
                    if (CommonPopup* box = CommonPopup::ins()) box->Hide();
                    RestartFromHome();
                },
                TextTranslator::GetCurrentLanguageText("text_3013", "No"),
                [] {
                    if (CommonPopup* box = CommonPopup::ins()) box->Hide();
                },
                false);
}

void SettingController::RestartFromHome() {
    // The process-wide managers hold what they read from the store: they go too, and are made
    // afresh on their first use in the new scene.
    const engine::Scene* active = engine::SceneManager::GetActiveScene();
    std::vector<engine::GameObject*> persistent;
    engine::ForEachLoadedObject(
        [&](engine::GameObject* object) {
            // Picks the root objects that belong to a scene other than the active one; the active
            // scene's own objects are left to the scene load.
            if (!object->transform()->parent() && object->scene() != active) persistent.push_back(object);
        },
        true);
    // Destroyed only after the walk has ended, so the set of loaded objects does not change while
    // it is being visited.
    for (engine::GameObject* object : persistent) engine::Object::Destroy(object);
    // Where the home scene is not registered, the active scene is loaded again instead, so the
    // managers are still made afresh.
    const std::string scene = engine::SceneManager::IsRegistered(kHomeScene) ? kHomeScene : engine::SceneManager::ActiveSceneName();
    engine::SceneManager::LoadScene(scene);
}

// The setters take 1 or 0, so the current state is turned into its opposite number; the next two
// toggles work alike.
void SettingController::ToogleEnableRemoteConfig() { PrefsStore::SetRemoteConfigEnabled(PrefsStore::IsRemoteConfigEnabled() ? 0 : 1); }

void SettingController::ToggleEnableRemoteConfig_ENABLE_TO_LOAD_SONG_DATA() {
    PrefsStore::SetRemoteSongDataEnabled(PrefsStore::IsRemoteSongDataEnabled() ? 0 : 1);
}

void SettingController::ToggleEnableRemoteConfig_CHARACTER_CLOUD_URL() {
    PrefsStore::SetRemoteCharacterUrlEnabled(PrefsStore::IsRemoteCharacterUrlEnabled() ? 0 : 1);
}

void SettingController::OnSongDataUrlChanged(std::string address) { PrefsStore::SetDebugSongDataUrl(address); }

void SettingController::ShowOption(const engine::Ref<engine::Text>& label, const std::string& english) {
    if (!label) return;
    label->text = TextTranslator::GetCurrentLanguageTextByContentDefault(english);
    // The translator component is given the English text and not the translated one, so a later
    // change of language can translate from the original.
    if (auto* translator = label->gameObject()->GetComponent<InScriptTextTranslatorUI>()) translator->SetOriginText(english);
}

void SettingController::Start() {
    const int fastest = maxFPS();
    // A faster display replaces the list, for example with 30, 60 and 120; at 60 or below the
    // existing options stay. This must come before the search, whose index refers to the final
    // list.
    if (fastest > 60) fpsOptions = {30, 60, fastest};
    const auto found = std::find(fpsOptions.begin(), fpsOptions.end(), FPS());
    // -1 marks a stored rate that is not offered. It is kept and shown as it is until the player
    // presses a button.
    fpsOptionIndex = found == fpsOptions.end() ? -1 : static_cast<int>(found - fpsOptions.begin());
    InitControls();
    if (debugEntity) debugEntity->SetActive(false);
}

void SettingController::InitControls() {
    // Pairs each checkbox reference with its stored state, so a new checkbox setting needs a row
    // here to open with the right tick. The rows hold pointers to the references, and the loop
    // skips those that are not set.
    const std::pair<engine::Ref<CheckBoxAnimation>*, bool> boxes[] = {
        {&settingSFX, isSfxOn()},
        {&settingMusic, isBgMusicOn()},
        {&settingVibration, isVibration()},
        {&settingOpponentNote, isDisplayOpNote()},
        {&settingShowRating, IsShowRating()},
        {&settingShowCombo, IsShowCombo()},
        {&settingShowNoteSplash, IsShowNoteSplash()},
        {&settingShowFlashLight, isFlashLightEnable()},
        {&settingShowFPS, IsShowFPS()},
        {&settingShowSongLength, IsShowSongLength()},
        {&settingShowHUD, IsShowHUD()},
        {&settingGunSFX, IsGunSFXOn()},
        {&settingCombineNote, IsCombineNote()},
        {&settingTapAreaTransparent, TapAreaTransparentEnabled()},
        {&settingEnableRemoteConfig, PrefsStore::IsRemoteConfigEnabled()},
        {&settingEnableRemoteConfig_ENABLE_TO_LOAD_SONG_DATA, PrefsStore::IsRemoteSongDataEnabled()},
        {&settingEnableRemoteConfig_CHARACTER_CLOUD_URL, PrefsStore::IsRemoteCharacterUrlEnabled()},
    };
    for (auto& [box, on] : boxes) {
        if (*box) (*box)->Init(on);
    }
    // Comes before the button tints and the delay text, which both read it.
    CurrentAudioOutputDeviceSelected = DetectAudioOutputDevice();
    UpdateDeviceButtons();
    UpdateDelayTimeText();
    ShowSensitivity();
    UpdateQualityText();
    if (txtFPSSetting) txtFPSSetting->text = std::to_string(FPS());
    // Besides the label, this first call records the line height from which later presses measure
    // how far to move the notes.
    UpdateTapAreaPositionText();
    ShowNoteDirection();
    OnUpdateLanguageText();
    // Filling the field without a notification keeps it from being reported as an edit and stored
    // again through OnSongDataUrlChanged.
    if (debugSongDataUrl) debugSongDataUrl->SetTextWithoutNotify(PrefsStore::GetDebugSongDataUrl());
    if (scrollRect) scrollRect->SetVerticalNormalizedPosition(1.f);
}

void SettingController::OnEnable() {
    // Kept for OnDisable, which compares it with the language at closing.
    languageAtEnable = CurrentLanguage();
    // The output may have changed while the screen was closed, so it is detected at every opening.
    // This also replaces a choice made by hand earlier.
    CurrentAudioOutputDeviceSelected = DetectAudioOutputDevice();
    UpdateDeviceButtons();
    UpdateDelayTimeText();
}

void SettingController::OnDisable() {
    if (GameController* play = RunningPlay()) {
        // Delay changes made here are only stored; this is where a running play loads them.
        play->LoadNoteTimeDelayConfig();
        if (play->gameUI) play->gameUI->ApplySetting();
    }
    // Redrawing every text is needed only if the language differs from the one at opening. Leafing
    // through the list and coming back to the same language skips it.
    if (CurrentLanguage() != languageAtEnable) TextTranslatorUI::RefreshAll();
}

void SettingController::Reflect(engine::Reflector& r) {
    // The strings below are the names by which fields and handlers can be found. Spellings such as
    // "OClearCachedDataButtonClicked" and "ToogleEnableRemoteConfig" must stay as they are, or
    // whatever refers to them by name no longer finds them.
    engine::Component::Reflect(r);
    r.Field("settingSFX", settingSFX);
    r.Field("settingMusic", settingMusic);
    r.Field("settingVibration", settingVibration);
    r.Field("settingOpponentNote", settingOpponentNote);
    r.Field("settingShowRating", settingShowRating);
    r.Field("settingShowCombo", settingShowCombo);
    r.Field("settingShowNoteSplash", settingShowNoteSplash);
    r.Field("settingShowFlashLight", settingShowFlashLight);
    r.Field("settingShowFPS", settingShowFPS);
    r.Field("settingShowSongLength", settingShowSongLength);
    r.Field("settingShowHUD", settingShowHUD);
    r.Field("settingGunSFX", settingGunSFX);
    r.Field("settingCombineNote", settingCombineNote);
    r.Field("settingTapAreaTransparent", settingTapAreaTransparent);
    r.Field("txtLeaplinePlayerSensitivity", txtLeaplinePlayerSensitivity);
    r.Field("txtQualitySetting", txtQualitySetting);
    r.Field("txtFPSSetting", txtFPSSetting);
    r.Field("txtTapAreaPositionSetting", txtTapAreaPositionSetting);
    r.Field("txtLanguageSetting", txtLanguageSetting);
    r.Field("txtDelayTime", txtDelayTime);
    r.Field("txtNoteDirection", txtNoteDirection);
    r.Field("buttonInternalSpeaker", buttonInternalSpeaker);
    r.Field("buttonHeadphones", buttonHeadphones);
    r.Field("scrollRect", scrollRect);
    r.Field("debugEntity", debugEntity);
    r.Field("settingEnableRemoteConfig", settingEnableRemoteConfig);
    r.Field("settingEnableRemoteConfig_ENABLE_TO_LOAD_SONG_DATA", settingEnableRemoteConfig_ENABLE_TO_LOAD_SONG_DATA);
    r.Field("settingEnableRemoteConfig_CHARACTER_CLOUD_URL", settingEnableRemoteConfig_CHARACTER_CLOUD_URL);
    r.Field("debugSongDataUrl", debugSongDataUrl);
    r.Method("OnShowComboClick", &SettingController::OnShowComboClick, this);
    r.Method("OnShowFPSClick", &SettingController::OnShowFPSClick, this);
    r.Method("OnShowRatingClick", &SettingController::OnShowRatingClick, this);
    r.Method("OnShowNoteSplashClick", &SettingController::OnShowNoteSplashClick, this);
    r.Method("OnShowHUDClick", &SettingController::OnShowHUDClick, this);
    r.Method("OnShowSongLengthClick", &SettingController::OnShowSongLengthClick, this);
    r.Method("OnCombineNoteClick", &SettingController::OnCombineNoteClick, this);
    r.Method("OnTapAreaTransparentClick", &SettingController::OnTapAreaTransparentClick, this);
    r.Method("OnBgMusicClick", &SettingController::OnBgMusicClick, this);
    r.Method("OnSfxClick", &SettingController::OnSfxClick, this);
    r.Method("OnGunSFXClick", &SettingController::OnGunSFXClick, this);
    r.Method("OnVibrationClick", &SettingController::OnVibrationClick, this);
    r.Method("OnDisPlayOpNoteClick", &SettingController::OnDisPlayOpNoteClick, this);
    r.Method("OnShowFlashLightClick", &SettingController::OnShowFlashLightClick, this);
    r.Method("OnNoteDirectionClick", &SettingController::OnNoteDirectionClick, this);
    r.Method("OnAddTapAreaPosition", &SettingController::OnAddTapAreaPosition, this);
    r.Method("OnMinusTapAreaPosition", &SettingController::OnMinusTapAreaPosition, this);
    r.Method("OnAddQuality", &SettingController::OnAddQuality, this);
    r.Method("OnMinusQuality", &SettingController::OnMinusQuality, this);
    r.Method("OnIncreaseFPS", &SettingController::OnIncreaseFPS, this);
    r.Method("OnDecreaseFPS", &SettingController::OnDecreaseFPS, this);
    r.Method("OnNextLanguageIndex", &SettingController::OnNextLanguageIndex, this);
    r.Method("OnPreviousLanguageIndex", &SettingController::OnPreviousLanguageIndex, this);
    r.Method("OnAddLeaplineePlayerSensitivity", &SettingController::OnAddLeaplineePlayerSensitivity, this);
    r.Method("OnMinusLeaplinePlayerSensitivity", &SettingController::OnMinusLeaplinePlayerSensitivity, this);
    r.Method("OnAddDelayTime", &SettingController::OnAddDelayTime, this);
    r.Method("OnMinusDelayTime", &SettingController::OnMinusDelayTime, this);
    r.Method("OnSelectInternalDeviceSpeakerSetting", &SettingController::OnSelectInternalDeviceSpeakerSetting, this);
    r.Method("OnSelectBluetoothDeviceSpeakerSetting", &SettingController::OnSelectBluetoothDeviceSpeakerSetting, this);
    r.Method("OClearCachedDataButtonClicked", &SettingController::OClearCachedDataButtonClicked, this);
    r.Method("OnClearData", &SettingController::OnClearData, this);
    r.Method("ToogleEnableRemoteConfig", &SettingController::ToogleEnableRemoteConfig, this);
    r.Method("ToggleEnableRemoteConfig_ENABLE_TO_LOAD_SONG_DATA",
             &SettingController::ToggleEnableRemoteConfig_ENABLE_TO_LOAD_SONG_DATA, this);
    r.Method("ToggleEnableRemoteConfig_CHARACTER_CLOUD_URL", &SettingController::ToggleEnableRemoteConfig_CHARACTER_CLOUD_URL, this);
    r.Method("OnSongDataUrlChanged", &SettingController::OnSongDataUrlChanged, this);
    // Stores nothing itself, so calling it by name only redraws the language label and the texts
    // below this screen.
    r.Method("OnUpdateLanguageText", &SettingController::OnUpdateLanguageText, this);
}

}  // namespace starcue
