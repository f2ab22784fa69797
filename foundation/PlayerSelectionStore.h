#pragma once
// The player's selections (stage, note theme, singers, health bar, touch effect, combo text,
// countdown), story progress of the current event, name and avatar, and the cache times of the
// song catalogues and stage assets. The cosmetic screens write the selection keys directly.
#include <string>
#include <string_view>

#include "foundation/GameClock.h"
#include "foundation/KeyValueStoreBase.h"

namespace starcue {

class IPlayerSelectionStore {
public:
    virtual ~IPlayerSelectionStore() = default;

    virtual std::string GetMapInUse() const = 0;
    virtual std::string GetNoteInUse() const = 0;
    virtual bool IsNoteChanged() const = 0;
    virtual std::string GetCharacterInUse() const = 0;
    virtual bool IsCharacterChanged() const = 0;
    virtual std::string GetOpponentInUse() const = 0;
    virtual bool IsOpponentChanged() const = 0;
    virtual std::string GetGirlfriendInUse() const = 0;
    virtual bool IsGirlfriendChanged() const = 0;
    virtual std::string GetHealthBarInUse() const = 0;
    virtual bool IsHealthBarChanged() const = 0;
    virtual std::string GetTouchEffectInUse() const = 0;
    virtual bool IsTouchEffectChanged() const = 0;
    virtual std::string GetComboTextInUse() const = 0;
    virtual bool IsComboTextChanged() const = 0;
    virtual std::string GetCountDownInUse() const = 0;
    virtual bool IsCountDownChanged() const = 0;
    // Story weeks are per event: the key starts with the live selection's eventId.
    virtual int GetCurrentWeekUnlock() const = 0;
    virtual void SetCurrentWeekUnlock(int week) = 0;
    virtual void DeleteMapInUse() = 0;
    virtual void ResetCharactersInUse() = 0;  // player, opponent and girlfriend back to defaults
    virtual void SetCurrentWeekUnlockNoteUp(int week) = 0;
    virtual int GetCurrentWeekUnlockNoteUp() const = 0;
    virtual void SetPlayerName(std::string_view name) = 0;
    virtual std::string GetPlayerName() const = 0;
    virtual bool HasPlayerName() const = 0;
    // Local times. Expired when never set, unreadable, or older than the GameConfig limit.
    virtual bool IsSongDataCacheExpired() const = 0;
    virtual void SetSongDataCacheTime(DateTime localTime) = 0;
    virtual bool IsSongDataAdsCacheExpired() const = 0;
    virtual void SetSongDataAdsCacheTime(DateTime localTime) = 0;
    // Unlike the catalogues, a song without a stored time is not expired.
    virtual bool IsSongAssetExpired(std::string_view songId) const = 0;
    virtual void SetSongAssetTime(std::string_view songId, DateTime localTime) = 0;
    virtual void DeleteSongAssetTime(std::string_view songId) = 0;
    virtual int GetPlayerAvatar() const = 0;
    virtual std::string GetPlayerAvatarId() const = 0;
    virtual void SetPlayerAvatar(int avatar) = 0;
    virtual void SetPlayerAvatarId(std::string_view id) = 0;
};

class PlayerSelectionStore final : public KeyValueStoreBase, public IPlayerSelectionStore {
public:
    // The ids a selection reads as while the player has chosen nothing.
    static constexpr std::string_view defaultMapId = "default-map";
    static constexpr std::string_view defaultNoteId = "default-note";
    static constexpr std::string_view defaultBfId = "default-bf";
    static constexpr std::string_view defaultOpId = "default-op";
    static constexpr std::string_view defaultGfId = "default-gf";
    static constexpr std::string_view defaultHealthBarId = "default-health-bar";
    static constexpr std::string_view defaultTouchEffectId = "default-touch-effect";
    static constexpr std::string_view defaultComboTextId = "default-combo-text";
    static constexpr std::string_view defaultCountDownId = "default-count-down-start-game";

    std::string GetMapInUse() const override;
    std::string GetNoteInUse() const override;
    bool IsNoteChanged() const override;
    std::string GetCharacterInUse() const override;
    bool IsCharacterChanged() const override;
    std::string GetOpponentInUse() const override;
    bool IsOpponentChanged() const override;
    std::string GetGirlfriendInUse() const override;
    bool IsGirlfriendChanged() const override;
    std::string GetHealthBarInUse() const override;
    bool IsHealthBarChanged() const override;
    std::string GetTouchEffectInUse() const override;
    bool IsTouchEffectChanged() const override;
    std::string GetComboTextInUse() const override;
    bool IsComboTextChanged() const override;
    std::string GetCountDownInUse() const override;
    bool IsCountDownChanged() const override;
    int GetCurrentWeekUnlock() const override;
    void SetCurrentWeekUnlock(int week) override;
    void DeleteMapInUse() override;
    void ResetCharactersInUse() override;
    void SetCurrentWeekUnlockNoteUp(int week) override;
    int GetCurrentWeekUnlockNoteUp() const override;
    void SetPlayerName(std::string_view name) override;
    std::string GetPlayerName() const override;
    bool HasPlayerName() const override;
    bool IsSongDataCacheExpired() const override;
    void SetSongDataCacheTime(DateTime localTime) override;
    bool IsSongDataAdsCacheExpired() const override;
    void SetSongDataAdsCacheTime(DateTime localTime) override;
    bool IsSongAssetExpired(std::string_view songId) const override;
    void SetSongAssetTime(std::string_view songId, DateTime localTime) override;
    void DeleteSongAssetTime(std::string_view songId) override;
    int GetPlayerAvatar() const override;
    std::string GetPlayerAvatarId() const override;
    void SetPlayerAvatar(int avatar) override;
    void SetPlayerAvatarId(std::string_view id) override;

private:
    bool IsCacheExpired(std::string_view key, int limitHours) const;
};

}  // namespace starcue
