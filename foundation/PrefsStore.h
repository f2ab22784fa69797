#pragma once
// The player's stored progress and settings that no store class owns: coins, play counters,
// per-mode song unlocks and advert counts, favourites, song options, best scores, weeks,
// character and cosmetic unlocks, note colours, login bonus, gacha items, a few dates and the
// developer values. Keys are flat texts; a game mode appears in them as its member name
// ("unlock_song_" + "StoryMode" + "_" + id), so those names are part of the save format.
//
// Two key generations exist for unlocks, advert counts and best scores: reads merge them (the
// larger value, or either flag), writes go to the new form only, nothing is migrated or deleted.
// Writes marked "flushed" are committed to disk at once; the others at the store's next flush.
// Dates are the invariant texts of DateText; one that cannot be read counts as kMinDate.
#include <string>
#include <string_view>

#include "engine/core/Math.h"
#include "foundation/GameClock.h"
#include "foundation/GameMode.h"

namespace starcue {

class PrefsStore {
public:
    PrefsStore() = delete;

    // Key parts.
    // The older form of a song id in a mode: "-2crooner" + id (ball-hop, which shares the
    // two-player duel's key word), "shotting-" + id, "ctest--" + id, id + "-2crooner"; else id.
    static std::string ModeKey(GameMode mode, std::string_view songId);
    // The older best-score form: a mode prefix + key for the ball-hop, shooting, character-test,
    // down-to-up story and two-player modes; the key itself for every other mode.
    static std::string LegacyModeKey(GameMode mode, std::string_view key);

    // Coins ("PlayerCoin", default GameConfig::DEFAULT_PLAYER_COIN; not flushed).
    static int GetCoins();
    static void SetCoins(int coins);
    // Held at the int range's ends instead of wrapping round.
    static void AddCoins(int amount);
    // False, and nothing changes, when the player has fewer than `amount` coins or the price is
    // negative (logged).
    static bool SpendCoins(int amount);

    // Counters: game starts, counted once per application start; song plays, counted on each
    // start or restart of a play. The setters flush; counting stops at the int range's end.
    static int GetPlayCount();
    static void SetPlayCount(int count);
    static void IncreasePlayCount();
    static int GetSongPlayCount();
    static void SetSongPlayCount(int count);
    static void IncreaseSongPlayCount();

    // Song unlocks. With GameConfig::NUMBER_ADS_TO_UNLOCK_SONG at 0 or less, advert-locked songs
    // (unlock type ALL 0 or BY_ADS 1) are free. `song` is any record with `id` and `unlockType`.
    template <class Song>
    static bool IsSongUnlocked(GameMode mode, const Song& song) {
        return IsSongUnlocked(mode, song.id, static_cast<int>(song.unlockType));
    }
    static bool IsSongUnlocked(GameMode mode, std::string_view songId, int unlockType);
    static bool IsSongIdUnlocked(GameMode mode, std::string_view songId);
    static void SetSongUnlock(GameMode mode, std::string_view songId, int value);  // flushed
    static bool IsCharacterTestSongUnlocked(std::string_view songId, std::string_view characterId);
    static void SetCharacterTestSongUnlock(std::string_view songId, std::string_view characterId, int value);  // flushed

    // Adverts watched towards unlocking a song.
    static int GetAdsWatchedForSong(GameMode mode, std::string_view songId);
    static void SetAdsWatchedForSong(GameMode mode, std::string_view songId, int count);  // flushed
    static int GetCharacterTestAdsWatched(std::string_view songId, std::string_view characterId);
    static void SetCharacterTestAdsWatched(std::string_view songId, std::string_view characterId, int count);  // flushed

    static bool IsFavoriteSong(GameMode mode, std::string_view songId);
    static void SetFavoriteSong(GameMode mode, std::string_view songId, int value);  // flushed
    // The song's options were unlocked by an advert in the song-option popup.
    static bool IsSongOptionOn(GameMode mode, std::string_view songId);
    static void SetSongOption(GameMode mode, std::string_view songId, int value);

    // Best scores; `key` is formed by the caller (event prefix, song id, difficulty).
    static int GetHighScore(GameMode mode, std::string_view key);
    // Stores (flushed) and says true only when `score` beats GetHighScore.
    static bool SetHighScoreIfHigher(GameMode mode, std::string_view key, int score);

    static bool IsWeekUnlocked(GameMode mode, std::string_view weekId);
    static void SetWeekUnlocked(GameMode mode, std::string_view weekId, int value);
    static bool IsWeekComplete(GameMode mode, std::string_view weekId);
    static void SetWeekComplete(GameMode mode, std::string_view weekId, int value);

