/*
 * Checks PrefsStore against the key-value store beneath it, so that key texts, defaults, flushing
 * and the merging of old and new keys stay fixed as a save format. The fixture holds the advert
 * target at 3 for each test and can open the store's file a second time to see what has reached
 * the disk. Many tests are tables: a row names a raw key and the accessors for it, and the loop
 * writes through one side and reads through the other. Rows of a table share one store, so a key
 * left by one row is still there for the next. The last test writes a broad sample of progress,
 * restarts the store and reads it all back.
 */
#include "foundation/PrefsStore.h"

#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <string>

#include "engine/core/Log.h"
#include "engine/storage/KeyValueStore.h"
#include "foundation/DateText.h"
#include "foundation/FoundationTestSupport.h"
#include "foundation/GameConfig.h"

namespace starcue {
namespace {

using GM = GameMode;

// NUMBER_ADS_TO_UNLOCK_SONG is a global that can be changed at run time, so the fixture saves it
// before a test and puts it back afterwards. Without that, a test that sets it to 0 would leave
// advert-locked songs free for tests that run later in the same process.
class PrefsStoreTest : public testing::FoundationTest {
protected:
    void SetUp() override {
        FoundationTest::SetUp();
        // Must be read before the next line overwrites it, or TearDown would restore 3 instead of
        // the configured value.
        savedAdsToUnlock = GameConfig::NUMBER_ADS_TO_UNLOCK_SONG;
        GameConfig::NUMBER_ADS_TO_UNLOCK_SONG = 3;  // songs are locked unless a key says otherwise
    }
    void TearDown() override {
        GameConfig::NUMBER_ADS_TO_UNLOCK_SONG = savedAdsToUnlock;
        FoundationTest::TearDown();
    }
    // What another run of the game would find on disk now: only flushed writes.
    int CommittedInt(const std::string& key) const {
        // A second store object on the same file does not see writes still pending in Store(). The
        // fallback -1 means "not on disk", so a test must not use -1 as a stored value.
        engine::KeyValueStore onDisk(StoreFile());
        return onDisk.GetInt(key, -1);
    }

