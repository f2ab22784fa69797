/*
 * Checks the settings against a store file: their keys, fresh defaults, changes through the
 * setters, and whether a write is committed at once or waits. The fixture reports a fixed list of
 * screen modes and clears the cached refresh rate around each test, since that static would
 * otherwise leak into the next one. A second store opened on the same file shows what has been
 * committed, apart from what the default store still holds in memory.
 */
#include "foundation/PlayerSettings.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>

#include "engine/core/Time.h"
#include "engine/render/Screen.h"
#include "engine/services/Services.h"
#include "foundation/FoundationTestSupport.h"
#include "foundation/GameConfig.h"

namespace starcue {
namespace {

class PlayerSettingsTest : public testing::FoundationTest {
protected:
    void SetUp() override {
        FoundationTest::SetUp();
        PlayerSettings::maxRefreshRate = -1;
        // The fastest mode stands in the middle, so code that took the first or the last entry
        // would not get 120.
        engine::Screen::ReportResolutions({{1080, 2400, 60}, {1080, 2400, 120}, {720, 1600, 90}});
    }
    void TearDown() override {
        PlayerSettings::maxRefreshRate = -1;
        FoundationTest::TearDown();
    }

    // A second reader of the same file, as a process started after a kill would see it.
    float SeenByAnotherProcess(std::string_view key) {
        // Opened afresh from the file, so it sees committed values and not the writes still
        // pending in the default store.
        engine::KeyValueStore other(StoreFile());
        // The int read is the fallback of the float read, so one helper serves both kinds of
        // setting. -99 means nothing was committed; no case below uses it as a value.
        return other.HasKey(key) ? other.GetFloat(key, other.GetInt(key, -99)) : -99.f;
    }
};

// Every stored setting: its key, its value on a fresh install, a change through its setter, and
// whether that change is committed at once.
TEST_F(PlayerSettingsTest, EveryStoredSettingHasItsKeyDefaultAndSurvivesARestart) {
    struct Case {
        const char* key;
        float fresh;                      // value on a fresh install
        float changed;                    // value after the change
        std::function<float()> get;
        std::function<void()> change;
        bool flushed;
    };
    using P = PlayerSettings;
    // Each changed value differs from the fresh one, so a setter that did nothing would fail. The
    // fresh 120 of "setting_fps" comes from the modes reported in SetUp.
    const Case cases[] = {
        {"is_show_combo", 1, 0, [] { return float(P::IsShowCombo()); }, [] { P::SetIsShowCombo(false); }, false},
        {"is_show_fps", 1, 0, [] { return float(P::IsShowFPS()); }, [] { P::SetIsShowFPS(false); }, false},
        {"is_show_rating", 1, 0, [] { return float(P::IsShowRating()); }, [] { P::SetIsShowRating(false); }, false},
        {"is_show_note_splash", 1, 0, [] { return float(P::IsShowNoteSplash()); }, [] { P::SetIsShowNoteSplash(false); }, false},
        {"is_show_hud", 1, 0, [] { return float(P::IsShowHUD()); }, [] { P::SetIsShowHUD(false); }, false},
        {"is_show_song_length", 1, 0, [] { return float(P::IsShowSongLength()); }, [] { P::SetIsShowSongLength(false); }, false},
        {"is_combine_note", 1, 0, [] { return float(P::IsCombineNote()); }, [] { P::SetIsCombineNote(false); }, true},
        {"tap_area_transparent", 1, 0, [] { return float(P::TapAreaTransparentEnabled()); }, [] { P::SetTapAreaTransparentEnabled(false); }, false},
        {"isBgMusicOn", 1, 0, [] { return float(P::isBgMusicOn()); }, [] { P::SetIsBgMusicOn(false); }, false},
        {"isSfxOn", 1, 0, [] { return float(P::isSfxOn()); }, [] { P::SetIsSfxOn(false); }, false},
        {"isGunSFXOn", 1, 0, [] { return float(P::IsGunSFXOn()); }, [] { P::SetIsGunSFXOn(false); }, false},
        {"isVibration", 1, 0, [] { return float(P::isVibration()); }, [] { P::SetIsVibration(false); }, false},
        {"isDisplayOpNote", 1, 0, [] { return float(P::isDisplayOpNote()); }, [] { P::SetIsDisplayOpNote(false); }, false},
        {"IsFlashLightEnable", 1, 0, [] { return float(P::isFlashLightEnable()); }, [] { P::SetIsFlashLightEnable(false); }, true},
        {"tap_area_position", 1, 2, [] { return float(P::TapAreaPositionSetting()); }, [] { P::SetTapAreaPositionSetting(2); }, true},
        {"currentNoteDirection", 0, 1, [] { return float(P::CurrentNoteDirection()); }, [] { P::SetCurrentNoteDirection(1); }, true},
        {"setting_quality", 2, 4, [] { return float(P::Quality()); }, [] { P::SetQuality(4); }, true},
        {"setting_fps", 120, 30, [] { return float(P::FPS()); }, [] { P::SetFPSSetting(30); }, true},
        {"CurrentLanguage", 1, 5, [] { return float(P::CurrentLanguage()); }, [] { P::SetCurrentLanguage(5); }, false},
        {"player_sensitivity", 2.7f, 3.4f, [] { return P::PlayerSensitivity(); }, [] { P::SetPlayerSensitivity(3.4f); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        // With no key stored, the next read can come only from the default.
        EXPECT_FALSE(Store().HasKey(c.key));
        EXPECT_FLOAT_EQ(c.get(), c.fresh);
        c.change();
        EXPECT_FLOAT_EQ(c.get(), c.changed);
        // The check must follow its own change directly: a later flushed case saves the whole
        // store. "is_show_combo", for example, still reads -99 here but is committed once
        // "is_combine_note" is set.
        if (c.flushed) EXPECT_FLOAT_EQ(SeenByAnotherProcess(c.key), c.changed) << "committed at once";
        else EXPECT_FLOAT_EQ(SeenByAnotherProcess(c.key), -99.f) << "waits for the store's next save";
    }
    // The last case is a flushed one, so by now the earlier waiting writes have been committed
    // too.
    RestartStore();
    for (const Case& c : cases) EXPECT_FLOAT_EQ(c.get(), c.changed) << c.key << " after a restart";
}

TEST_F(PlayerSettingsTest, TheLatencyIsKeptPerOutputWithItsOwnDefault) {
    EXPECT_EQ(PlayerSettings::GetTimeNoteDelay(""), 0.f);
    EXPECT_EQ(PlayerSettings::GetTimeNoteDelay("bluetooth"), 400.f);
    // Negative delays are kept as given. This setter does not flush, so the restart below is
    // expected to keep pending writes.
    PlayerSettings::SetTimeNoteDelay(-30.f, "");
    RestartStore();
    // Reads the bare key directly, which fixes the stored name for the empty output id.
    EXPECT_EQ(Store().GetFloat("timeNoteDelay"), -30.f);
    // Bluetooth still gives its default, so the -30 did not spill over to the other output.
    EXPECT_EQ(PlayerSettings::GetTimeNoteDelay("bluetooth"), 400.f);
}

TEST_F(PlayerSettingsTest, TheHudSwitchHidesEveryStatusWhileTheirOwnFlagsStayOn) {
    PlayerSettings::SetIsShowHUD(false);
    EXPECT_FALSE(PlayerSettings::IsShowComboStatus());
    EXPECT_FALSE(PlayerSettings::IsShowRatingStatus());
    EXPECT_FALSE(PlayerSettings::IsShowFPSStatus());
    EXPECT_FALSE(PlayerSettings::IsShowSongLengthStatus());
    // The flags themselves must stay on, so that switching the HUD back on restores what the
    // player had chosen.
    EXPECT_TRUE(PlayerSettings::IsShowCombo() && PlayerSettings::IsShowRating() && PlayerSettings::IsShowFPS() &&
                PlayerSettings::IsShowSongLength());
    PlayerSettings::SetIsShowHUD(true);
    // With the HUD on again, a status follows its own flag: rating goes off while combo stays on.
    PlayerSettings::SetIsShowRating(false);
    EXPECT_TRUE(PlayerSettings::IsShowComboStatus());
    EXPECT_FALSE(PlayerSettings::IsShowRatingStatus());
}

TEST_F(PlayerSettingsTest, TheTapLineHeightFollowsTheSetting) {
    // 7 and -1 are outside the known settings and must give the same height as 0.
    const std::pair<int, float> cases[] = {{0, -4.5f}, {1, -3.6f}, {2, -2.0f}, {7, -4.5f}, {-1, -4.5f}};
    for (auto [setting, height] : cases) {
        PlayerSettings::SetTapAreaPositionSetting(setting);
        EXPECT_FLOAT_EQ(PlayerSettings::TapAreaPosition(), height) << setting;
    }
}

TEST_F(PlayerSettingsTest, TheFrameRateDefaultIsTheFastestModeFoundOnFirstUse) {
    EXPECT_EQ(PlayerSettings::maxFPS(), 120);
    // The faster mode arrives after the maximum was computed, so 144 must not replace 120.
    engine::Screen::ReportResolutions({{1280, 720, 144}});
    EXPECT_EQ(PlayerSettings::maxFPS(), 120) << "kept once computed";
    EXPECT_EQ(PlayerSettings::FPS(), 120);
}

TEST_F(PlayerSettingsTest, ApplyingTheSettingsSetsHapticsQualityAndFrameRate) {
    PlayerSettings::SetIsVibration(false);
    PlayerSettings::SetQuality(1);
    PlayerSettings::SetFPSSetting(30);
    // The setters above only store; the engine values checked below change through this call.
    PlayerSettings::ApplySetting();
    EXPECT_FALSE(engine::Services::haptics().hapticsActive());
    EXPECT_EQ(engine::QualitySettings::GetQualityLevel(), 1);
    EXPECT_EQ(engine::Application::targetFrameRate(), 30);
}

TEST_F(PlayerSettingsTest, TheFirstStartTakesTheSystemLanguageOnce) {
    const char* saved = std::getenv("LC_ALL");
    // Copied into a string because a later setenv may invalidate the pointer that getenv returned.
    const std::string restore = saved ? saved : "";
    struct Case {
        const char* locale;
        int index;
        const char* code;
    };
    // Chinese keeps its region ("zh-CN") while Portuguese is matched without it ("pt"). Dutch is
    // not in the list and falls back to index 1.
    const Case cases[] = {{"zh_CN.UTF-8", 10, "zh-CN"}, {"nl_NL.UTF-8", 1, "en"}, {"ja_JP.UTF-8", 5, "ja"},
                          {"ru_RU.UTF-8", 8, "ru"}, {"pt_BR.UTF-8", 7, "pt"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.locale);
        // Without this the language stored by the previous case would count as a choice, and the
        // locale would not be looked at.
        Store().DeleteAll();
        setenv("LC_ALL", c.locale, 1);
        PlayerSettings::SettingDefaultLanguage();
        EXPECT_EQ(PlayerSettings::CurrentLanguage(), c.index);
        EXPECT_EQ(PlayerSettings::CurrentLanguageCode(), c.code);
        // The locale changes between the two calls, so the index can stay the same only because a
        // stored one is respected.
        setenv("LC_ALL", "de_DE.UTF-8", 1);
        PlayerSettings::SettingDefaultLanguage();
        EXPECT_EQ(PlayerSettings::CurrentLanguage(), c.index) << "a second start changes nothing";
    }
    // An originally absent variable is unset rather than left empty, so later tests see the
    // environment as it was.
    if (saved) setenv("LC_ALL", restore.c_str(), 1);
    else unsetenv("LC_ALL");
}

TEST_F(PlayerSettingsTest, AStoredLanguageOutsideTheListReadsAsEnglish) {
    // -1 lies below the list; 11 and 400 lie past its end.
    for (int index : {-1, 11, 400}) {
        PlayerSettings::SetCurrentLanguage(index);
        EXPECT_EQ(PlayerSettings::CurrentLanguageCode(), "en") << index;
        EXPECT_EQ(PlayerSettings::CurrentLanguageName(), "English") << index;
    }
    // An index inside the list still gives its own name, so the fallback does not swallow valid
    // values.
    PlayerSettings::SetCurrentLanguage(8);
    EXPECT_EQ(PlayerSettings::CurrentLanguageName(), "русский язык");
}

}  // namespace
}  // namespace starcue