    static bool IsCharacterUnlocked(std::string_view characterId);
    static void SetCharacterUnlocked(std::string_view characterId, int value);  // flushed
    // Cosmetic unlocks; the prefix names the kind ("", "GF-", "OP-", "NOTE-", "MAP-", ...).
    static bool IsCharacterUnlockedFor(std::string_view prefix, std::string_view id);
    static void SetCharacterUnlockedFor(std::string_view prefix, std::string_view id, int value);

    // Red, green and blue are stored (each 1 when absent); alpha is always 1.
    static engine::Color GetNoteColor(std::string_view id);
    static void SetNoteColor(std::string_view id, engine::Color color);

    static int GetGachaItemCount(std::string_view itemId);
    static void SetGachaItemCount(std::string_view itemId, int count);
    // Negative spends; not clamped at 0, but held at the int range's ends.
    static void AddGachaItems(std::string_view itemId, int amount);
    static bool IsGachaShown(std::string_view gachaId);
    static void SetGachaShown(std::string_view gachaId, int value);

    static int GetLoginDay(std::string_view loginBonusId);
    static void SetLoginDay(std::string_view loginBonusId, int day);
    static bool IsLoginBonusClaimed(std::string_view loginBonusId, int day);
    static void SetLoginBonusClaimed(std::string_view loginBonusId, int day, int value);

    // Dates, stored as the given text (write DateText texts); read as kMinDate when absent.
    static DateTime GetLastLoginTime();
    static void SetLastLoginTime(std::string_view text);
    static DateTime GetLastTimeGetMoreCoin();
    static void SetLastTimeGetMoreCoin(std::string_view text);
    static int GetMoreCoinByAdsCountToday();
    static void SetMoreCoinByAdsCountToday(int count);
    // When the player left the game through a banner advert; "" when never.
    static std::string GetLastTimeOutGame();
    static void SetLastTimeOutGame(std::string_view text);

    static bool IsLatencyDialogShown();
    static void SetLatencyDialogShown(int value);
    static bool IsHighScoreConverted();
    static void SetHighScoreConverted(int value);
    static std::string GetSongDataUrlDownloaded();
    static void SetSongDataUrlDownloaded(std::string_view address);
    static std::string GetSongDataAdsUrlDownloaded();
    static void SetSongDataAdsUrlDownloaded(std::string_view address);
    static std::string GetCountryCode();
    static void SetCountryCode(std::string_view code);
    // True when the stored version equals `applicationVersion` (the platform's version text);
    // otherwise stores it and says false.
    static bool IsEngineVersionUnchanged(std::string_view applicationVersion);
    static std::string GetCurrentGunId();  // default GameConfig::DEFAULT_GUN_ID
    static void SetCurrentGunId(std::string_view gunId);
    static int GetPlayerExp();

    // Remote-configuration switches: the getters ignore the store and say true / "".
    static bool IsRemoteConfigEnabled() { return true; }
    static bool IsRemoteCharacterUrlEnabled() { return true; }
    static bool IsRemoteSongDataEnabled() { return true; }
    static std::string GetDebugSongDataUrl() { return ""; }
    // Developer tools only. In a build without STARCUE_DEV_TOOLS each logs an error and stores
    // nothing, so no player path reaches these keys.
    static void SetRemoteConfigEnabled(int value);
    static void SetRemoteCharacterUrlEnabled(int value);
    static void SetRemoteSongDataEnabled(int value);
    static void SetDebugSongDataUrl(std::string_view address);
    // The developer clock offset in ticks as text, "" to clear (written by GameClock).
    static void SetDebugTimeOffset(std::string_view ticks);

    // Flags of this run of the process, never stored.
    static inline bool replayScreenShown = false;   // the failed play's replay screen was shown
    static inline bool isFirstHomeStart = true;     // the home start-up has not run yet
    static inline bool& isFirstHomeVisit = isFirstHomeStart;
    static inline bool loginBonusPopupShown = false;  // the login-bonus popup opened by itself
    static inline bool isTutorialFirstPlay = false;   // the first-launch tutorial song was started
    static inline bool& isTutorialDialogPending = isTutorialFirstPlay;
    static inline bool isFreeRevivalUsed = false;   // a free revival has been offered
    static constexpr std::string_view playerExpKey = "player_exp";
    // The gun in use: read from the store on first use, then kept here (the gun screen sets it).
    static std::string& currentGunId();
};

}  // namespace starcue
