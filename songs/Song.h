#pragma once
// One song of a catalogue: plain data (ids, names, flags, per-difficulty speed and coins, range,
// bundle addresses) and the questions the game asks of it (file names, prices, bundle paths,
// cache expiry, per-song unlocks). A value type: whoever needs to change a song for one play
// (the music clock's vocal flag, a practice range) works on a copy and never on the shared
// catalogue record. The copy constructor copies every field; Copy() is the narrower record
// copy the game makes of a song it plays.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Reflection.h"
#include "foundation/GameMode.h"
#include "songs/SongUrlCollection.h"

namespace engine {
class Sprite;
}

namespace starcue {

enum class SongUnlockType { ALL = 0, BY_ADS = 1, BY_COIN = 2, BY_EVENT = 3 };
enum class SongType { NORMAL = 0, ADS = 1 };

class Song {
public:
    static inline const std::string TutorialId = "tutorial";

    Song();
    Song(std::string id, std::string fileId, std::string songName, std::string singer, bool unlock, bool isOnline,
         bool hasSongData, bool hasVocal);
    Song(const Song&) = default;
    Song& operator=(const Song&) = default;
    Song(Song&&) = default;
    Song& operator=(Song&&) = default;
    ~Song();

    // A new record from the defaults with only these taken over: songName, singer, id, fileId,
    // the easy, normal and hard speed multiples (hell stays 1), hasVocal, week, weekId, both
    // avatars, the flags isDataSwap to isFreePlayOnly, startTime, endTime, songType and the
    // bundle addresses; name is rebuilt.
    static Song Copy(const Song& other);

    // True when the id (and the file id, when given) may become part of a file path.
    bool HasValidIds() const;

    std::string GetFileId() const;           // fileId, or id when it is empty
    std::string GetInstFileName() const;     // file id + "_Inst" with vocals, else the file id
    std::string GetVoicesFileName() const;   // file id + "_Voices" with vocals, else the file id
    std::string BuildDisplayName() const;
    void LogInfo() const;  // one line to the engine's log

    int GetCoinBonus(GameDifficulty difficulty) const;  // -1: the caller's default applies
    float GetSpeedMultiple(GameDifficulty difficulty) const;
    int GetCoinUnlockPrice() const;  // NUM_COIN_UNLOCK_EACH_SONG when numCoinUnlock is -1

    // The live selection's difficulty, normal when there is none.
    static GameDifficulty gameDifficultMode();
    std::string GetIdWithDifficulty() const;  // id + the chart suffix ("-hard" for hell too)

    std::optional<std::string> AssetUrl() const;  // for the current difficulty; may be none
    bool NeedToDownloadAsset() const;
    bool NeedToAddDownloadLink() const;
    void SetAssetUrl(std::string url, GameDifficulty difficulty);
    std::string GetLocalAssetPath(GameDifficulty difficulty) const;
    const SongUrlCollection& GetSongUrlCollection() const { return songUrlCollection; }
    void SetSongUrlCollection(SongUrlCollection collection) { songUrlCollection = std::move(collection); }

    bool IsAssetExpired() const;
    void ClearCachedAsset() const;

    bool IsNoteUpUnlocked(GameMode mode) const;
    void UnlockNoteUp(GameMode mode) const;
    // Open without purchase for the songs of `swapUnlockedSongIds`, or once bought.
    bool IsSwapCharacterUnlocked() const;
    void UnlockSwapCharacter() const;
    // The songs whose side swap is open without purchase (the swap choice's
    // `SwapCharacterSelect::defaultUnlockSongIds`): the tutorial and one built-in song.
    static inline const std::vector<std::string> swapUnlockedSongIds{"tutorial", "neon-ride"};
    void SetSingerUnicode(std::string text) { singerUnicode = std::move(text); }

    void Reflect(engine::Reflector& r);

    std::string name;  // label in catalogue listings
    std::string modId;
    std::string modName;
    std::string songName;
    std::string singer;
    std::string id;
    std::string fileId;
    float speedMultipleEasy = 1.f;
    float speedMultiple = 1.f;
    float speedMultipleHard = 1.f;
    float speedMultipleHell = 1.f;
    bool hasVocal = true;
    int week = 1;
    std::string weekId;
    std::shared_ptr<engine::Sprite> myCharacterIcon;
    std::shared_ptr<engine::Sprite> opCharacterIcon;
    std::shared_ptr<engine::Sprite> modIcon;
    bool isDataSwap = false;
    bool isSelectBackground = true;
    bool isIncludeInBuild = true;
    bool isFastFollow = false;
    bool isInstallTime = false;
    bool isMappingNote = false;
    bool hasNoteUpMode = true;
    bool isFreePlayOnly = false;
    float startTime = 0.f;  // seconds; 0 from the beginning
    float endTime = 0.f;    // seconds; 0 to the end of the music
    bool isConvertData = false;
    int numCoinBonusEasy = -1;
    int numCoinBonusNormal = -1;
    int numCoinBonusHard = -1;
    int numCoinBonusHell = -1;
    SongUnlockType unlockType = SongUnlockType::BY_ADS;
    int numCoinUnlock = -1;
    SongType songType = SongType::NORMAL;
    std::string songAdsUrl;
    bool unlock = false;
    bool IsOnline = false;
    bool hasSongData = true;
    int costAds = 0;
    std::string songNameUnicode;
    std::string singerUnicode;
    std::string bfIconAssetUrl;
    std::string opIconAssetUrl;
    SongUrlCollection songUrlCollection;
    std::string StartAnimationTemplateId;
    float bundleFileSize = 0.f;

private:
    std::string NoteUpKey(GameMode mode) const;
};

}  // namespace starcue
