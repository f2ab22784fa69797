/*
 * Answers the game's questions about one song from its own fields, from the live play options and
 * from two stores. Names and prices are computed from the fields alone, while questions about the
 * bundle address follow the difficulty currently selected, so their answers can change without the
 * song changing. Cache times go through the player selection store and bought unlocks through the
 * key-value store, both looked up by the song's id. Those unlocks are therefore shared by all
 * copies of a song with the same id.
 */
#include "songs/Song.h"

#include "engine/core/Log.h"
#include "engine/render/AssetField.h"
#include "engine/render/Sprite.h"
#include "engine/storage/KeyValueStore.h"
#include "foundation/GameConfig.h"
#include "foundation/PlayOptions.h"
#include "foundation/PlayerSelectionStore.h"
#include "foundation/ServiceLocator.h"
#include "foundation/TextUtils.h"
#include "songs/ContentId.h"

namespace starcue {
namespace {

const char* TrueFalse(bool value) { return value ? "True" : "False"; }

}  // namespace

Song::Song() = default;
Song::~Song() = default;

// Sets only what the caller passes and what follows from it; the other fields keep their defaults,
// such as week 1 and isIncludeInBuild true.
Song::Song(std::string songId, std::string songFileId, std::string displayName, std::string singerName,
           bool isUnlocked, bool isOnline, bool songHasData, bool songHasVocal)
    : songName(std::move(displayName)),
      singer(std::move(singerName)),
      id(std::move(songId)),
      fileId(std::move(songFileId)),
      hasVocal(songHasVocal),
      unlock(isUnlocked),
      IsOnline(isOnline),
      hasSongData(songHasData) {
    // Reads the members, not the parameters, because the parameters have already been moved from.
    singerUnicode = TextUtils::RemoveVietnameseMarks(singer);
    songNameUnicode = TextUtils::RemoveVietnameseMarks(songName);
    // Must come after the fields it is built from. The label is a snapshot: changing songName or
    // week later does not update it.
    name = BuildDisplayName();
}

// Starts from a default Song, so whatever is not listed here falls back: unlock is false, the coin
// values are -1 and the texts without accents are empty. A new field of Song is lost in this copy
// until it is added here.
Song Song::Copy(const Song& other) {
    Song song;
    song.songName = other.songName;
    song.singer = other.singer;
    song.id = other.id;
    song.fileId = other.fileId;
    song.speedMultipleEasy = other.speedMultipleEasy;
    song.speedMultiple = other.speedMultiple;
    song.speedMultipleHard = other.speedMultipleHard;
    song.hasVocal = other.hasVocal;
    song.week = other.week;
    song.weekId = other.weekId;
    song.myCharacterIcon = other.myCharacterIcon;
    song.opCharacterIcon = other.opCharacterIcon;
    song.isDataSwap = other.isDataSwap;
    song.isSelectBackground = other.isSelectBackground;
    song.isIncludeInBuild = other.isIncludeInBuild;
    song.isFastFollow = other.isFastFollow;
    song.isInstallTime = other.isInstallTime;
    song.isMappingNote = other.isMappingNote;
    song.hasNoteUpMode = other.hasNoteUpMode;
    song.isFreePlayOnly = other.isFreePlayOnly;
    song.startTime = other.startTime;
    song.endTime = other.endTime;
    song.songType = other.songType;
    song.songUrlCollection = other.songUrlCollection;
    // Built last, from the copied values. modName and modId are not taken over, so their places in
    // the label stay empty even when the source's label had them.
    song.name = song.BuildDisplayName();
    return song;
}

// An empty file id is accepted because GetFileId then falls back to the id, which has been checked
// already.
bool Song::HasValidIds() const { return ContentId::IsValid(id) && (fileId.empty() || ContentId::IsValid(fileId)); }

std::string Song::GetFileId() const { return fileId.empty() ? id : fileId; }
// Without vocals this and GetVoicesFileName return the same name. For id "abc" and no file id, a
// song with vocals gives "abc_Inst" and "abc_Voices", one without gives "abc" twice.
std::string Song::GetInstFileName() const { return hasVocal ? GetFileId() + "_Inst" : GetFileId(); }
std::string Song::GetVoicesFileName() const { return hasVocal ? GetFileId() + "_Voices" : GetFileId(); }

// Begins with a ticked box for a song included in the build and an empty box otherwise. Week 3,
// weekId "w3" and no mod give "3 - Title - Singer - w3 -  -  - " after the box; empty parts keep
// their separators.
std::string Song::BuildDisplayName() const {
    return std::string(isIncludeInBuild ? "\u2611" : "\u2610") + std::to_string(week) + " - " + songName + " - " +
           singer + " - " + weekId + " -  - " + modName + " - " + modId;
}

void Song::LogInfo() const {
    engine::Log::Info("id :: " + id + " - fileID :: " + fileId + " - songName :: " + songName + " - singer :: " + singer +
                      " - unlock :: " + TrueFalse(unlock) + " - isOnline :: " + TrueFalse(IsOnline) +
                      " - hasSongData :: " + TrueFalse(hasSongData));
}

// Any difficulty other than easy, hard and hell counts as normal. An unset bonus is handed on as
// -1, so the result must not be added to a balance unchecked.
int Song::GetCoinBonus(GameDifficulty difficulty) const {
    switch (difficulty) {
        case GameDifficulty::easy: return numCoinBonusEasy;
        case GameDifficulty::hard: return numCoinBonusHard;
        case GameDifficulty::hell: return numCoinBonusHell;
        default: return numCoinBonusNormal;
    }
}

// For a song made by Copy, hell gives 1 whatever the source had, since that multiple is not taken
// over.
float Song::GetSpeedMultiple(GameDifficulty difficulty) const {
    switch (difficulty) {
        case GameDifficulty::easy: return speedMultipleEasy;
        case GameDifficulty::hard: return speedMultipleHard;
        case GameDifficulty::hell: return speedMultipleHell;
        default: return speedMultiple;
    }
}

// Only -1 means unset. A stored 0 is a real price and is returned as 0.
int Song::GetCoinUnlockPrice() const { return numCoinUnlock == -1 ? GameConfig::NUM_COIN_UNLOCK_EACH_SONG : numCoinUnlock; }

// There may be no live options, so the pointer is tested before use.
GameDifficulty Song::gameDifficultMode() {
    const PlayOptions* options = PlayOptions::Current();
    return options ? options->gameDifficultMode : GameDifficulty::normal;
}

std::string Song::GetIdWithDifficulty() const { return id + PlayOptions::GetDifficultyText(gameDifficultMode()); }

std::optional<std::string> Song::AssetUrl() const { return songUrlCollection.GetAssetUrl(gameDifficultMode()); }

// None and an empty address both count as having no address. For a song outside the build exactly
// one of this and NeedToAddDownloadLink is true; for a song in the build both are false.
bool Song::NeedToDownloadAsset() const {
    if (isIncludeInBuild) return false;
    const auto url = AssetUrl();
    return url && !url->empty();
}

bool Song::NeedToAddDownloadLink() const {
    if (isIncludeInBuild) return false;
    const auto url = AssetUrl();
    return !url || url->empty();
}

void Song::SetAssetUrl(std::string url, GameDifficulty difficulty) { songUrlCollection.SetAssetUrl(std::move(url), difficulty); }

// Uses the difficulty passed in, not the selected one, and the id rather than the file id.
std::string Song::GetLocalAssetPath(GameDifficulty difficulty) const {
    return songUrlCollection.GetLocalAssetPath(id, difficulty);
}

bool Song::IsAssetExpired() const { return ServiceLocator::Instance().GetPlayerSelectionStore().IsSongAssetExpired(id); }

// Drops the stored time together with the cache, since IsAssetExpired asks the same store with the
// same id.
void Song::ClearCachedAsset() const {
    songUrlCollection.ClearCache(id);
    ServiceLocator::Instance().GetPlayerSelectionStore().DeleteSongAssetTime(id);
}

// Free play has no mode prefix: id "neon-ride" gives "unlock-note_up-neon-ride", while other modes
// put their name and a dash in front. An unlock in one mode thus does not open another. Changing
// either form would orphan unlocks already stored.
std::string Song::NoteUpKey(GameMode mode) const {
    if (mode == GameMode::FreePlay) return "unlock-note_up-" + id;
    return ToString(mode) + "-unlock-note_up-" + id;
}

bool Song::IsNoteUpUnlocked(GameMode mode) const {
    // With the lock setting below 1 the mode is open for every song and the store is not asked.
    if (GameConfig::IS_LOCK_NOTE_UP < 1) return true;
    // A key that was never written reads as 0, which means locked.
    return engine::KeyValueStore::Default().GetInt(NoteUpKey(mode), 0) > 0;
}

void Song::UnlockNoteUp(GameMode mode) const { engine::KeyValueStore::Default().SetInt(NoteUpKey(mode), 1); }

// Tries the global setting, then the stored purchase, then the fixed list; the first that applies
// decides. Unlike the note-up unlock, this one is not kept per mode.
bool Song::IsSwapCharacterUnlocked() const {
    if (GameConfig::IS_LOCK_SWAP_CHARACTER < 1) return true;
    if (engine::KeyValueStore::Default().GetInt("IsUnlockChar2" + id, 0) > 0) return true;
    // Songs on the list are open without any stored entry, and the id must match exactly.
    for (const auto& openId : swapUnlockedSongIds) {
        if (openId == id) return true;
    }
    return false;
}

// Must write the same key that IsSwapCharacterUnlocked reads, or a purchase would have no effect.
void Song::UnlockSwapCharacter() const { engine::KeyValueStore::Default().SetInt("IsUnlockChar2" + id, 1); }

// Hands every data member to the reflector, including those Copy leaves out, so a new field has to
// be added here separately. The derived texts (name, songNameUnicode, singerUnicode) are passed
// like plain fields and are not recomputed from their sources.
void Song::Reflect(engine::Reflector& r) {
    r.Field("name", name);
    r.Field("modId", modId);
    r.Field("modName", modName);
    r.Field("songName", songName);
    r.Field("singer", singer);
    r.Field("id", id);
    r.Field("fileId", fileId);
    r.Field("speedMultipleEasy", speedMultipleEasy);
    r.Field("speedMultiple", speedMultiple);
    r.Field("speedMultipleHard", speedMultipleHard);
    r.Field("speedMultipleHell", speedMultipleHell);
    r.Field("hasVocal", hasVocal);
    r.Field("week", week);
    r.Field("weekId", weekId);
    r.Field("myCharacterIcon", myCharacterIcon);
    r.Field("opCharacterIcon", opCharacterIcon);
    r.Field("modIcon", modIcon);
    r.Field("isDataSwap", isDataSwap);
    r.Field("isSelectBackground", isSelectBackground);
    r.Field("isIncludeInBuild", isIncludeInBuild);
    r.Field("isFastFollow", isFastFollow);
    r.Field("isInstallTime", isInstallTime);
    r.Field("isMappingNote", isMappingNote);
    r.Field("hasNoteUpMode", hasNoteUpMode);
    r.Field("isFreePlayOnly", isFreePlayOnly);
    r.Field("startTime", startTime);
    r.Field("endTime", endTime);
    r.Field("isConvertData", isConvertData);
    r.Field("numCoinBonusEasy", numCoinBonusEasy);
    r.Field("numCoinBonusNormal", numCoinBonusNormal);
    r.Field("numCoinBonusHard", numCoinBonusHard);
    r.Field("numCoinBonusHell", numCoinBonusHell);
    r.Field("unlockType", unlockType);
    r.Field("numCoinUnlock", numCoinUnlock);
    r.Field("songType", songType);
    r.Field("songAdsUrl", songAdsUrl);
    r.Field("unlock", unlock);
    r.Field("IsOnline", IsOnline);
    r.Field("hasSongData", hasSongData);
    r.Field("costAds", costAds);
    r.Field("songNameUnicode", songNameUnicode);
    r.Field("singerUnicode", singerUnicode);
    r.Field("bfIconAssetUrl", bfIconAssetUrl);
    r.Field("opIconAssetUrl", opIconAssetUrl);
    r.Field("songUrlCollection", songUrlCollection);
    r.Field("StartAnimationTemplateId", StartAnimationTemplateId);
    r.Field("bundleFileSize", bundleFileSize);
}

}  // namespace starcue
