/*
 * Keeps achievement progress as plain values in the key-value base class, building a string key
 * for each kind of record. Song lists are stored as one comma-separated string, split on reading
 * and joined again on writing, so a song id must not contain a comma. Changes are
 * read-modify-write sequences over Load and Save, with no copy held in the object.
 */
#include "foundation/AchievementStore.h"

#include <algorithm>
#include <fmt/format.h>

#include "foundation/AnalyticsEventHub.h"

namespace starcue {

namespace {

// Week 3 gives "NoMissedSongsInWeekKey_3". Values already saved are found only while these key
// formats stay the same.
std::string NoMissedKey(int week) { return fmt::format("{}_{}", "NoMissedSongsInWeekKey", week); }
std::string CounterKey(std::string_view id) { return "AchievementCounterKey_" + std::string(id); }
std::string CollectedKey(std::string_view id) { return "AchievementStorage_Collected_" + std::string(id); }

std::vector<std::string> SplitIds(std::string_view text) {
    std::vector<std::string> ids;
    size_t start = 0;
    // The bound includes the text's size, so an empty tail is visited once and skipped; "a,,b,"
    // gives a and b. Then start moves past the size and the loop ends.
    while (start <= text.size()) {
        size_t end = text.find(',', start);
        if (end == std::string_view::npos) end = text.size();
        if (end > start) ids.emplace_back(text.substr(start, end - start));
        start = end + 1;
    }
    return ids;
}

std::string JoinIds(const std::vector<std::string>& ids) { return fmt::format("{}", fmt::join(ids, ",")); }

}  // namespace

std::vector<std::string> AchievementStore::GetNoMissedSongs(std::string_view, int week) const {
    return SplitIds(Load(NoMissedKey(week), ""));
}

std::vector<std::string> AchievementStore::AddNoMissedSong(std::string_view achievementId, int week,
                                                           std::string_view songId) {
    std::vector<std::string> ids = GetNoMissedSongs(achievementId, week);
    if (songId.empty()) return ids;
    std::vector<std::string> distinct;
    ids.emplace_back(songId);
    // The new id was appended last, so an earlier copy keeps its place: "a,b" plus "a" stays
    // "a,b". Duplicates already in the stored text are dropped too.
    for (auto& id : ids) {
        if (std::find(distinct.begin(), distinct.end(), id) == distinct.end()) distinct.push_back(std::move(id));
    }
    Save(NoMissedKey(week), JoinIds(distinct));
    return distinct;
}

void AchievementStore::RemoveNoMissedSong(std::string_view achievementId, int week, std::string_view songId) {
    if (songId.empty()) return;
    std::vector<std::string> ids = GetNoMissedSongs(achievementId, week);
    // Removes every copy of the id. Removing the last one stores "", which reads back as an empty
    // list.
    std::erase(ids, songId);
    Save(NoMissedKey(week), JoinIds(ids));
}

int AchievementStore::GetCounter(std::string_view achievementId) const { return Load(CounterKey(achievementId), 0); }

void AchievementStore::IncreaseCounter(std::string_view achievementId) {
    Save(CounterKey(achievementId), GetCounter(achievementId) + 1);
}

void AchievementStore::SetCollected(std::string_view achievementId) {
    // The flag is saved before the event is raised, so listeners run after the write. There is no
    // test for an earlier collection: a repeated call reports and raises again.
    Save(CollectedKey(achievementId), 1);
    AnalyticsEventHub::Instance().CustomGameEvents().OnCollectedAchievement(std::string(achievementId));
    collectedEvent.Invoke(std::string(achievementId));
}

bool AchievementStore::IsCollected(std::string_view achievementId) const { return IsFlagSet(CollectedKey(achievementId)); }

}  // namespace starcue