    int savedAdsToUnlock = 0;
};

// Each row goes from default to 42: the getter must give the default while the key is absent, then
// the raw key and the getter must both show 42. Reading the raw key is what pins its text, since a
// getter and setter sharing a misspelt key would still agree with each other.
TEST_F(PrefsStoreTest, CountersUseTheirKeysAndDefaults) {
    struct Case {
        std::string key;
        int defaultValue;
        std::function<int()> get;
        std::function<void(int)> set;
        bool flushed;
    };
    // The player_exp row writes straight to the store because PrefsStore offers a getter for it
    // but no setter.
    const Case cases[] = {
        {"PlayerCoin", GameConfig::DEFAULT_PLAYER_COIN, PrefsStore::GetCoins, PrefsStore::SetCoins, false},
        {"number_time_play_game", 0, PrefsStore::GetPlayCount, PrefsStore::SetPlayCount, true},
        {"number_time_play_song", 0, PrefsStore::GetSongPlayCount, PrefsStore::SetSongPlayCount, true},
        {"gachaItem_g1", 0, [] { return PrefsStore::GetGachaItemCount("g1"); },
         [](int n) { PrefsStore::SetGachaItemCount("g1", n); }, false},
        {"login-day-lb1", 0, [] { return PrefsStore::GetLoginDay("lb1"); }, [](int n) { PrefsStore::SetLoginDay("lb1", n); },
         false},
        {"NumTimeGetMoreCoinByAdsInDay", 0, PrefsStore::GetMoreCoinByAdsCountToday,
         PrefsStore::SetMoreCoinByAdsCountToday, false},
        {"ads_song_StoryMode_s1", 0, [] { return PrefsStore::GetAdsWatchedForSong(GM::StoryMode, "s1"); },
         [](int n) { PrefsStore::SetAdsWatchedForSong(GM::StoryMode, "s1", n); }, true},
        {"ads_song_CharacterTest_c1_s1", 0, [] { return PrefsStore::GetCharacterTestAdsWatched("s1", "c1"); },
         [](int n) { PrefsStore::SetCharacterTestAdsWatched("s1", "c1", n); }, true},
        {"player_exp", 0, PrefsStore::GetPlayerExp, [this](int n) { Store().SetInt("player_exp", n); }, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.get(), c.defaultValue) << c.key;
        c.set(42);
        EXPECT_EQ(Store().GetInt(c.key, -1), 42) << c.key;
        EXPECT_EQ(c.get(), 42) << c.key;
        // This has to be checked in the same round as the write. An unflushed value is committed
        // by the store's next flush, so PlayerCoin, expected as -1 here, may be on disk as soon as
        // the next row flushes its play count.
        EXPECT_EQ(CommittedInt(c.key), c.flushed ? 42 : -1) << c.key << (c.flushed ? " is flushed" : " waits");
    }

    // These calls continue from the 42 the loop left under each key: 42 + 1 = 43 for both play
    // counters, 42 - 50 = -8 for the gacha item and 42 + 8 = 50 for the coins.
    PrefsStore::IncreasePlayCount();
    PrefsStore::IncreaseSongPlayCount();
    PrefsStore::AddGachaItems("g1", -50);
    PrefsStore::AddCoins(8);
    EXPECT_EQ(PrefsStore::GetPlayCount(), 43);
    EXPECT_EQ(PrefsStore::GetSongPlayCount(), 43);
    EXPECT_EQ(PrefsStore::GetGachaItemCount("g1"), -8) << "not clamped";
    EXPECT_EQ(PrefsStore::GetCoins(), 50);
}

// A flag is any stored value above 0, not just 1: absent and 0 read as false, 1 and 2 as true. The
// setters must store the number they are given, which is why the raw value is compared as well.
TEST_F(PrefsStoreTest, FlagsAreSetAboveZeroUnderTheirKeys) {
    struct Case {
        std::string key;
        std::function<bool()> isSet;
        std::function<void(int)> set;
        bool flushed;
    };
    // The parts do not come in one order: favourites and song options put the mode before the id,
    // the week keys put it after. Cosmetic keys join prefix, "UnlockCharacter" and id with no
    // separator, so an empty prefix gives "UnlockCharacterpico". That is a different key from
    // "unlock_char_pico", and the two pairs of methods do not share an unlock.
    const Case cases[] = {
        {"favorite_song_StoryMode_s1", [] { return PrefsStore::IsFavoriteSong(GM::StoryMode, "s1"); },
         [](int v) { PrefsStore::SetFavoriteSong(GM::StoryMode, "s1", v); }, true},
        {"SongOption-FreePlay-s1", [] { return PrefsStore::IsSongOptionOn(GM::FreePlay, "s1"); },
         [](int v) { PrefsStore::SetSongOption(GM::FreePlay, "s1", v); }, false},
        {"WeekUnlock-w1-StoryModeNoteUp", [] { return PrefsStore::IsWeekUnlocked(GM::StoryModeNoteUp, "w1"); },
         [](int v) { PrefsStore::SetWeekUnlocked(GM::StoryModeNoteUp, "w1", v); }, false},
        {"WeekComplete-w1-StoryMode", [] { return PrefsStore::IsWeekComplete(GM::StoryMode, "w1"); },
         [](int v) { PrefsStore::SetWeekComplete(GM::StoryMode, "w1", v); }, false},
        {"unlock_char_pico", [] { return PrefsStore::IsCharacterUnlocked("pico"); },
         [](int v) { PrefsStore::SetCharacterUnlocked("pico", v); }, true},
        {"NOTE-UnlockCharacterarrows", [] { return PrefsStore::IsCharacterUnlockedFor("NOTE-", "arrows"); },
         [](int v) { PrefsStore::SetCharacterUnlockedFor("NOTE-", "arrows", v); }, false},
        {"UnlockCharacterpico", [] { return PrefsStore::IsCharacterUnlockedFor("", "pico"); },
         [](int v) { PrefsStore::SetCharacterUnlockedFor("", "pico", v); }, false},
        {"show_gacha_g1", [] { return PrefsStore::IsGachaShown("g1"); }, [](int v) { PrefsStore::SetGachaShown("g1", v); },
         false},
        {"login-bonus-claimed-reward-lb1-3", [] { return PrefsStore::IsLoginBonusClaimed("lb1", 3); },
         [](int v) { PrefsStore::SetLoginBonusClaimed("lb1", 3, v); }, false},
        {"is-show-dialog-adjust-latency-audio", PrefsStore::IsLatencyDialogShown, PrefsStore::SetLatencyDialogShown, false},
        {"IsConvertHighScoreOldToNew", PrefsStore::IsHighScoreConverted, PrefsStore::SetHighScoreConverted, false},
    };
    for (const auto& c : cases) {
        EXPECT_FALSE(c.isSet()) << c.key << " absent";
        c.set(2);
        EXPECT_TRUE(c.isSet()) << c.key << " = 2";
        EXPECT_EQ(CommittedInt(c.key), c.flushed ? 2 : -1) << c.key;
        // Going from 2 to 1 shows that a later write replaces the number and that it is not kept
        // as a bare true or false.
        c.set(1);
        EXPECT_EQ(Store().GetInt(c.key, -1), 1) << c.key;
        c.set(0);
        EXPECT_FALSE(c.isSet()) << c.key << " = 0";
    }
}

TEST_F(PrefsStoreTest, TextsUseTheirKeysAndDefaults) {
    struct Case {
        std::string key;
        std::string defaultText;
        std::function<std::string()> get;
        std::function<void(std::string_view)> set;
    };
    // The gun id is the row whose default comes from GameConfig; the other three read as an empty
    // text until written.
    const Case cases[] = {
        {"last_time_out_game", "", PrefsStore::GetLastTimeOutGame, PrefsStore::SetLastTimeOutGame},
        {"SongDataUrlDownloaded", "", PrefsStore::GetSongDataUrlDownloaded, PrefsStore::SetSongDataUrlDownloaded},
        {"SongDataAdsUrlDownloaded", "", PrefsStore::GetSongDataAdsUrlDownloaded, PrefsStore::SetSongDataAdsUrlDownloaded},
        {"current_gun_id", GameConfig::DEFAULT_GUN_ID, PrefsStore::GetCurrentGunId, PrefsStore::SetCurrentGunId},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.get(), c.defaultText) << c.key;
        c.set("value");
        EXPECT_EQ(Store().GetString(c.key, "<none>"), "value") << c.key;
        EXPECT_EQ(c.get(), "value") << c.key;
    }
}

// An accepted code is stored in capitals; a refused one logs exactly one error and leaves the
// earlier code in place.
TEST_F(PrefsStoreTest, ACountryCodeFromOutsideIsStoredOnlyAsTwoLetters) {
    EXPECT_EQ(PrefsStore::GetCountryCode(), "");
    struct Case {
        const char* answer;
        const char* stored;  // after the answer
        bool refused;
    };
    // The order of the rows matters: "De" stores DE, and every later row is refused and so must
    // still find DE. "1A", "<b" and the last answer are all two bytes long, so a check of the
    // length alone would let them through. The last is a single accented letter in UTF-8, which
    // does not count as two letters.
    const Case cases[] = {{"vn", "VN", false}, {"De", "DE", false}, {"USA", "DE", true}, {"", "DE", true},
                          {"1A", "DE", true},  {"<b", "DE", true},  {"\xc3\xa9", "DE", true}};
    for (const Case& c : cases) {
        // A new capture for each case keeps errors from earlier rows out of the count.
        engine::LogCapture log;
        PrefsStore::SetCountryCode(c.answer);
        EXPECT_EQ(Store().GetString("country_code", "<none>"), c.stored) << c.answer;
        EXPECT_EQ(log.Count(engine::LogLevel::Error), c.refused ? 1 : 0) << c.answer;
    }
}

TEST_F(PrefsStoreTest, OlderKeyPartsOfEachMode) {
    struct Case { GameMode mode; const char* modeKey; const char* legacyKey; };
    // The two functions differ for three of these modes. CharacterTest has two dashes in one and
    // one dash in the other, TwoCrooner has its word behind the id in one and before it in the
    // other, and StoryModeNoteUp has a prefix only in the second. LeaplineFreePlay and TwoCrooner
    // give the same legacy key for the same id, so their older best scores cannot be told apart.
    const Case cases[] = {
        {GM::LeaplineFreePlay, "-2croonerid", "-2croonerid"},
        {GM::FreePlayShottingGame, "shotting-id", "shotting-id"},
        {GM::CharacterTest, "ctest--id", "ctest-id"},
        {GM::TwoCrooner, "id-2crooner", "-2croonerid"},
        {GM::StoryModeNoteUp, "id", "note-upid"},
        {GM::FreePlayNoteUp, "id", "id"},
        {GM::FreePlay, "id", "id"},
        {GM::Food, "id", "id"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(PrefsStore::ModeKey(c.mode, "id"), c.modeKey) << ToString(c.mode);
        EXPECT_EQ(PrefsStore::LegacyModeKey(c.mode, "id"), c.legacyKey) << ToString(c.mode);
    }
}

// Older keys are planted with Store().SetInt because PrefsStore itself writes the new form only.
TEST_F(PrefsStoreTest, UnlocksMergeBothKeyGenerations) {
    Store().SetInt("unlock_song_shotting-s1", 1);
    EXPECT_TRUE(PrefsStore::IsSongIdUnlocked(GM::FreePlayShottingGame, "s1")) << "older key only";
    // Free play looks for its own older key, "unlock_song_s1", which is absent, so the shooting
    // mode's unlock does not carry over.
    EXPECT_FALSE(PrefsStore::IsSongIdUnlocked(GM::FreePlay, "s1"));

    PrefsStore::SetSongUnlock(GM::FreePlay, "s2", 1);
    EXPECT_EQ(CommittedInt("unlock_song_FreePlay_s2"), 1) << "written in the new form and flushed";
    EXPECT_TRUE(PrefsStore::IsSongIdUnlocked(GM::FreePlay, "s2"));
    EXPECT_FALSE(PrefsStore::IsSongIdUnlocked(GM::StoryMode, "s2")) << "per mode";

    Store().SetInt("unlock_song_s3", 1);  // free play's older key is the id itself
    EXPECT_TRUE(PrefsStore::IsSongIdUnlocked(GM::FreePlay, "s3"));
    Store().SetInt("unlock_song_-2crooners4", 1);  // ball-hop and the duel share this older key
    EXPECT_TRUE(PrefsStore::IsSongIdUnlocked(GM::LeaplineFreePlay, "s4"));

    // The older character-test key has one dash after "ctest" and puts the character before the
    // song, while the methods take the song first. Both arguments are texts, so swapping them
    // would compile and simply look up another key.
    Store().SetInt("unlock_song_ctest-c1-s5", 1);
    EXPECT_TRUE(PrefsStore::IsCharacterTestSongUnlocked("s5", "c1"));
    EXPECT_FALSE(PrefsStore::IsCharacterTestSongUnlocked("s5", "c2"));
    PrefsStore::SetCharacterTestSongUnlock("s6", "c1", 1);
    EXPECT_EQ(CommittedInt("unlock_song_CharacterTest_c1_s6"), 1);
    EXPECT_TRUE(PrefsStore::IsCharacterTestSongUnlocked("s6", "c1"));

    // The new key holds 2 and the older one 3; the answer is the larger, 3, and not their sum, 5.
    // Adding them could count the same adverts twice.
    Store().SetInt("ads_song_FreePlay_s7", 2);
    Store().SetInt("ads_song_s7", 3);
    EXPECT_EQ(PrefsStore::GetAdsWatchedForSong(GM::FreePlay, "s7"), 3) << "the larger count";
    Store().SetInt("ads_song_ctest-c1-s7", 5);
    EXPECT_EQ(PrefsStore::GetCharacterTestAdsWatched("s7", "c1"), 5);
}

TEST_F(PrefsStoreTest, AdvertLockedSongsAreFreeWithoutAnAdvertTarget) {
    // IsSongUnlocked takes any record with these two members and turns unlockType into an int, so
    // it is the numbers that matter: 0 and 1 are the advert-locked types.
    enum class SongUnlockType { ALL = 0, BY_ADS = 1, BY_COIN = 2, BY_EVENT = 3 };
    struct Song { std::string id; SongUnlockType unlockType; };
    GameConfig::NUMBER_ADS_TO_UNLOCK_SONG = 0;
    struct Case { SongUnlockType type; bool unlocked; };
    const Case cases[] = {{SongUnlockType::ALL, true}, {SongUnlockType::BY_ADS, true},
                          {SongUnlockType::BY_COIN, false}, {SongUnlockType::BY_EVENT, false}};
    for (const auto& c : cases) {
        const Song song{"s1", c.type};
        EXPECT_EQ(PrefsStore::IsSongUnlocked(GM::FreePlay, song), c.unlocked) << static_cast<int>(c.type);
        // The check by id is given no unlock type, so with the target at 0 it says true even in
        // the rounds where the check above says false for a coin or event song. Callers that hold
        // the song record get the stricter answer from IsSongUnlocked.
        EXPECT_TRUE(PrefsStore::IsSongIdUnlocked(GM::FreePlay, "s1"));
    }
    EXPECT_TRUE(PrefsStore::IsCharacterTestSongUnlocked("s1", "c1"));
    // A coin song still needs its stored unlock when the target is 0.
    PrefsStore::SetSongUnlock(GM::FreePlay, "coin-song", 1);
    EXPECT_TRUE(PrefsStore::IsSongUnlocked(GM::FreePlay, Song{"coin-song", SongUnlockType::BY_COIN}));

    // Free songs are worked out at each call and nothing is stored for them, so raising the target
    // locks "s1" again.
    GameConfig::NUMBER_ADS_TO_UNLOCK_SONG = 3;
    EXPECT_FALSE(PrefsStore::IsSongUnlocked(GM::FreePlay, Song{"s1", SongUnlockType::ALL}));
}

TEST_F(PrefsStoreTest, BestScoreIsTheLargerOfBothKeysAndOnlyRises) {
    Store().SetInt("high_score_song-hard", 500);  // older form: the key itself in story mode
    Store().SetInt("high_score_StoryMode_song-hard", 300);
    EXPECT_EQ(PrefsStore::GetHighScore(GM::StoryMode, "song-hard"), 500);
    // 400 beats the new key's 300 but not the merged best of 500. Comparing with the new key alone
    // would report a false record here.
    EXPECT_FALSE(PrefsStore::SetHighScoreIfHigher(GM::StoryMode, "song-hard", 400));
    EXPECT_FALSE(PrefsStore::SetHighScoreIfHigher(GM::StoryMode, "song-hard", 500)) << "a tie is no new best";
    EXPECT_EQ(Store().GetInt("high_score_StoryMode_song-hard"), 300) << "nothing stored";
    EXPECT_TRUE(PrefsStore::SetHighScoreIfHigher(GM::StoryMode, "song-hard", 600));
    EXPECT_EQ(CommittedInt("high_score_StoryMode_song-hard"), 600) << "new form, flushed";
    EXPECT_EQ(Store().GetInt("high_score_song-hard"), 500) << "the older key is never rewritten";
    EXPECT_EQ(PrefsStore::GetHighScore(GM::StoryMode, "song-hard"), 600);

    // The older key is "high_score_" + "note-up" + "song". FreePlayNoteUp has no such prefix and
    // looks for "high_score_song", which is absent, so it reads 0.
    Store().SetInt("high_score_note-upsong", 700);
    EXPECT_EQ(PrefsStore::GetHighScore(GM::StoryModeNoteUp, "song"), 700);
    EXPECT_EQ(PrefsStore::GetHighScore(GM::FreePlayNoteUp, "song"), 0) << "no older prefix for this mode";
}

TEST_F(PrefsStoreTest, SpendingMoreCoinsThanThePlayerHasChangesNothing) {
    EXPECT_FALSE(PrefsStore::SpendCoins(GameConfig::DEFAULT_PLAYER_COIN + 1));
    // A refused purchase must not write the default amount into the store either.
    EXPECT_FALSE(Store().HasKey("PlayerCoin"));
    EXPECT_EQ(PrefsStore::GetCoins(), GameConfig::DEFAULT_PLAYER_COIN);
    // The key is still absent here, so the price is taken from the default and the result is
    // stored as the first real balance.
    EXPECT_TRUE(PrefsStore::SpendCoins(30));
    EXPECT_EQ(PrefsStore::GetCoins(), GameConfig::DEFAULT_PLAYER_COIN - 30);
    // A price equal to the whole balance is accepted and leaves exactly 0.
    EXPECT_TRUE(PrefsStore::SpendCoins(PrefsStore::GetCoins()));
    EXPECT_EQ(PrefsStore::GetCoins(), 0);
}

TEST_F(PrefsStoreTest, AmountsAddedToStoredCountsStopAtTheEndsOfTheirRange) {
    using Set = void (*)(int);
    using Add = void (*)(int);
    using Get = int (*)();
    // The table holds plain function pointers, to which lambdas convert only if they capture
    // nothing; this is why the gacha id "g" is written inside each lambda.
    const Set coins = PrefsStore::SetCoins;
    const Add addCoins = PrefsStore::AddCoins;
    const Get getCoins = PrefsStore::GetCoins;
    const Set items = [](int n) { PrefsStore::SetGachaItemCount("g", n); };
    const Add addItems = [](int n) { PrefsStore::AddGachaItems("g", n); };
    const Get getItems = [] { return PrefsStore::GetGachaItemCount("g"); };
    // The two play counters step by one and take no amount, so these wrappers ignore theirs; the 1
    // in their rows just completes the failure message.
    const Add countStart = [](int) { PrefsStore::IncreasePlayCount(); };
    const Add countSong = [](int) { PrefsStore::IncreaseSongPlayCount(); };
    struct Case {
        const char* what;
        Set set;
        Add add;
        Get get;
        int start, amount, expected;
    };
    // INT_MAX - 5 + 10 would end 5 above the int range, and signed overflow is undefined in C++,
    // so the result must be held at INT_MAX. Likewise -5 + INT_MIN is held at INT_MIN. The row 100
    // - 30 = 70 shows that sums within the range are left alone. Each row sets its own start
    // value, so rows can share a key.
    const Case cases[] = {
        {"coins", coins, addCoins, getCoins, INT_MAX - 5, 10, INT_MAX},
        {"coins", coins, addCoins, getCoins, INT_MIN + 5, -10, INT_MIN},
        {"coins", coins, addCoins, getCoins, 100, -30, 70},
        {"gacha items", items, addItems, getItems, INT_MAX - 1, 2, INT_MAX},
        {"gacha items", items, addItems, getItems, -5, INT_MIN, INT_MIN},
        {"game starts", PrefsStore::SetPlayCount, countStart, PrefsStore::GetPlayCount, INT_MAX, 1, INT_MAX},
        {"song plays", PrefsStore::SetSongPlayCount, countSong, PrefsStore::GetSongPlayCount, INT_MAX, 1, INT_MAX},
    };
    for (const Case& c : cases) {
        c.set(c.start);
        c.add(c.amount);
        EXPECT_EQ(c.get(), c.expected) << c.what << " " << c.start << " + " << c.amount;
    }
}

// A price of -50 is not more than the 100 coins held, so the balance check would pass it, and
// subtracting it would raise the balance to 150. It needs a refusal of its own, and the logged
// error must name the price.
TEST_F(PrefsStoreTest, ANegativePriceIsRefused) {
    PrefsStore::SetCoins(100);
    engine::LogCapture log;
    EXPECT_FALSE(PrefsStore::SpendCoins(-50));
    EXPECT_EQ(PrefsStore::GetCoins(), 100);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "-50"));
}

