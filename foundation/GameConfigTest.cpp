/*
 * Pins the parts of GameConfig that other code leans on: declared types, default values, derived
 * colours, the language tables and the lookups by field name. The type checks run at compile time,
 * the rest as gtest cases. GameConfig's fields are writable statics shared by all the cases, so a
 * case that changes one saves it first and puts it back as its last step. The checks in between
 * are EXPECT_ forms, which carry on after a failure, so the restore is still reached.
 */
#include "foundation/GameConfig.h"

#include <gtest/gtest.h>

#include <type_traits>

namespace starcue {
namespace {

// Callers compare switches with > 0 and do arithmetic on the types below, so types are part of
// the table's contract as much as values.
static_assert(std::is_same_v<decltype(GameConfig::AUTO_PLAY), bool>);
static_assert(std::is_same_v<decltype(GameConfig::DEFAULT_BOX_SPEED), float>);
static_assert(std::is_same_v<decltype(GameConfig::MAX_HEALTH), int>);
// Named like a switch but held as a float. The comparison is exact, so turning it into an int or a
// bool, or adding const, stops the build.
static_assert(std::is_same_v<decltype(GameConfig::IS_GDPR_ENABLE), float>);
static_assert(std::is_same_v<decltype(GameConfig::DEFAULT_LATENCY_BLUETOOTH_TIME), float>);
static_assert(std::is_same_v<decltype(GameConfig::LIST_COIN_BOOST_RATE_BY_ADS), std::vector<float>>);

TEST(GameConfig, RepresentativeDefaults) {
    // Values are widened to double so that floats, ints and switches fit in one table. The "note
    // lead time" row checks a sum of two fields, so moving time from one to the other still
    // passes.
    struct Case { const char* name; double actual; double expected; };
    const Case cases[] = {
        {"DEFAULT_BOX_SPEED", GameConfig::DEFAULT_BOX_SPEED, 6.25},
        {"note lead time", GameConfig::DELAY_TIME_PLAY_MUSIC + GameConfig::DELAY_TIME_CUSTOM_DEFAULT, 0.225},
        {"MAX_HEALTH", static_cast<double>(GameConfig::MAX_HEALTH), 30},
        {"DEFAULT_GAME_DIFFICULT_MODE", static_cast<double>(GameConfig::DEFAULT_GAME_DIFFICULT_MODE), 1},
        {"LINE_POS_Y_LOW", GameConfig::LINE_POS_Y_LOW, -4.5},
        {"CHARACTER_TEST_MODE_UNLOCK_WEEK", static_cast<double>(GameConfig::CHARACTER_TEST_MODE_UNLOCK_WEEK), -1},
        {"SONG_DATA_WEEK_SORT", static_cast<double>(GameConfig::SONG_DATA_WEEK_SORT), 123456789},
        {"NUM_HOUR_EXPIRE_DOWNLOAD_DATA", static_cast<double>(GameConfig::NUM_HOUR_EXPIRE_DOWNLOAD_DATA), 999999},
        {"DEFAULT_PLAYER_COIN", static_cast<double>(GameConfig::DEFAULT_PLAYER_COIN), 100},
        {"IS_CALL_API_REQUEST", static_cast<double>(GameConfig::IS_CALL_API_REQUEST), 0},
    };
    // The tolerance absorbs float rounding: 0.225 has no exact float form. The name in the message
    // tells which row failed.
    for (const auto& c : cases) EXPECT_NEAR(c.actual, c.expected, 1e-6) << c.name;

    EXPECT_FALSE(GameConfig::AUTO_PLAY);
    EXPECT_EQ(GameConfig::GAME_VERSION_STR, "4.8.0");
    EXPECT_EQ(GameConfig::DEFAULT_GUN_ID, "gun-1");
    EXPECT_EQ(GameConfig::NEW_VERSION_GAME_DIALOG_MESSAGE,
              "We have new version of {song_name} of {week_name}, do you want to try?");
    // Vector equality checks length and order too: 13 rates, rising to 5 in the middle.
    EXPECT_EQ(GameConfig::LIST_COIN_BOOST_RATE_BY_ADS,
              (std::vector<float>{2, 2, 2, 3, 3, 4, 5, 4, 3, 3, 2, 2, 2}));
}

TEST(GameConfig, DerivedColoursKeepTheirValuesWhenMainColourChanges) {
    const engine::Color savedMain = GameConfig::mainColor;
    // The derived colours must not follow this write; they keep what was worked out from the
    // initial main colour.
    GameConfig::mainColor = engine::Color{0.1f, 0.2f, 0.3f, 1.f};  // as a remote value would

    const auto& b = GameConfig::brighterColor;
    const auto& d = GameConfig::darkerColor;
    // Brighter channels go past 1, so clamping them to the 0 to 1 range would fail here.
    EXPECT_NEAR(b.r, 1.1764706f, 1e-6);
    EXPECT_NEAR(b.g, 1.1411765f, 1e-6);
    EXPECT_NEAR(b.b, 1.4313725f, 1e-6);
    EXPECT_EQ(b.a, 1.f);
    EXPECT_NEAR(d.r, 0.07843137f, 1e-6);
    EXPECT_NEAR(d.g, 0.5921569f, 1e-6);
    EXPECT_NEAR(d.b, 0.5686275f, 1e-6);
    EXPECT_EQ(d.a, 1.f);

    GameConfig::mainColor = savedMain;
}

TEST(GameConfig, LanguageCodesAndNamesLineUp) {
    // ASSERT leaves the test on a mismatch, which keeps the indexing below, up to [10], inside
    // both lists. A code and its name are paired by index alone.
    ASSERT_EQ(GameConfig::LANGUAGES_CODE.size(), 11u);
    ASSERT_EQ(GameConfig::LANGUAGES_NAME.size(), 11u);
    EXPECT_EQ(GameConfig::LANGUAGES_CODE[1], "en");
    EXPECT_EQ(GameConfig::LANGUAGES_NAME[1], "English");
    EXPECT_EQ(GameConfig::LANGUAGES_CODE[9], "vi");
    EXPECT_EQ(GameConfig::LANGUAGES_NAME[9], "Tiếng Việt");
    EXPECT_EQ(GameConfig::LANGUAGES_CODE[10], "zh-CN");
}

TEST(GameConfig, IntFieldsAreFoundByExactName) {
    const int saved = GameConfig::MAX_HEALTH;
    GameConfig::MAX_HEALTH = 45;  // the lookup reads the value in force, not the default

    // The optional keeps a field holding 0 or -1 apart from a name that isn't found. The row
    // ending in a small k is the spelling the lookup knows.
    struct Case { const char* name; std::optional<int> expected; };
    const Case cases[] = {
        {"MAX_HEALTH", 45},
        {"NODE_UP_MODE_UNLOCK_WEEk", 0},
        {"CHARACTER_TEST_MODE_UNLOCK_WEEK", -1},
        {"CUSTOM_SONG_ENABLE", 3},
        {"max_health", std::nullopt},          // case-sensitive
        {"NODE_UP_MODE_UNLOCK_WEEK", std::nullopt},
        {"DEFAULT_BOX_SPEED", std::nullopt},   // a float field is no int field
        {"AUTO_PLAY", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(GameConfig::GetIntField(c.name), c.expected) << c.name;

    GameConfig::MAX_HEALTH = saved;
}

TEST(GameConfig, TextFieldsAreFoundByTheirExactNameWithTheirCurrentValue) {
    const std::string saved = GameConfig::DISCORD_URL;
    GameConfig::DISCORD_URL = "https://chat.example/new";  // as a remote value would
    EXPECT_EQ(GameConfig::GetTextField("DISCORD_URL"), "https://chat.example/new");
    EXPECT_EQ(GameConfig::GetTextField("PRIVACY_POLICY_URL"), "");
    // In turn: wrong case, an int field, a list field and an empty name.
    for (const char* name : {"discord_url", "MAX_HEALTH", "LANGUAGES_CODE", ""}) {
        EXPECT_EQ(GameConfig::GetTextField(name), std::nullopt) << name;
    }
    GameConfig::DISCORD_URL = saved;
}

TEST(GameConfig, GameUrlIsTheStorePageOfTheRunningApp) {
    EXPECT_EQ(GameConfig::GAME_URL("com.corvanelab.Starcue"),
              "https://play.google.com/store/apps/details?id=com.corvanelab.Starcue");
}

}  // namespace
}  // namespace starcue
