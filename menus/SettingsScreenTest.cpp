/*
 * Runs the real settings screen against scripted device services and the test's stored settings.
 * The fixture prepares those services and an empty canvas, Open builds the screen on it, and the
 * tests then press rows by name or call the controller's handlers directly. Results are read back
 * in up to three places: the label or box on screen, the stored value, and the engine or audio
 * state the setting controls. Anything the screen should find when it opens, such as a language or
 * an odd frame rate, has to be stored before Open.
 */
#include "menus/SettingsScreen.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Image.h"
#include "engine/render/Text.h"
#include "engine/core/Log.h"
#include "engine/services/Services.h"
#include "engine/storage/DataFolder.h"
#include "engine/ui/Button.h"
#include "foundation/GameClock.h"
#include "foundation/PlayerSelectionStore.h"
#include "foundation/ServiceLocator.h"
#include "menus/CheckBoxAnimation.h"
#include "menus/CommonPopup.h"
#include "menus/ScreenTemplates.h"
#include "menus/ScreenTestSupport.h"
#include "menus/SettingController.h"
#include "menus/TextTranslatorUI.h"
#include "menus/ToastManager.h"
#include "menus/UiPrefabs.h"
#include "songs/AudioManager2.h"

namespace starcue {
namespace {

// Every test starts with a canvas but no screen, so `settings` stays null until Open is called,
// and Tap depends on it.
class SettingsScreenTest : public testing::ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        engine::Resources::SetRoot(PackagedResources());
        // The service takes ownership of the scripted outputs; the fixture keeps only a borrowed
        // pointer to them.
        outputs = &engine::Services::SetAudioOutputs(std::make_unique<engine::ScriptedAudioOutputs>());
        // Two refresh rates, 60 and 120, are reported so that the frame-rate selector has a known
        // list to offer.
        engine::Screen::ReportResolutions({{1080, 1920, 60}, {1080, 1920, 120}});
        // This value is shared by the whole process, so it is reset here and again in TearDown to
        // keep one test's screen rate from reaching the next.
        PlayerSettings::maxRefreshRate = -1;
        canvas = engine::GameObject::Create("Canvas", nullptr, engine::TransformKind::Rect);
        UiPrefabs::OverlayCanvas(canvas, 0);
    }
    void TearDown() override {
        PlayerSettings::maxRefreshRate = -1;
        ScreenTest::TearDown();
    }
    SettingController* Open() {
        settings = SettingsScreen::Build(canvas->transform());
        // The frames let the new components start up before a test reads their labels.
        engine::Engine::RunFrames(2);
        return settings;
    }
    // Taps the row (or the button in it) of that name, as the player would.
    void Tap(const std::string& path) {
        engine::Transform* found = settings->transform()->Find("Scroll/Content/" + path);
        // A fatal assertion leaves only this helper, not the test that called it, so a misspelt
        // row is reported by its path and the test carries on.
        ASSERT_NE(found, nullptr) << path;
        found->gameObject()->GetComponent<engine::Button>()->Press();
    }
    // A label that was never wired up reads as "(none)", which fails the comparison with a
    // readable message instead of dereferencing null.
    static std::string Shown(const engine::Ref<engine::Text>& label) { return label ? label->text : "(none)"; }

    engine::ScriptedAudioOutputs* outputs = nullptr;
    engine::GameObject* canvas = nullptr;
    SettingController* settings = nullptr;
};

