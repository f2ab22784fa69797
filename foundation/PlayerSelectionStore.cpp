/*
 * Reads and writes the player's choices, week progress, name, avatar and cache times as entries of
 * a key-value store, through `Load`, `Save` and `Delete`. Nothing is cached here: a getter reads
 * the store on each call and passes the value to use when the entry is absent. Progress keys also
 * contain the event id of the live `PlayOptions`, so the same method reaches a different entry in
 * each event. Cache times are saved as text and turned back into hours of age when an expiry is
 * checked.
 */
#include "foundation/PlayerSelectionStore.h"

#include <string>

#include "engine/core/Log.h"
#include "foundation/DateText.h"
#include "foundation/GameConfig.h"
#include "foundation/Logger.h"
#include "foundation/PlayOptions.h"

namespace starcue {

namespace {

// These texts name entries that players already have in their saves. Changing one makes the old
// entry unreachable, and the getter falls back to its default.
constexpr std::string_view kMapKey = "MAP-InUseCharacter";
constexpr std::string_view kNoteKey = "NOTE-InUseCharacter";
constexpr std::string_view kCharacterKey = "InUseCharacter";
constexpr std::string_view kOpponentKey = "OP-InUseCharacter";
constexpr std::string_view kGirlfriendKey = "GF-InUseCharacter";
constexpr std::string_view kHealthBarKey = "healthbar-InUseCharacter";
constexpr std::string_view kTouchEffectKey = "toucheffect-InUseCharacter";
constexpr std::string_view kComboTextKey = "combotext-InUseCharacter";
constexpr std::string_view kCountDownKey = "countdown-InUseCharacter";
constexpr std::string_view kPlayerNameKey = "PlayerNameKey";
constexpr std::string_view kDefaultPlayerName = "Anonymous";
constexpr std::string_view kSongDataCacheKey = "CachedSongDataKey";
constexpr std::string_view kSongDataAdsCacheKey = "CachedSongDataAdsKey";
constexpr std::string_view kPlayerAvatarKey = "PlayerAvatarKey";
constexpr std::string_view kPlayerAvatarIdKey = "PlayerAvatarIdKey";

// One entry per song: the id "abc" gives "SongAssetKey_abc". The view is copied into a string
// first because the two cannot be joined with `+` directly.
std::string SongAssetKey(std::string_view songId) { return "SongAssetKey_" + std::string(songId); }

// Read at each call: the event can change between two reads.
std::string EventId() {
    // Before the game state has registered itself there is no selection, and the empty id then
    // leads to the same keys as play outside an event.
    const PlayOptions* options = PlayOptions::Current();
    return options ? options->eventId : std::string();
}

// Hours since a stored local time; none (logged) for an unreadable text.
std::optional<double> HoursSinceStored(std::string_view key, const std::string& text) {
    const auto stored = DateText::Parse(text);
    // An unreadable time is not an error for the caller: both expiry checks take the empty result
    // as expired.
    if (!stored) {
        engine::Log::Error("unreadable date \"" + text + "\" under " + std::string(key) + ": counted as expired");
        return std::nullopt;
    }
    return DateText::HoursBetween(*stored, GameClock::Now());
}

}  // namespace

std::string PlayerSelectionStore::GetMapInUse() const { return Load(kMapKey, defaultMapId); }
std::string PlayerSelectionStore::GetNoteInUse() const { return Load(kNoteKey, defaultNoteId); }
// This and the similar checks below compare values, not whether an entry exists, so a player who
// picked the default item on purpose still counts as unchanged.
bool PlayerSelectionStore::IsNoteChanged() const { return GetNoteInUse() != defaultNoteId; }
std::string PlayerSelectionStore::GetCharacterInUse() const { return Load(kCharacterKey, defaultBfId); }
bool PlayerSelectionStore::IsCharacterChanged() const { return GetCharacterInUse() != defaultBfId; }
std::string PlayerSelectionStore::GetOpponentInUse() const { return Load(kOpponentKey, defaultOpId); }
bool PlayerSelectionStore::IsOpponentChanged() const { return GetOpponentInUse() != defaultOpId; }
std::string PlayerSelectionStore::GetGirlfriendInUse() const { return Load(kGirlfriendKey, defaultGfId); }
bool PlayerSelectionStore::IsGirlfriendChanged() const { return GetGirlfriendInUse() != defaultGfId; }
std::string PlayerSelectionStore::GetHealthBarInUse() const { return Load(kHealthBarKey, defaultHealthBarId); }
bool PlayerSelectionStore::IsHealthBarChanged() const { return GetHealthBarInUse() != defaultHealthBarId; }
std::string PlayerSelectionStore::GetTouchEffectInUse() const { return Load(kTouchEffectKey, defaultTouchEffectId); }
bool PlayerSelectionStore::IsTouchEffectChanged() const { return GetTouchEffectInUse() != defaultTouchEffectId; }
std::string PlayerSelectionStore::GetComboTextInUse() const { return Load(kComboTextKey, defaultComboTextId); }
bool PlayerSelectionStore::IsComboTextChanged() const { return GetComboTextInUse() != defaultComboTextId; }
std::string PlayerSelectionStore::GetCountDownInUse() const { return Load(kCountDownKey, defaultCountDownId); }
bool PlayerSelectionStore::IsCountDownChanged() const { return GetCountDownInUse() != defaultCountDownId; }

// The event id comes first in the key: "halloween" reads "halloweencurrent-week-unlock", and with
// no event the key is plain "current-week-unlock". Save and load must build it alike.
int PlayerSelectionStore::GetCurrentWeekUnlock() const { return Load(EventId() + "current-week-unlock", 0); }
// Overwrites whatever is stored, even with a lower week, so a caller that wants to keep the
// highest one has to compare first.
void PlayerSelectionStore::SetCurrentWeekUnlock(int week) { Save(EventId() + "current-week-unlock", week); }

void PlayerSelectionStore::DeleteMapInUse() { Delete(kMapKey); }

// Dropping the entries, instead of saving the default ids, lets the three getters follow the
// defaults again. Map, note and the other choices stay.
void PlayerSelectionStore::ResetCharactersInUse() {
    Delete(kCharacterKey);
    Delete(kOpponentKey);
    Delete(kGirlfriendKey);
}

// Here the event id sits in the middle: "halloween" gives "current-week-unlock_halloweennote-up",
// and no event gives "current-week-unlock_note-up". Both differ from the normal key, so the two
// progress values do not overwrite each other.
void PlayerSelectionStore::SetCurrentWeekUnlockNoteUp(int week) {
    Save("current-week-unlock_" + EventId() + "note-up", week);
}
int PlayerSelectionStore::GetCurrentWeekUnlockNoteUp() const {
    return Load("current-week-unlock_" + EventId() + "note-up", 0);
}

void PlayerSelectionStore::SetPlayerName(std::string_view name) { Save(kPlayerNameKey, name); }
std::string PlayerSelectionStore::GetPlayerName() const { return Load(kPlayerNameKey, kDefaultPlayerName); }
// The default name stands for "no name", so a player who enters exactly "Anonymous" is still
// treated as having none.
bool PlayerSelectionStore::HasPlayerName() const { return GetPlayerName() != kDefaultPlayerName; }

bool PlayerSelectionStore::IsCacheExpired(std::string_view key, int limitHours) const {
    const std::string text = Load(key, "");
    // No stored time means that nothing was cached yet, so the data has to be fetched.
    if (text.empty()) return true;
    const auto hours = HoursSinceStored(key, text);
    // The empty result is tested before it is dereferenced. The limit itself is still valid: with
    // 24 hours allowed, an age of 24.0 is kept and 24.5 is expired.
    return !hours || *hours > limitHours;
}

bool PlayerSelectionStore::IsSongDataCacheExpired() const {
    return IsCacheExpired(kSongDataCacheKey, GameConfig::NUM_HOUR_EXPIRE_SONGDATA);
}
// The caller supplies the time, which must be local time like `GameClock::Now()`, as the age is
// the distance between the two.
void PlayerSelectionStore::SetSongDataCacheTime(DateTime localTime) {
    Save(kSongDataCacheKey, DateText::Format(localTime));
}
bool PlayerSelectionStore::IsSongDataAdsCacheExpired() const {
    return IsCacheExpired(kSongDataAdsCacheKey, GameConfig::NUM_HOUR_EXPIRE_SONGDATA_ADS);
}
void PlayerSelectionStore::SetSongDataAdsCacheTime(DateTime localTime) {
    Save(kSongDataAdsCacheKey, DateText::Format(localTime));
}

bool PlayerSelectionStore::IsSongAssetExpired(std::string_view songId) const {
    const std::string key = SongAssetKey(songId);
    const std::string text = Load(key, "");
    // The opposite of `IsCacheExpired`: a song without a stored time is not expired, since there
    // is no recorded download that could be too old.
    if (text.empty()) return false;
    const auto hours = HoursSinceStored(key, text);
    if (!hours) return true;
    Logger::Log("IsSongAssetExpired  " + std::string(songId) + " : " + std::to_string(*hours) + " - " +
                std::to_string(GameConfig::NUM_HOUR_EXPIRE_DOWNLOAD_DATA));
    return *hours > GameConfig::NUM_HOUR_EXPIRE_DOWNLOAD_DATA;
}
void PlayerSelectionStore::SetSongAssetTime(std::string_view songId, DateTime localTime) {
    Save(SongAssetKey(songId), DateText::Format(localTime));
}
// From then on `IsSongAssetExpired` answers false for this song until a new time is set.
void PlayerSelectionStore::DeleteSongAssetTime(std::string_view songId) { Delete(SongAssetKey(songId)); }

int PlayerSelectionStore::GetPlayerAvatar() const { return Load(kPlayerAvatarKey, 0); }
std::string PlayerSelectionStore::GetPlayerAvatarId() const { return Load(kPlayerAvatarIdKey, ""); }
// The avatar number and the avatar id are separate entries, so setting one leaves the other as it
// was.
void PlayerSelectionStore::SetPlayerAvatar(int avatar) { Save(kPlayerAvatarKey, avatar); }
void PlayerSelectionStore::SetPlayerAvatarId(std::string_view id) { Save(kPlayerAvatarIdKey, id); }

}  // namespace starcue
