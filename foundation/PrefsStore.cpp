/*
 * Builds the text keys of the player's progress and purses (coins, unlocks, watched adverts, high
 * scores, gacha items, login days) and reads or writes them in the default key-value store. Song
 * unlocks, advert counts and high scores exist under two key forms: reads consult both, while
 * writes go to the newer one. Counters grow by saturating addition, and unreadable dates become
 * the minimum date. Some setters save at once and the others leave the write pending. The
 * developer switches at the end write only in builds with developer tools.
 */
#include "foundation/PrefsStore.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "engine/core/Log.h"
#include "engine/storage/KeyValueStore.h"
#include "foundation/CommonUtils.h"
#include "foundation/DateText.h"
#include "foundation/GameConfig.h"

namespace starcue {

namespace {

engine::KeyValueStore& Store() { return engine::KeyValueStore::Default(); }

int GetInt(const std::string& key, int defaultValue = 0) { return Store().GetInt(key, defaultValue); }

// Without flush the write stays pending until something saves the store; any flushed write then
// commits it too.
void SetInt(const std::string& key, int value, bool flush = false) {
    Store().SetInt(key, value);
    if (flush) Store().Save();
}

// The parts are views, often into temporary strings such as ModeName(mode). These live until the
// end of the calling expression, so the list must be used up here and not kept.
std::string Join(std::initializer_list<std::string_view> parts) {
    std::string key;
    for (std::string_view p : parts) key += p;
    return key;
}

// This text is part of many stored keys, so changing what ToString returns would cut players off
// from their saved values.
std::string ModeName(GameMode mode) { return ToString(mode); }

std::string UnlockKey(GameMode mode, std::string_view songId) {
    return Join({"unlock_song_", ModeName(mode), "_", songId});
}
// The song comes first in the parameters but last in the key: song "s1" with character "c1" gives
// "CharacterTest_c1_s1", and the older form gives "ctest-c1-s1".
std::string CharacterTestKey(std::string_view songId, std::string_view characterId) {
    return Join({"CharacterTest", "_", characterId, "_", songId});
}
// The older character-test key part: "ctest-" + character id + "-" + song id.
std::string LegacyCharacterTestKey(std::string_view songId, std::string_view characterId) {
    return Join({"ctest-", characterId, "-", songId});
}
std::string AdsKey(GameMode mode, std::string_view songId) { return Join({"ads_song_", ModeName(mode), "_", songId}); }
std::string HighScoreKey(GameMode mode, std::string_view key) {
    return Join({"high_score_", ModeName(mode), "_", key});
}

// When no adverts are needed to open a song, nothing has to be stored for it to count as unlocked.
bool AdvertLockedSongsAreFree() { return GameConfig::NUMBER_ADS_TO_UNLOCK_SONG <= 0; }

// The new form counts from 1, the older one above 0.
bool UnlockedUnderEitherKey(const std::string& newKey, const std::string& oldKey) {
    // A missing key reads as 0, so a song with neither key is locked.
    return GetInt(newKey) >= 1 || GetInt(oldKey) > 0;
}

// A missing and an unreadable date both give the minimum date, which callers see as very long ago.
// The unreadable one is logged as well.
DateTime ReadDate(std::string_view key) {
    const std::string text = Store().GetString(key, "");
    if (text.empty()) return DateText::kMinDate;
    if (auto date = DateText::Parse(text)) return *date;
    engine::Log::Error("unreadable date \"" + text + "\" under " + std::string(key) + ": read as the minimum date");
    return DateText::kMinDate;
}

// The write is passed as a callable so that a build without developer tools compiles it but does
// not run it. Each build uses one of the two parameters, hence the maybe_unused marks.
template <class Write>
void DeveloperWrite([[maybe_unused]] std::string_view what, [[maybe_unused]] Write write) {
#if STARCUE_DEV_TOOLS
    write();
#else
    engine::Log::Error(std::string(what) + " REFUSED: developer tools are not in this build");
#endif
}

constexpr std::string_view kCoinKey = "PlayerCoin";
constexpr std::string_view kPlayCountKey = "number_time_play_game";
constexpr std::string_view kSongPlayCountKey = "number_time_play_song";
constexpr std::string_view kGunKey = "current_gun_id";

}  // namespace

// The older song key, used for unlocks and advert counts. Modes in the default branch share the
// bare song id, so an old unlock counts for all of them. LeaplineFreePlay puts "-2crooner" before
// the id and TwoCrooner puts it after: "-2crooners1" and "s1-2crooner".
std::string PrefsStore::ModeKey(GameMode mode, std::string_view songId) {
    switch (mode) {
        case GameMode::LeaplineFreePlay: return Join({"-2crooner", songId});
        case GameMode::FreePlayShottingGame: return Join({"shotting-", songId});
        // The empty character id leaves two hyphens in a row: "ctest--s1".
        case GameMode::CharacterTest: return LegacyCharacterTestKey(songId, "");
        case GameMode::TwoCrooner: return Join({songId, "-2crooner"});
        default: return std::string(songId);
    }
}

// The older high score key. It differs from ModeKey for three modes: CharacterTest has a single
// hyphen, StoryModeNoteUp gets a "note-up" prefix, and TwoCrooner puts its mark in front, which
// makes its old key the same as that of LeaplineFreePlay. Swapping the two functions would lose
// old values.
std::string PrefsStore::LegacyModeKey(GameMode mode, std::string_view key) {
    switch (mode) {
        case GameMode::LeaplineFreePlay: return Join({"-2crooner", key});
        case GameMode::FreePlayShottingGame: return Join({"shotting-", key});
        case GameMode::CharacterTest: return Join({"ctest-", key});
        case GameMode::StoryModeNoteUp: return Join({"note-up", key});
        case GameMode::TwoCrooner: return Join({"-2crooner", key});
        default: return std::string(key);
    }
}

int PrefsStore::GetCoins() { return GetInt(std::string(kCoinKey), GameConfig::DEFAULT_PLAYER_COIN); }
// The balance is not flushed, unlike the play counts, so it waits for the next save.
void PrefsStore::SetCoins(int coins) { SetInt(std::string(kCoinKey), coins); }
// Saturating addition stops a balance near the int limit from wrapping round to a negative one.
void PrefsStore::AddCoins(int amount) { SetCoins(CommonUtils::SaturatingAdd(GetCoins(), amount)); }

bool PrefsStore::SpendCoins(int amount) {
    // Subtracting a negative price would add coins, so it is refused before the balance is read.
    if (amount < 0) {
        engine::Log::Error("a price of " + std::to_string(amount) + " coins refused: prices are never negative");
        return false;
    }
    const int coins = GetCoins();
    if (coins < amount) return false;
    // Here the amount lies between 0 and the balance, so the result cannot go below 0 or overflow.
    // A price of 100 with 100 coins succeeds and leaves 0.
    SetCoins(coins - amount);
    return true;
}

int PrefsStore::GetPlayCount() { return GetInt(std::string(kPlayCountKey)); }
void PrefsStore::SetPlayCount(int count) { SetInt(std::string(kPlayCountKey), count, true); }
void PrefsStore::IncreasePlayCount() { SetPlayCount(CommonUtils::SaturatingAdd(GetPlayCount(), 1)); }
int PrefsStore::GetSongPlayCount() { return GetInt(std::string(kSongPlayCountKey)); }
void PrefsStore::SetSongPlayCount(int count) { SetInt(std::string(kSongPlayCountKey), count, true); }
void PrefsStore::IncreaseSongPlayCount() { SetSongPlayCount(CommonUtils::SaturatingAdd(GetSongPlayCount(), 1)); }

bool PrefsStore::IsSongUnlocked(GameMode mode, std::string_view songId, int unlockType) {
    constexpr int kAll = 0, kByAds = 1;
    // Types other than these two still need a stored unlock, even when adverts are switched off by
    // a limit of 0 or less.
    if ((unlockType == kAll || unlockType == kByAds) && AdvertLockedSongsAreFree()) return true;
    return UnlockedUnderEitherKey(UnlockKey(mode, songId), Join({"unlock_song_", ModeKey(mode, songId)}));
}

// Takes no unlock type, so with an advert limit of 0 or less it reports every song as unlocked,
// where IsSongUnlocked can still answer false.
bool PrefsStore::IsSongIdUnlocked(GameMode mode, std::string_view songId) {
    if (AdvertLockedSongsAreFree()) return true;
    return UnlockedUnderEitherKey(UnlockKey(mode, songId), Join({"unlock_song_", ModeKey(mode, songId)}));
}

// Writes the newer key only. Storing 0 does not lock a song whose older key is above 0, because
// the readers accept either.
void PrefsStore::SetSongUnlock(GameMode mode, std::string_view songId, int value) {
    SetInt(UnlockKey(mode, songId), value, true);
}

bool PrefsStore::IsCharacterTestSongUnlocked(std::string_view songId, std::string_view characterId) {
    if (AdvertLockedSongsAreFree()) return true;
    return UnlockedUnderEitherKey(Join({"unlock_song_", CharacterTestKey(songId, characterId)}),
                                  Join({"unlock_song_", LegacyCharacterTestKey(songId, characterId)}));
}

void PrefsStore::SetCharacterTestSongUnlock(std::string_view songId, std::string_view characterId, int value) {
    SetInt(Join({"unlock_song_", CharacterTestKey(songId, characterId)}), value, true);
}

int PrefsStore::GetAdsWatchedForSong(GameMode mode, std::string_view songId) {
    // The larger count wins, so progress made under the older key is kept: 1 new and 3 old gives
    // 3. The two are not added, and a lower count stored later does not hide the old one.
    return std::max(GetInt(AdsKey(mode, songId)), GetInt(Join({"ads_song_", ModeKey(mode, songId)})));
}

void PrefsStore::SetAdsWatchedForSong(GameMode mode, std::string_view songId, int count) {
    SetInt(AdsKey(mode, songId), count, true);
}

// The same larger-count rule as for songs, with keys that hold both the song and the character.
int PrefsStore::GetCharacterTestAdsWatched(std::string_view songId, std::string_view characterId) {
    return std::max(GetInt(Join({"ads_song_", CharacterTestKey(songId, characterId)})),
                    GetInt(Join({"ads_song_", LegacyCharacterTestKey(songId, characterId)})));
}

void PrefsStore::SetCharacterTestAdsWatched(std::string_view songId, std::string_view characterId, int count) {
    SetInt(Join({"ads_song_", CharacterTestKey(songId, characterId)}), count, true);
}

bool PrefsStore::IsFavoriteSong(GameMode mode, std::string_view songId) {
    return GetInt(Join({"favorite_song_", ModeName(mode), "_", songId})) > 0;
}
void PrefsStore::SetFavoriteSong(GameMode mode, std::string_view songId, int value) {
    SetInt(Join({"favorite_song_", ModeName(mode), "_", songId}), value, true);
}

bool PrefsStore::IsSongOptionOn(GameMode mode, std::string_view songId) {
    return GetInt(Join({"SongOption-", ModeName(mode), "-", songId})) > 0;
}
// The option waits for the next save, unlike the favourite mark above.
void PrefsStore::SetSongOption(GameMode mode, std::string_view songId, int value) {
    SetInt(Join({"SongOption-", ModeName(mode), "-", songId}), value);
}

int PrefsStore::GetHighScore(GameMode mode, std::string_view key) {
    return std::max(GetInt(HighScoreKey(mode, key)), GetInt(Join({"high_score_", LegacyModeKey(mode, key)})));
}

bool PrefsStore::SetHighScoreIfHigher(GameMode mode, std::string_view key, int score) {
    // GetHighScore covers both key forms, so an old 5000 still turns down a new 4000. An equal
    // score returns false as well, and the caller sees true only for a real improvement.
    if (GetHighScore(mode, key) >= score) return false;
    SetInt(HighScoreKey(mode, key), score, true);
    return true;
}

// Week keys put the week id before the mode, the reverse of the song keys.
bool PrefsStore::IsWeekUnlocked(GameMode mode, std::string_view weekId) {
    return GetInt(Join({"WeekUnlock-", weekId, "-", ModeName(mode)})) > 0;
}
void PrefsStore::SetWeekUnlocked(GameMode mode, std::string_view weekId, int value) {
    SetInt(Join({"WeekUnlock-", weekId, "-", ModeName(mode)}), value);
}
bool PrefsStore::IsWeekComplete(GameMode mode, std::string_view weekId) {
    return GetInt(Join({"WeekComplete-", weekId, "-", ModeName(mode)})) > 0;
}
void PrefsStore::SetWeekComplete(GameMode mode, std::string_view weekId, int value) {
    SetInt(Join({"WeekComplete-", weekId, "-", ModeName(mode)}), value);
}

bool PrefsStore::IsCharacterUnlocked(std::string_view characterId) {
    return GetInt(Join({"unlock_char_", characterId})) > 0;
}
void PrefsStore::SetCharacterUnlocked(std::string_view characterId, int value) {
    SetInt(Join({"unlock_char_", characterId}), value, true);
}
// A separate set of keys from IsCharacterUnlocked: prefix "p" and id "c1" give
// "pUnlockCharacterc1", with no separators. An unlock in one set is not seen in the other, and
// this setter does not flush.
bool PrefsStore::IsCharacterUnlockedFor(std::string_view prefix, std::string_view id) {
    return GetInt(Join({prefix, "UnlockCharacter", id})) > 0;
}
void PrefsStore::SetCharacterUnlockedFor(std::string_view prefix, std::string_view id, int value) {
    SetInt(Join({prefix, "UnlockCharacter", id}), value);
}

engine::Color PrefsStore::GetNoteColor(std::string_view id) {
    // A channel never stored reads as 1, so an id without a colour gives opaque white.
    return {Store().GetFloat(Join({"NOTE-Color-R-", id}), 1.f), Store().GetFloat(Join({"NOTE-Color-G-", id}), 1.f),
            Store().GetFloat(Join({"NOTE-Color-B-", id}), 1.f), 1.f};
}
// Alpha is not stored; it reads back as 1 whatever was passed.
void PrefsStore::SetNoteColor(std::string_view id, engine::Color color) {
    Store().SetFloat(Join({"NOTE-Color-R-", id}), color.r);
    Store().SetFloat(Join({"NOTE-Color-G-", id}), color.g);
    Store().SetFloat(Join({"NOTE-Color-B-", id}), color.b);
}

int PrefsStore::GetGachaItemCount(std::string_view itemId) { return GetInt(Join({"gachaItem_", itemId})); }
void PrefsStore::SetGachaItemCount(std::string_view itemId, int count) { SetInt(Join({"gachaItem_", itemId}), count); }
void PrefsStore::AddGachaItems(std::string_view itemId, int amount) {
    SetGachaItemCount(itemId, CommonUtils::SaturatingAdd(GetGachaItemCount(itemId), amount));
}
bool PrefsStore::IsGachaShown(std::string_view gachaId) { return GetInt(Join({"show_gacha_", gachaId})) > 0; }
void PrefsStore::SetGachaShown(std::string_view gachaId, int value) { SetInt(Join({"show_gacha_", gachaId}), value); }

int PrefsStore::GetLoginDay(std::string_view loginBonusId) { return GetInt(Join({"login-day-", loginBonusId})); }
void PrefsStore::SetLoginDay(std::string_view loginBonusId, int day) { SetInt(Join({"login-day-", loginBonusId}), day); }
bool PrefsStore::IsLoginBonusClaimed(std::string_view loginBonusId, int day) {
    // One key per bonus and day: bonus "b" on day 3 uses "login-bonus-claimed-reward-b-3".
    return GetInt(Join({"login-bonus-claimed-reward-", loginBonusId, "-", std::to_string(day)})) > 0;
}
void PrefsStore::SetLoginBonusClaimed(std::string_view loginBonusId, int day, int value) {
    SetInt(Join({"login-bonus-claimed-reward-", loginBonusId, "-", std::to_string(day)}), value);
}

DateTime PrefsStore::GetLastLoginTime() { return ReadDate("last-time-login"); }
// The text is stored unchecked; one that DateText cannot parse shows up at the next read as a
// logged error and the minimum date.
void PrefsStore::SetLastLoginTime(std::string_view text) { Store().SetString("last-time-login", text); }
DateTime PrefsStore::GetLastTimeGetMoreCoin() { return ReadDate("lastTimeGetMoreCoin"); }
void PrefsStore::SetLastTimeGetMoreCoin(std::string_view text) { Store().SetString("lastTimeGetMoreCoin", text); }
int PrefsStore::GetMoreCoinByAdsCountToday() { return GetInt("NumTimeGetMoreCoinByAdsInDay"); }
// The number carries no date, so it stays until a caller writes another one for a new day.
void PrefsStore::SetMoreCoinByAdsCountToday(int count) { SetInt("NumTimeGetMoreCoinByAdsInDay", count); }
// Returned as stored text, without the parsing and fallback of the two dates above.
std::string PrefsStore::GetLastTimeOutGame() { return Store().GetString("last_time_out_game", ""); }
void PrefsStore::SetLastTimeOutGame(std::string_view text) { Store().SetString("last_time_out_game", text); }

bool PrefsStore::IsLatencyDialogShown() { return GetInt("is-show-dialog-adjust-latency-audio") > 0; }
void PrefsStore::SetLatencyDialogShown(int value) { SetInt("is-show-dialog-adjust-latency-audio", value); }
bool PrefsStore::IsHighScoreConverted() { return GetInt("IsConvertHighScoreOldToNew") > 0; }
void PrefsStore::SetHighScoreConverted(int value) { SetInt("IsConvertHighScoreOldToNew", value); }
std::string PrefsStore::GetSongDataUrlDownloaded() { return Store().GetString("SongDataUrlDownloaded", ""); }
void PrefsStore::SetSongDataUrlDownloaded(std::string_view address) { Store().SetString("SongDataUrlDownloaded", address); }
std::string PrefsStore::GetSongDataAdsUrlDownloaded() { return Store().GetString("SongDataAdsUrlDownloaded", ""); }
void PrefsStore::SetSongDataAdsUrlDownloaded(std::string_view address) {
    Store().SetString("SongDataAdsUrlDownloaded", address);
}
std::string PrefsStore::GetCountryCode() { return Store().GetString("country_code", ""); }
void PrefsStore::SetCountryCode(std::string_view code) {
    // The code comes from a web service and is shown and compared as an ISO 3166 code.
    const bool letters = code.size() == 2 && std::all_of(code.begin(), code.end(), [](char c) {
        // Plain ASCII ranges keep the test independent of the locale and turn down bytes of
        // accented letters.
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
    });
    if (!letters) {
        // Cut to 16 characters so that a long reply does not fill the log. The code stored earlier
        // stays in place.
        engine::Log::Error("not storing the country code \"" + std::string(code.substr(0, 16)) + "\": not two letters");
        return;
    }
    std::string upper(code);
    // The check above leaves ASCII letters only, so toupper gets no negative char, for which its
    // result would be undefined. "us" is stored as "US".
    std::transform(upper.begin(), upper.end(), upper.begin(), [](char c) { return static_cast<char>(std::toupper(c)); });
    Store().SetString("country_code", upper);
}

// The question also records the answer: after an update the first call stores the new version and
// returns false, and the next returns true. A second caller in the same run would therefore miss
// the change.
bool PrefsStore::IsEngineVersionUnchanged(std::string_view applicationVersion) {
    if (Store().GetString("LogCurrentEngineVersion", "") == applicationVersion) return true;
    Store().SetString("LogCurrentEngineVersion", applicationVersion);
    return false;
}

std::string PrefsStore::GetCurrentGunId() { return Store().GetString(kGunKey, GameConfig::DEFAULT_GUN_ID); }
void PrefsStore::SetCurrentGunId(std::string_view gunId) { Store().SetString(kGunKey, gunId); }
int PrefsStore::GetPlayerExp() { return GetInt(std::string(playerExpKey)); }

// The lambda runs inside DeveloperWrite before it returns, so capturing the parameter by reference
// is sound.
void PrefsStore::SetRemoteConfigEnabled(int value) {
    DeveloperWrite("REMOTE CONFIG SWITCH", [&] { SetInt("is_enable_remote_config", value); });
}
void PrefsStore::SetRemoteCharacterUrlEnabled(int value) {
    DeveloperWrite("REMOTE CHARACTER URL SWITCH", [&] { SetInt("IsEnableRemoteConfig_CHARACTER_CLOUD_URL", value); });
}
void PrefsStore::SetRemoteSongDataEnabled(int value) {
    DeveloperWrite("REMOTE SONG DATA SWITCH", [&] { SetInt("IsEnableRemoteConfig_ENABLE_TO_LOAD_SONG_DATA", value); });
}
void PrefsStore::SetDebugSongDataUrl(std::string_view address) {
    DeveloperWrite("DEBUG SONG DATA URL", [&] { Store().SetString("DEBUG_SONGDATAURL", address); });
}
void PrefsStore::SetDebugTimeOffset(std::string_view ticks) {
    DeveloperWrite("DEBUG TIME", [&] { Store().SetString(GameClock::kDebugTimeOffsetKey, ticks); });
}

// The store is read once, on the first call. Afterwards SetCurrentGunId does not change this
// string, and assigning through the reference does not store anything, so a lasting change of gun
// needs both.
std::string& PrefsStore::currentGunId() {
    static std::string gun = GetCurrentGunId();
    return gun;
}

}  // namespace starcue