TEST_F(SettingsScreenTest, AFreshInstallShowsEveryDefault) {
    Open();
    // Both the box's logical state and its visible `enable` object are checked, since either could
    // be right while the other is wrong. The parent's name in the message tells which row failed.
    for (auto* box : {&settings->settingSFX, &settings->settingMusic, &settings->settingVibration, &settings->settingOpponentNote,
                      &settings->settingShowRating, &settings->settingShowCombo, &settings->settingShowNoteSplash,
                      &settings->settingShowFlashLight, &settings->settingShowFPS, &settings->settingShowSongLength,
                      &settings->settingShowHUD, &settings->settingGunSFX, &settings->settingCombineNote,
                      &settings->settingTapAreaTransparent}) {
        ASSERT_TRUE(*box);
        EXPECT_TRUE((*box)->IsEnable()) << (*box)->transform()->parent()->gameObject()->name;
        EXPECT_TRUE((*box)->enable->gameObject()->activeSelf());
    }
    EXPECT_EQ(Shown(settings->txtTapAreaPositionSetting), "MEDIUM");
    EXPECT_FLOAT_EQ(SettingController::TapAreaPosition(), GameConfig::LINE_POS_Y);
    EXPECT_EQ(Shown(settings->txtQualitySetting), "Medium");
    EXPECT_EQ(engine::QualitySettings::GetQualityLevel(), 2);
    // With no rate stored, the highest reported one is shown: 120 out of 60 and 120.
    EXPECT_EQ(Shown(settings->txtFPSSetting), "120");
    EXPECT_EQ(Shown(settings->txtDelayTime), "0ms");
    EXPECT_EQ(Shown(settings->txtLeaplinePlayerSensitivity), "2.7");
    EXPECT_EQ(Shown(settings->txtLanguageSetting), "English");
    // Green marks the chosen output and white the others. Choosing Bluetooth moves the green to
    // the headphones button and swaps the delay shown from 0ms to 400ms, because each output has
    // its own delay.
    EXPECT_EQ(settings->buttonInternalSpeaker->color, (engine::Color{0, 1, 0, 1}));
    EXPECT_EQ(settings->buttonHeadphones->color, engine::Color::white());
    settings->OnSelectBluetoothDeviceSpeakerSetting();
    EXPECT_EQ(Shown(settings->txtDelayTime), "400ms");
    EXPECT_EQ(settings->buttonHeadphones->color, (engine::Color{0, 1, 0, 1}));
    // The group is absent unless the build is a developer one, so the check runs only when the
    // reference is set.
    if (settings->debugEntity) {
        EXPECT_FALSE(settings->debugEntity->activeSelf()) << "the developer group starts hidden";
    }
}

TEST_F(SettingsScreenTest, TappingARowFlipsItsBoxStoresTheOppositeAndPushesAudioAndHaptics) {
    Open();
    struct Case {
        const char* row;
        const char* key;
        // A pointer to member lets the table name a controller field without needing a controller;
        // it is applied to `settings` in the loop.
        engine::Ref<CheckBoxAnimation> SettingController::*box;
    };
    const Case cases[] = {
        {"Music", "isBgMusicOn", &SettingController::settingMusic},
        {"SoundEffects", "isSfxOn", &SettingController::settingSFX},
        {"Vibration", "isVibration", &SettingController::settingVibration},
        {"Hud", "is_show_hud", &SettingController::settingShowHUD},
        {"CombineNotes", "is_combine_note", &SettingController::settingCombineNote},
        {"TransparentTapArea", "tap_area_transparent", &SettingController::settingTapAreaTransparent},
        {"FlashLights", "IsFlashLightEnable", &SettingController::settingShowFlashLight},
    };
    for (const Case& c : cases) {
        Tap(c.row);
        // The fallback of -1 separates a key that was never written from a stored 0. Each row is
        // tapped twice, so it goes from on to 0 and then back to 1.
        EXPECT_EQ(Store().GetInt(c.key, -1), 0) << c.row;
        EXPECT_FALSE((settings->*c.box)->IsEnable()) << c.row;
        Tap(c.row);
        EXPECT_EQ(Store().GetInt(c.key, -1), 1) << c.row;
        EXPECT_TRUE((settings->*c.box)->IsEnable()) << c.row;
    }
    // The loop left every row on again, so these single taps switch music, sound effects and
    // vibration off.
    Tap("Music");
    Tap("SoundEffects");
    Tap("Vibration");
    EXPECT_EQ(AudioManager2::musicVolume(), 0.f);
    EXPECT_EQ(AudioManager2::sfxVolume(), 0.f);
    EXPECT_FALSE(engine::Services::haptics().hapticsActive());
    Tap("Music");
    // Switching music back on restores a volume of 0.3, not full volume.
    EXPECT_FLOAT_EQ(AudioManager2::musicVolume(), 0.3f);
}

