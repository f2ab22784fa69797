#pragma once
// A component placed on scenes: the instance that woke last is `ins()`, and on a game scene its
// `gameController` is the running play controller. Around it, static stored game state kept in
// the platform key-value store (song-unlock counter, last unlocked songs, extra song ids, a few
// flags, cached song texts and a purchase log) and the key makers that prefix song ids for the
// extra game modes. The lookups over the current song list live with the game state
// (play/GameStaticSongs.h). Writes marked "flushed" are committed to disk at once.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/json/JsonNode.h"
#include "foundation/ServicePort.h"
#include "foundation/SingletonSlot.h"

namespace starcue {

class GameController;

// The song ids the song list screen lists (menus/ provides it); without it none are listed.
class IListedSongIds {
public:
    virtual ~IListedSongIds() = default;
    virtual bool ContainsSongId(std::string_view songId) = 0;
};

class GameStatic final : public engine::Component {
    ENGINE_COMPONENT(GameStatic)

public:
    // The instance that woke last in this world; none when there is none (after a scene change
    // until the next scene's component wakes).
    static GameStatic* ins() { return singleton_detail::InstanceOf<GameStatic>().get(); }

    engine::Ref<GameController> gameController;

    void Awake() override { singleton_detail::InstanceOf<GameStatic>() = this; }

    static constexpr std::string_view PREFIX_TWO_CROONER = "-2crooner";
    static constexpr std::string_view PREFIX_SHOTTING_GAME = "shotting-";
    static constexpr std::string_view PREFIX_CHARACTER_TEST = "ctest-";
    static constexpr std::string_view PREFIX_NOTE_UP = "note-up";

    // --- key makers -----------------------------------------------------------------------
    static std::string MakeKeyForTwoCroonerMode(std::string_view songId);  // id + "-2crooner"
    // "-2crooner" + id: the two-player word in front, which stored ball-hop keys depend on.
    static std::string MakeKeyForLeaplineMode(std::string_view songId);
    static std::string MakeKeyForShottingGameMode(std::string_view songId);  // "shotting-" + id
    // "ctest-" + character id + "-" + song id
    static std::string MakeKeyForCharacterTestMode(std::string_view songId, std::string_view characterId);

    // --- stored values --------------------------------------------------------------------
    static int getTotalNumberSongUnlock();
    static void setTotalNumberSongUnlock(int count);  // flushed
    static void countTotalNumberSongUnlock();         // +1, held at the int range's end
    static std::vector<std::string> getListLastSongsUnlock();
    static void setListLastSongsUnlock(std::string_view joinedIds);  // flushed
    // Appends the id and keeps the last GameConfig::NUMBER_SONG_LAST_UNLOCK ids.
    static void setLastSongsUnlock(std::string_view songId);
    static std::vector<std::string> getListSongsExtra();
    static void setListSongsExtra(std::string_view joinedIds);  // flushed
    // Appends the id (flushed) and raises the recent-new-songs flag.
    static void addSongExtra(std::string_view songId);
    static void SetRecentAddNewSongsFlag(int value);  // flushed
    static int getHighScoreStar(std::string_view songId);
    static bool isRemoveAds();
    static void setRemoveAdsFlag(int value);  // flushed
    static void setClickAdsID(int number, int value);  // flushed
    static bool isClickAdsID(int number);
    static void setupStatusListSong(int version);  // flushed
    static bool isSetupStatusListSong(int version);
    static std::string getLastSongID();  // default GameConfig::MAIN_GAME_ID
    static void setLastSongID(std::string_view songId);  // flushed
    static bool isBanned();
    static void setBannedStatus(int value);  // flushed
    static void setSongInfo(std::string_view songId, std::string_view json);  // flushed
    // The stored text as a JSON object; absent when nothing is stored.
    static engine::JsonNode getSongInfo(std::string_view songId);
    static void setSingerName(std::string_view songId, std::string_view name);  // flushed
    static std::string getSingerName(std::string_view songId);
    static void setSongName(std::string_view songId, std::string_view name);  // flushed
    static std::string getSongName(std::string_view songId);
    // The purchase log as a JSON array (empty when nothing is stored).
    static engine::JsonNode getLogBuyCoinData();
    // Appends {"pack_id", "coin_add", "player_coin", "transaction_id"} and stores the log (flushed).
    static void logBuyCoin(std::string_view packId, int coinAdd, int playerCoin, std::string_view transactionId,
                           int unused = 0);
    static void clearLogBuyCoinData();  // flushed

    // --- files and other operations -------------------------------------------------------
    // True when the song list screen lists the id, or when a downloaded "/" + id + ".json"
    // exists in the persistent data folder.
    static bool hasSongData(std::string_view songId);
    static void openStore();  // opens GameConfig::GAME_URL
    static void postScore() {}
    static void addListSongExtends() {}
};

}  // namespace starcue
