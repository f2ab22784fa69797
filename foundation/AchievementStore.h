#pragma once
// Achievement progress: per-week lists of songs finished without a miss, counters and collected
// flags. The no-miss list of a week is shared by every achievement (the id is not in the key).
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "foundation/KeyValueStoreBase.h"

namespace starcue {

class IAchievementStore {
public:
    virtual ~IAchievementStore() = default;

    // The week's ids, empty entries dropped.
    virtual std::vector<std::string> GetNoMissedSongs(std::string_view achievementId, int week) const = 0;
    // Adds the id (kept once, first occurrence order) and returns the list; an empty id writes
    // nothing and returns the current list.
    virtual std::vector<std::string> AddNoMissedSong(std::string_view achievementId, int week, std::string_view songId) = 0;
    virtual void RemoveNoMissedSong(std::string_view achievementId, int week, std::string_view songId) = 0;
    virtual int GetCounter(std::string_view achievementId) const = 0;
    virtual void IncreaseCounter(std::string_view achievementId) = 0;
    // Stores the flag, reports the collected-achievement analytics event, then raises collected().
    virtual void SetCollected(std::string_view achievementId) = 0;
    virtual bool IsCollected(std::string_view achievementId) const = 0;

    // Raised by SetCollected with the id.
    virtual engine::Event<const std::string&>& collected() = 0;
};

class AchievementStore final : public KeyValueStoreBase, public IAchievementStore {
public:
    std::vector<std::string> GetNoMissedSongs(std::string_view achievementId, int week) const override;
    std::vector<std::string> AddNoMissedSong(std::string_view achievementId, int week, std::string_view songId) override;
    void RemoveNoMissedSong(std::string_view achievementId, int week, std::string_view songId) override;
    int GetCounter(std::string_view achievementId) const override;
    void IncreaseCounter(std::string_view achievementId) override;
    void SetCollected(std::string_view achievementId) override;
    bool IsCollected(std::string_view achievementId) const override;
    engine::Event<const std::string&>& collected() override { return collectedEvent; }

private:
    engine::Event<const std::string&> collectedEvent;
};

}  // namespace starcue