TEST_F(SettingsScreenTest, TheSelectorsWrapAroundAndShowTheirOptionsTranslated) {
    SetLanguage("de");
    Open();
    // The selector starts on option 1, MEDIUM. Minus gives 0 (LOW), minus again wraps to 2 (HIGH),
    // and plus from there wraps back to 0.
    settings->OnMinusTapAreaPosition();
    EXPECT_EQ(SettingController::TapAreaPositionSetting(), 0);
    EXPECT_EQ(Shown(settings->txtTapAreaPositionSetting), "NIEDRIG");
    settings->OnMinusTapAreaPosition();
    EXPECT_EQ(SettingController::TapAreaPositionSetting(), 2) << "minus from LOW gives HIGH";
    EXPECT_EQ(Shown(settings->txtTapAreaPositionSetting), "HOCH");
    EXPECT_FLOAT_EQ(settings->lastTapAreaY, GameConfig::LINE_POS_Y_HIGH);
    settings->OnAddTapAreaPosition();
    EXPECT_EQ(SettingController::TapAreaPositionSetting(), 0) << "plus from HIGH gives LOW";

    // Quality starts at 2, so the four steps pass through 3, 4 and 5 before wrapping to 0; one
    // step back from 0 then gives 5.
    for (int i = 0; i < 4; ++i) settings->OnAddQuality();
    EXPECT_EQ(SettingController::Quality(), 0) << "six levels: 2 + 4 wraps to 0";
    EXPECT_EQ(Shown(settings->txtQualitySetting), "Sehr niedrig");
    EXPECT_EQ(engine::QualitySettings::GetQualityLevel(), 0);
    settings->OnMinusQuality();
    EXPECT_EQ(SettingController::Quality(), 5);

    // The note direction has two values and a single handler, so a second click returns to the
    // first.
    settings->OnNoteDirectionClick();
    EXPECT_EQ(SettingController::CurrentNoteDirection(), 1);
    EXPECT_EQ(Shown(settings->txtNoteDirection), "Umgekehrt");
    settings->OnNoteDirectionClick();
    EXPECT_EQ(SettingController::CurrentNoteDirection(), 0);

    // A language change translates the code-written options again.
    SetLanguage("fr");
    // No option changes here: the stored choices are still 0 for the tap area and 5 for quality,
    // and just their wording follows the new language.
    TextTranslatorUI::RefreshBelow(settings->gameObject());
    EXPECT_EQ(Shown(settings->txtTapAreaPositionSetting), "BASSE");
    EXPECT_EQ(Shown(settings->txtQualitySetting), "Ultra");
}

TEST_F(SettingsScreenTest, TheFrameRateOptionsFollowTheScreenAndAnUnlistedValue) {
    // 45 is not among the options, so no index fits it and the selector opens at -1.
    SettingController::SetFPSSetting(45);
    Open();
    EXPECT_EQ(settings->fpsOptions, (std::vector<int>{30, 60, 120}));
    EXPECT_EQ(settings->fpsOptionIndex, -1);
    // From -1, plus lands on index 0, which is 30. The index is put back to -1 below because minus
    // from there is a separate case: it has to give the last option, 120.
    settings->OnIncreaseFPS();
    EXPECT_EQ(SettingController::FPS(), 30);
    EXPECT_EQ(Shown(settings->txtFPSSetting), "30");
    EXPECT_EQ(engine::Application::targetFrameRate(), 30);
    settings->fpsOptionIndex = -1;
    settings->OnDecreaseFPS();
    EXPECT_EQ(SettingController::FPS(), 120);
    settings->OnIncreaseFPS();
    EXPECT_EQ(SettingController::FPS(), 30) << "past the last comes the first";
}

