/*
 * Reads and writes the player's saved state in the default key-value store. Nothing is cached
 * here: getters read the store on each call, and setters write and commit before they return. Id
 * lists are kept as one comma-joined text and the purchase log as JSON text, so changing one means
 * reading it, rebuilding it and storing the whole again. The key texts belong to the save data;
 * changing one cuts players off from what they have stored.
 */
#include "foundation/GameStatic.h"

#include "engine/core/Log.h"
#include "engine/json/JsonBuilder.h"
#include "engine/services/PlatformInfo.h"
#include "engine/services/Services.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/File.h"
#include "engine/storage/KeyValueStore.h"
#include "foundation/CommonUtils.h"
#include "foundation/GameConfig.h"

namespace starcue {

namespace {

engine::KeyValueStore& Store() { return engine::KeyValueStore::Default(); }

// Adds no separator, so a prefix has to bring its own, as "song_info_" does.
std::string Key(std::string_view prefix, std::string_view part) { return std::string(prefix) + std::string(part); }

// Commits on each call, so a run of setters costs one Save apiece.
void SetIntFlushed(const std::string& key, int value) {
    Store().SetInt(key, value);
    Store().Save();
}

void SetTextFlushed(const std::string& key, std::string_view value) {
    Store().SetString(key, value);
    Store().Save();
}

// Empty text gives no ids, not one empty id. Otherwise empty pieces are kept: "a,,b" gives "a", ""
// and "b". An id must not contain a comma, or it comes back as two.
std::vector<std::string> SplitIds(const std::string& joined) {
    std::vector<std::string> ids;
    if (joined.empty()) return ids;
    size_t from = 0;
    while (true) {
        const size_t comma = joined.find(',', from);
        ids.push_back(joined.substr(from, comma == std::string::npos ? std::string::npos : comma - from));
        if (comma == std::string::npos) return ids;
        from = comma + 1;
    }
}

constexpr std::string_view kTotalSongUnlockKey = "total_number_song_unlock";
constexpr std::string_view kLastSongsUnlockKey = "last_songs_unlock";
constexpr std::string_view kSongsExtraKey = "list_song_extra_id";
constexpr std::string_view kRecentNewSongsKey = "recent_add_new_songs";
constexpr std::string_view kLogBuyCoinKey = "log_buy_coin_data";

}  // namespace

// The id goes in as the first part here and as the second below: "s1" gives "s1-2crooner" for this
// mode and "-2crooners1" for the next.
std::string GameStatic::MakeKeyForTwoCroonerMode(std::string_view songId) { return Key(songId, PREFIX_TWO_CROONER); }
std::string GameStatic::MakeKeyForLeaplineMode(std::string_view songId) { return Key(PREFIX_TWO_CROONER, songId); }
std::string GameStatic::MakeKeyForShottingGameMode(std::string_view songId) { return Key(PREFIX_SHOTTING_GAME, songId); }
// The arguments come song first, but the key has the character first: ("s1", "c2") gives
// "ctest-c2-s1".
std::string GameStatic::MakeKeyForCharacterTestMode(std::string_view songId, std::string_view characterId) {
    return Key(PREFIX_CHARACTER_TEST, characterId) + "-" + std::string(songId);
}

int GameStatic::getTotalNumberSongUnlock() { return Store().GetInt(kTotalSongUnlockKey, 0); }
void GameStatic::setTotalNumberSongUnlock(int count) { SetIntFlushed(std::string(kTotalSongUnlockKey), count); }
void GameStatic::countTotalNumberSongUnlock() {
    setTotalNumberSongUnlock(CommonUtils::SaturatingAdd(getTotalNumberSongUnlock(), 1));
}

std::vector<std::string> GameStatic::getListLastSongsUnlock() { return SplitIds(Store().GetString(kLastSongsUnlockKey, "")); }
void GameStatic::setListLastSongsUnlock(std::string_view joinedIds) {
    SetTextFlushed(std::string(kLastSongsUnlockKey), joinedIds);
}

void GameStatic::setLastSongsUnlock(std::string_view songId) {
    const std::vector<std::string> stored = getListLastSongsUnlock();
    // At least 1, so that keep - 1 can't wrap around as an unsigned number. With a limit of 5 and
    // 5 ids stored, from is 1: four stay and the new one makes five. If the limit has dropped to
    // 3, from is 3 and two stay. Repeated ids are not merged.
    const size_t keep = static_cast<size_t>(std::max(GameConfig::NUMBER_SONG_LAST_UNLOCK, 1));
    // The oldest entries go once the list is full: the id joins the last keep - 1 of them.
    const size_t from = stored.size() < keep ? 0 : stored.size() - (keep - 1);
    std::string joined;
    for (size_t i = from; i < stored.size(); ++i) joined += stored[i] + ",";
    setListLastSongsUnlock(joined + std::string(songId));
}

std::vector<std::string> GameStatic::getListSongsExtra() { return SplitIds(Store().GetString(kSongsExtraKey, "")); }
void GameStatic::setListSongsExtra(std::string_view joinedIds) { SetTextFlushed(std::string(kSongsExtraKey), joinedIds); }

void GameStatic::addSongExtra(std::string_view songId) {
    const std::string stored = Store().GetString(kSongsExtraKey, "");
    // The empty case avoids a leading comma, which would read back as an empty id. The list is
    // committed before the flag is raised, so a stored flag doesn't run ahead of its song.
    setListSongsExtra(stored.empty() ? std::string(songId) : stored + "," + std::string(songId));
    SetRecentAddNewSongsFlag(1);
}

void GameStatic::SetRecentAddNewSongsFlag(int value) { SetIntFlushed(std::string(kRecentNewSongsKey), value); }

int GameStatic::getHighScoreStar(std::string_view songId) { return Store().GetInt(Key("high_score_star_", songId), 0); }

// The flags here test differently: this one needs a value above 0, isClickAdsID takes anything but
// 0, and isBanned takes exactly 1. A stored -1 therefore counts for clicks but not for the other
// two.
bool GameStatic::isRemoveAds() { return Store().GetInt("remove_ads", 0) > 0; }
void GameStatic::setRemoveAdsFlag(int value) { SetIntFlushed("remove_ads", value); }

void GameStatic::setClickAdsID(int number, int value) { SetIntFlushed("click_ads_" + std::to_string(number), value); }
bool GameStatic::isClickAdsID(int number) { return Store().GetInt("click_ads_" + std::to_string(number), 0) != 0; }

void GameStatic::setupStatusListSong(int version) { SetIntFlushed("setup_song_data_version", version); }
// One number covers the earlier versions too: with 3 stored, 1 to 3 are set up and 4 is not. With
// nothing stored, version 0 already passes.
bool GameStatic::isSetupStatusListSong(int version) { return Store().GetInt("setup_song_data_version", 0) >= version; }

std::string GameStatic::getLastSongID() { return Store().GetString("last_song_id", GameConfig::MAIN_GAME_ID); }
void GameStatic::setLastSongID(std::string_view songId) { SetTextFlushed("last_song_id", songId); }

bool GameStatic::isBanned() { return Store().GetInt("is_banned", 0) == 1; }
void GameStatic::setBannedStatus(int value) { SetIntFlushed("is_banned", value); }

void GameStatic::setSongInfo(std::string_view songId, std::string_view json) { SetTextFlushed(Key("song_info_", songId), json); }
// The text is stored as given and parsed on each read, so bad JSON shows up here and not in
// setSongInfo.
engine::JsonNode GameStatic::getSongInfo(std::string_view songId) {
    const std::string text = Store().GetString(Key("song_info_", songId), "");
    if (text.empty()) return {};
    return engine::JsonNode::Parse(text, "song_info_" + std::string(songId));
}

void GameStatic::setSingerName(std::string_view songId, std::string_view name) { SetTextFlushed(Key("singer_name_", songId), name); }
std::string GameStatic::getSingerName(std::string_view songId) { return Store().GetString(Key("singer_name_", songId), ""); }
void GameStatic::setSongName(std::string_view songId, std::string_view name) { SetTextFlushed(Key("song_name_", songId), name); }
std::string GameStatic::getSongName(std::string_view songId) { return Store().GetString(Key("song_name_", songId), ""); }

engine::JsonNode GameStatic::getLogBuyCoinData() {
    const std::string text = Store().GetString(kLogBuyCoinKey, "");
    // An empty array, not an absent node, so that logBuyCoin takes a first purchase as a normal
    // log and not as an unreadable one.
    if (text.empty()) return engine::JsonBuilder::Array().ToNode();
    return engine::JsonNode::Parse(text, kLogBuyCoinKey);
}

void GameStatic::logBuyCoin(std::string_view packId, int coinAdd, int playerCoin, std::string_view transactionId,
                            int /*unused*/) {
    // The log is rebuilt: old entries are copied in their order, then the new one goes last.
    engine::JsonBuilder log = engine::JsonBuilder::Array();
    const engine::JsonNode stored = getLogBuyCoinData();
    if (stored.IsArray()) {
        for (const engine::JsonNode& entry : stored) log.Add(entry);
    } else {
        // Never lose the purchase history: an unreadable log is kept aside under its own key.
        engine::Log::Error("the purchase log is not a JSON array; kept under log_buy_coin_data_unreadable");
        // Not committed on its own; the flushed write at the end saves it along with the new log,
        // which then holds just this purchase.
        Store().SetString("log_buy_coin_data_unreadable", Store().GetString(kLogBuyCoinKey, ""));
    }
    log.Add(engine::JsonBuilder::Object()
                .Set("pack_id", packId)
                .Set("coin_add", coinAdd)
                .Set("player_coin", playerCoin)
                .Set("transaction_id", transactionId));
    SetTextFlushed(std::string(kLogBuyCoinKey), log.ToString());
}

void GameStatic::clearLogBuyCoinData() {
    // A copy kept aside by logBuyCoin has its own key and stays.
    Store().DeleteKey(kLogBuyCoinKey);
    Store().Save();
}

bool GameStatic::hasSongData(std::string_view songId) {
    // The port may have no provider, hence the null test; the check then rests on the file alone.
    if (IListedSongIds* listed = ServicePort<IListedSongIds>::Get(); listed && listed->ContainsSongId(songId)) return true;
    const std::string name = std::string(songId) + ".json";
    // Comes before the disk is touched: an empty id would look for a file named ".json", and a
    // name the path check rejects counts as no data.
    if (songId.empty() || !engine::File::IsSafeRelativePath(name)) return false;
    return engine::File::Exists(engine::DataFolder::Path() / name);
}

void GameStatic::openStore() {
    // The app id is asked for at run time, so the page opened is that of the app that is running.
    engine::Services::urlOpener().OpenURL(GameConfig::GAME_URL(engine::PlatformInfo::identifier()));
}

}  // namespace starcue