TEST_F(PrefsStoreTest, NoteColoursKeepThreeChannels) {
    // The parentheses keep the macro from splitting the braced colour at its commas.
    EXPECT_EQ(PrefsStore::GetNoteColor("n1"), (engine::Color{1, 1, 1, 1}));
    // The alpha of 0.1 is dropped and reads back as 1. The three stored channels are exact binary
    // fractions, so they can be compared with == after the round trip.
    PrefsStore::SetNoteColor("n1", {0.25f, 0.5f, 0.75f, 0.1f});
    EXPECT_EQ(PrefsStore::GetNoteColor("n1"), (engine::Color{0.25f, 0.5f, 0.75f, 1}));
    EXPECT_EQ(Store().GetFloat("NOTE-Color-G-n1"), 0.5f);
}

TEST_F(PrefsStoreTest, StoredDatesReadBackOrAsTheMinimumDate) {
    EXPECT_EQ(PrefsStore::GetLastLoginTime(), DateText::kMinDate);
    EXPECT_EQ(PrefsStore::GetLastTimeGetMoreCoin(), DateText::kMinDate);
    // A date without a time reads as midnight of that day; the general form keeps its seconds.
    PrefsStore::SetLastLoginTime("12/30/2026");
    PrefsStore::SetLastTimeGetMoreCoin("12/30/2026 07:05:09");
    EXPECT_EQ(PrefsStore::GetLastLoginTime(), DateText::Parse("12/30/2026 00:00"));
    EXPECT_EQ(DateText::FormatGeneral(PrefsStore::GetLastTimeGetMoreCoin()), "12/30/2026 07:05:09");

    PrefsStore::SetLastLoginTime("30. Dezember 2026");  // another language's form
    // The capture opens after the write, so the one error counted comes from reading the text. The
    // reads of absent dates at the top of the test are outside it.
    engine::LogCapture log;
    EXPECT_EQ(PrefsStore::GetLastLoginTime(), DateText::kMinDate);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
}

