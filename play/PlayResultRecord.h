#pragma once
// The record of one play that the progression judges: the play fills it while the song runs,
// finished-song and game-over activities carry it to achievements and challenges, and the
// result scene finds it in DataTransaction. It is shared, never copied: a later fill is seen by
// every holder. Kept with the play that writes it, so the play needs nothing of the progression.
#include <string>
#include <vector>

#include "foundation/GameClock.h"
#include "foundation/GameMode.h"

namespace starcue {

class PlayResultRecord {
public:
    PlayResultRecord() = default;
    PlayResultRecord(const PlayResultRecord&) = default;
    PlayResultRecord& operator=(const PlayResultRecord&) = default;
    virtual ~PlayResultRecord() = default;

    void SetGameMode(GameMode mode) { gameMode = mode; }
    virtual GameMode GetGameMode() const { return gameMode; }
    void AddPressedLane(int lane);  // once per lane
    int CountPressedLanes() const { return static_cast<int>(pressedLanes.size()); }
    void SetDate(DateTime when) { date = when; }
    // "accuracy: {0}, miss {1}, rating {2}, date {3}, difficulty {4}, week {5}, game mode {6},
    // clear week {7}, song id {8}, pressed lane {9}, try week {10}"
    std::string ToString() const;

    int score = 0;
    int perfectCount = 0;
    int goodCount = 0;
    int coolCount = 0;
    int missCount = 0;
    int rating = 0;  // top percent, 1 (best) to 99
    DateTime date{};
    GameDifficulty difficulty = GameDifficulty::easy;
    int week = 0;
    std::string weekId;
    bool isClearWeek = false;
    bool isTryWeek = false;
    std::string songId;
    float accuracy = 0.f;  // percent
    bool isWin = true;
    std::vector<int> pressedLanes;  // distinct lanes the player pressed

private:
    GameMode gameMode = GameMode::FreePlay;
};

}  // namespace starcue
