/*
 * Checks a fresh record's defaults, the counting of distinct lanes, and the exact debug text.
 */
#include <gtest/gtest.h>

#include <chrono>

#include "play/PlayResultRecord.h"

namespace starcue {
namespace {

TEST(PlayResultRecord, StartsWonAndEmptyAndCountsEachPressedLaneOnce) {
    PlayResultRecord record;
    EXPECT_TRUE(record.isWin);
    EXPECT_EQ(record.score + record.perfectCount + record.missCount, 0);
    EXPECT_EQ(record.CountPressedLanes(), 0);
    // Four presses on two different lanes: the repeats of 2 are dropped, and lane 0 counts like
    // any other.
    for (int lane : {2, 2, 2, 0}) record.AddPressedLane(lane);
    EXPECT_EQ(record.CountPressedLanes(), 2);
}

TEST(PlayResultRecord, DebugTextNamesEveryJudgedField) {
    PlayResultRecord record;
    record.accuracy = 95.5f;
    record.missCount = 3;
    record.rating = 7;
    // Built as local time, so the expected text does not depend on the machine's time zone.
    record.date = std::chrono::local_days{std::chrono::year{2026} / 12 / 30} + std::chrono::hours{7} + std::chrono::minutes{5} +
                  std::chrono::seconds{9};
    record.difficulty = GameDifficulty::hell;
    record.week = 2;
    record.SetGameMode(GameMode::StoryMode);
    record.isClearWeek = true;
    record.songId = "bopeebo";
    record.AddPressedLane(1);
    // The 1 after "pressed lane" is how many lanes were pressed, not the lane's number.
    EXPECT_EQ(record.ToString(),
              "accuracy: 95.5, miss 3, rating 7, date 12/30/2026 07:05:09, difficulty hell, week 2, game mode StoryMode, "
              "clear week True, song id bopeebo, pressed lane 1, try week False");
}

}  // namespace
}  // namespace starcue