// The question also writes: a false answer stores the version asked about, so asking again with
// the same text gives true. A caller that needs the answer twice has to keep the first one.
TEST_F(PrefsStoreTest, EngineVersionIsRememberedOnChange) {
    EXPECT_FALSE(PrefsStore::IsEngineVersionUnchanged("4.8.0"));
    EXPECT_EQ(Store().GetString("LogCurrentEngineVersion"), "4.8.0");
    EXPECT_TRUE(PrefsStore::IsEngineVersionUnchanged("4.8.0"));
    EXPECT_FALSE(PrefsStore::IsEngineVersionUnchanged("4.9.0"));
    EXPECT_TRUE(PrefsStore::IsEngineVersionUnchanged("4.9.0"));
}

TEST_F(PrefsStoreTest, RemoteSwitchesAreWrittenOnlyByDeveloperBuildsAndNeverRead) {
    struct Case { const char* key; std::function<void()> write; };
    const Case cases[] = {
        {"is_enable_remote_config", [] { PrefsStore::SetRemoteConfigEnabled(0); }},
        {"IsEnableRemoteConfig_CHARACTER_CLOUD_URL", [] { PrefsStore::SetRemoteCharacterUrlEnabled(0); }},
        {"IsEnableRemoteConfig_ENABLE_TO_LOAD_SONG_DATA", [] { PrefsStore::SetRemoteSongDataEnabled(0); }},
        {"DEBUG_SONGDATAURL", [] { PrefsStore::SetDebugSongDataUrl("https://debug.example/songs"); }},
        {"debug-offset-time", [] { PrefsStore::SetDebugTimeOffset("864000000000"); }},
    };
    // The #if below picks the expectation for this build: with developer tools the key is written
    // without an error, otherwise it stays absent and one error is logged. An undefined
    // STARCUE_DEV_TOOLS counts as 0 in #if and so takes the second branch.
    for (const auto& c : cases) {
        engine::LogCapture log;
        c.write();
#if STARCUE_DEV_TOOLS
        EXPECT_TRUE(Store().HasKey(c.key)) << c.key;
        EXPECT_EQ(log.Count(engine::LogLevel::Error), 0) << c.key;
#else
        EXPECT_FALSE(Store().HasKey(c.key)) << c.key << ": no player path reaches it";
        EXPECT_EQ(log.Count(engine::LogLevel::Error), 1) << c.key;
#endif
    }
    // In a developer build 0 is now stored under all three switches, yet the getters still say
    // true, because they do not consult the store.
    EXPECT_TRUE(PrefsStore::IsRemoteConfigEnabled());
    EXPECT_TRUE(PrefsStore::IsRemoteCharacterUrlEnabled());
    EXPECT_TRUE(PrefsStore::IsRemoteSongDataEnabled());
    EXPECT_EQ(PrefsStore::GetDebugSongDataUrl(), "");
}