TEST_F(SettingsScreenTest, SensitivityAndLatencyStepWithinTheirLimits) {
    Open();
    struct Case {
        float stored;
        bool plus;
        float result;
        const char* shown;
    };
    // The step is 0.1 and the range 0.5 to 10. From 9.95 a plus would reach 10.05 and is held at
    // 10; from 0.55 a minus would reach 0.45 and is held at 0.5.
    const Case sensitivity[] = {{9.95f, true, 10.f, "10"}, {0.55f, false, 0.5f, "0.5"}, {2.7f, true, 2.8f, "2.8"}, {2.8f, false, 2.7f, "2.7"}};
    for (const Case& c : sensitivity) {
        SettingController::SetPlayerSensitivity(c.stored);
        c.plus ? settings->OnAddLeaplineePlayerSensitivity() : settings->OnMinusLeaplinePlayerSensitivity();
        EXPECT_FLOAT_EQ(SettingController::PlayerSensitivity(), c.result) << c.stored;
        EXPECT_EQ(Shown(settings->txtLeaplinePlayerSensitivity), c.shown) << c.stored;
    }
    // The step is 10 ms within -1000 to 1000, so 995 plus a step stops at 1000. The last case
    // leaves the default output at -10, which the final check of this test relies on.
    const Case latency[] = {{995.f, true, 1000.f, "1000ms"}, {-1000.f, false, -1000.f, "-1000ms"}, {0.f, false, -10.f, "-10ms"}};
    for (const Case& c : latency) {
        SettingController::SetTimeNoteDelay(c.stored, "");
        c.plus ? settings->OnAddDelayTime() : settings->OnMinusDelayTime();
        EXPECT_FLOAT_EQ(SettingController::GetTimeNoteDelay(""), c.result) << c.stored;
        EXPECT_EQ(Shown(settings->txtDelayTime), c.shown);
    }
    // Selecting Bluetooth redirects the plus and minus buttons to that output's own delay, so its
    // 400 becomes 410.
    settings->OnSelectBluetoothDeviceSpeakerSetting();
    settings->OnAddDelayTime();
    EXPECT_FLOAT_EQ(SettingController::GetTimeNoteDelay("bluetooth"), 410.f);
    EXPECT_FLOAT_EQ(SettingController::GetTimeNoteDelay(""), -10.f) << "the other output is untouched";
}

TEST_F(SettingsScreenTest, ChangingTheLanguageRefreshesTheScreenAtOnceAndTheOthersOnClosing) {
    // This label hangs from the canvas beside the settings screen, not under it, so it shows when
    // a refresh reaches beyond the screen itself.
    engine::Text* elsewhere = UiPrefabs::Label("Elsewhere", canvas->transform(), "Yes", {0, 0}, {300, 100}, 40);
    elsewhere->gameObject()->AddComponent<TextTranslatorUI>();
    Open();
    engine::Text* title = settings->transform()->Find("Title")->gameObject()->GetComponent<engine::Text>();
    EXPECT_EQ(title->text, "Settings");

    settings->gameObject()->SetActive(false);  // closed without a change: nothing refreshed
    EXPECT_EQ(elsewhere->text, "Yes");
    settings->gameObject()->SetActive(true);

    settings->OnNextLanguageIndex();  // English to Spanish
    EXPECT_EQ(Shown(settings->txtLanguageSetting), "Español");
    EXPECT_EQ(title->text, "Ajustes");
    EXPECT_EQ(elsewhere->text, "Yes") << "labels elsewhere wait for the screen to close";
    settings->OnPreviousLanguageIndex();
    settings->OnPreviousLanguageIndex();  // English, then German
    EXPECT_EQ(title->text, "Einstellungen");
    settings->OnNextLanguageIndex();  // back to English
    EXPECT_EQ(title->text, "Settings");
    settings->gameObject()->SetActive(false);
    EXPECT_EQ(elsewhere->text, "Yes") << "closed on the language it opened with";

    settings->gameObject()->SetActive(true);
    // One step back from English was German, and ten steps forward arrive there too, as they do in
    // a ring of eleven languages. This time the screen closes on a different language from the one
    // it opened with, so the outside label changes.
    for (int i = 0; i < 10; ++i) settings->OnNextLanguageIndex();  // English, wrapping round to Deutsch
    EXPECT_EQ(SettingController::CurrentLanguageCode(), "de");
    settings->gameObject()->SetActive(false);
    EXPECT_EQ(elsewhere->text, "Ja");
}