// The second name of each pair is a reference to the first, so a write through one must show in
// the other. These flags last as long as the process, so the test flips whatever value it finds
// instead of assuming one, and puts it back at the end. EXPECT is used because, unlike ASSERT, it
// does not leave the test before that step.
TEST_F(PrefsStoreTest, RunFlagsWithTwoNamesAreOneFlag) {
    const bool home = PrefsStore::isFirstHomeStart;
    const bool tutorial = PrefsStore::isTutorialFirstPlay;
    PrefsStore::isFirstHomeVisit = !home;
    PrefsStore::isTutorialDialogPending = !tutorial;
    EXPECT_EQ(PrefsStore::isFirstHomeStart, !home);
    EXPECT_EQ(PrefsStore::isTutorialFirstPlay, !tutorial);
    PrefsStore::isFirstHomeStart = home;
    PrefsStore::isTutorialFirstPlay = tutorial;
}

TEST_F(PrefsStoreTest, StoredProgressSurvivesARestart) {
    PrefsStore::SetCoins(1234);  // not flushed: committed when the store closes
    PrefsStore::SetPlayCount(9);
    PrefsStore::SetSongPlayCount(17);
    PrefsStore::SetSongUnlock(GM::StoryMode, "s1", 1);
    PrefsStore::SetCharacterTestSongUnlock("s2", "c1", 1);
    PrefsStore::SetAdsWatchedForSong(GM::FreePlay, "s3", 2);
    PrefsStore::SetFavoriteSong(GM::FreePlay, "s4", 1);
    PrefsStore::SetSongOption(GM::FreePlay, "s4", 1);
    PrefsStore::SetHighScoreIfHigher(GM::FreePlay, "s4-hard", 98765);
    PrefsStore::SetWeekUnlocked(GM::StoryMode, "w2", 1);
    PrefsStore::SetWeekComplete(GM::StoryMode, "w1", 1);
    PrefsStore::SetCharacterUnlocked("pico", 1);
    // By the header's marks the unlock above is the last flushed write here, so the values from
    // here on depend on the store being committed when it closes.
    PrefsStore::SetCharacterUnlockedFor("GF-", "gf2", 1);
    PrefsStore::SetNoteColor("n1", {0.5f, 0.25f, 0.125f, 1});
    PrefsStore::SetGachaItemCount("ticket", 4);
    PrefsStore::SetGachaShown("g1", 1);
    PrefsStore::SetLoginDay("lb1", 5);
    PrefsStore::SetLoginBonusClaimed("lb1", 5, 1);
    PrefsStore::SetLastLoginTime("12/29/2026 21:40");
    PrefsStore::SetCountryCode("VN");
    PrefsStore::SetCurrentGunId("gun-3");
    PrefsStore::SetLatencyDialogShown(1);

    // From here on the answers must come from the file, not from the memory of the store that was
    // written to.
    RestartStore();

    EXPECT_EQ(PrefsStore::GetCoins(), 1234);
    EXPECT_EQ(PrefsStore::GetPlayCount(), 9);
    EXPECT_EQ(PrefsStore::GetSongPlayCount(), 17);
    EXPECT_TRUE(PrefsStore::IsSongIdUnlocked(GM::StoryMode, "s1"));
    EXPECT_TRUE(PrefsStore::IsCharacterTestSongUnlocked("s2", "c1"));
    EXPECT_EQ(PrefsStore::GetAdsWatchedForSong(GM::FreePlay, "s3"), 2);
    EXPECT_TRUE(PrefsStore::IsFavoriteSong(GM::FreePlay, "s4"));
    EXPECT_TRUE(PrefsStore::IsSongOptionOn(GM::FreePlay, "s4"));
    EXPECT_EQ(PrefsStore::GetHighScore(GM::FreePlay, "s4-hard"), 98765);
    EXPECT_TRUE(PrefsStore::IsWeekUnlocked(GM::StoryMode, "w2"));
    EXPECT_TRUE(PrefsStore::IsWeekComplete(GM::StoryMode, "w1"));
    EXPECT_TRUE(PrefsStore::IsCharacterUnlocked("pico"));
    EXPECT_TRUE(PrefsStore::IsCharacterUnlockedFor("GF-", "gf2"));
    EXPECT_EQ(PrefsStore::GetNoteColor("n1"), (engine::Color{0.5f, 0.25f, 0.125f, 1}));
    EXPECT_EQ(PrefsStore::GetGachaItemCount("ticket"), 4);
    EXPECT_TRUE(PrefsStore::IsGachaShown("g1"));
    EXPECT_EQ(PrefsStore::GetLoginDay("lb1"), 5);
    EXPECT_TRUE(PrefsStore::IsLoginBonusClaimed("lb1", 5));
    EXPECT_EQ(PrefsStore::GetLastLoginTime(), DateText::Parse("12/29/2026 21:40"));
    EXPECT_EQ(PrefsStore::GetCountryCode(), "VN");
    // GetCurrentGunId reads the store. currentGunId() keeps its text for the whole run of the
    // process, so it would not show whether the id reached the disk.
    EXPECT_EQ(PrefsStore::GetCurrentGunId(), "gun-3");
    EXPECT_TRUE(PrefsStore::IsLatencyDialogShown());
}

}  // namespace
}  // namespace starcue