TEST_F(SettingsScreenTest, ClearingCachedDataExpiresTheCataloguesDropsTheBannerPicturesAndSaysSo) {
    Open();
    IPlayerSelectionStore& selections = ServiceLocator::Instance().GetPlayerSelectionStore();
    // Both catalogues are stamped as fetched just now, so their expiry below can come only from
    // the tap.
    selections.SetSongDataCacheTime(GameClock::Now());
    selections.SetSongDataAdsCacheTime(GameClock::Now());
    ASSERT_FALSE(selections.IsSongDataCacheExpired());
    const auto banners = engine::DataFolder::Path() / "CloudBannerImage";
    // The picture lies one folder down, so the banner folder has to be removed with its contents.
    // The sibling `bundles` folder checks that the rest of the data folder is left alone.
    std::filesystem::create_directories(banners / "home");
    ASSERT_TRUE(engine::File::WriteText(banners / "home" / "banner.png", "png"));
    const auto kept = engine::DataFolder::Path() / "bundles";
    std::filesystem::create_directories(kept);

    Tap("ClearCachedData");
    EXPECT_TRUE(selections.IsSongDataCacheExpired());
    EXPECT_TRUE(selections.IsSongDataAdsCacheExpired());
    EXPECT_FALSE(std::filesystem::exists(banners));
    EXPECT_TRUE(std::filesystem::exists(kept));
    EXPECT_EQ(ToastManager::Instance()->lastToast(), "Successfully");
}

TEST_F(SettingsScreenTest, ClearingAllDataAsksFirstThenStartsAfreshFromHome) {
    bool homeBuilt = false;
    engine::SceneManager::Register("Home", [&] { homeBuilt = true; });
    SetLanguage("ja");
    // The confirmation needs a message box that already exists in the scene, so one is created
    // before the screen opens.
    ScreenTemplates::Instantiate(ScreenTemplates::kCommonPopup, canvas->transform());
    Open();
    Store().SetInt("PlayerCoin", 500);
    ToastManager::Instance()->showToast("kept until the restart");
    // The reference turns false once the manager is destroyed, which is how the last check sees
    // that the old one did not survive.
    engine::Ref<ToastManager> manager(ToastManager::Instance());

    Tap("ClearAllData");
    CommonPopup* popup = CommonPopup::ins();
    ASSERT_TRUE(popup && popup->isShown());
    EXPECT_EQ(popup->titleText->text, "すべてのデータを削除");
    EXPECT_EQ(popup->button1Text->text, "はい");
    EXPECT_EQ(popup->button2Text->text, "いいえ");
    // Button 2 is "no" and button 1 is "yes". Refusing closes the box, so the row has to be tapped
    // again before accepting.
    popup->button2->Press();
    EXPECT_FALSE(popup->isShown());
    EXPECT_EQ(Store().GetInt("PlayerCoin"), 500) << "no: nothing is deleted";

    Tap("ClearAllData");
    popup->button1->Press();
    engine::Engine::RunFrames(1);
    EXPECT_FALSE(Store().HasKey("PlayerCoin"));
    EXPECT_FALSE(Store().HasKey("CurrentLanguage"));
    // The store is reopened so that the key is looked up in what was saved, not just in memory.
    RestartStore();
    EXPECT_FALSE(Store().HasKey("PlayerCoin")) << "the deletion was committed";
    EXPECT_TRUE(homeBuilt);
    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "Home");
    EXPECT_FALSE(manager) << "process-wide managers start afresh";
}

TEST_F(SettingsScreenTest, WithoutAMessageBoxNothingIsCleared) {
    // No message box is created in this test, so the question cannot be asked. Clearing must then
    // do nothing except log an error, because a deletion nobody confirmed could not be undone.
    Open();
    Store().SetInt("PlayerCoin", 500);
    // The capture has to exist before the tap, or the error would be logged unseen.
    engine::LogCapture log;
    Tap("ClearAllData");
    EXPECT_EQ(Store().GetInt("PlayerCoin"), 500);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "no message box"));
}

}  // namespace
}  // namespace starcue
