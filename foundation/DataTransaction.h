#pragma once
// The outcome of the last play, carried from the game scene (unloaded first) to the result
// scene. One process-wide object, made on first use and kept across scene loads; each play
// overwrites the fields it writes, the rest keep an earlier play's values, so a reader reads
// only the fields of its own mode. The records it refers to belong to the layers above and are
// kept alive through these references after the game scene is gone.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "foundation/Singleton.h"

namespace starcue {

enum class PlayOutcome : std::int32_t { WIN = 0, LOSE = 1, CHALLENGE_BROKEN = 2 };

class PlayResultRecord;
class ChallengeBrokenContext;
class FinishedSongActivity;
class IDuelMatch;
class GachaItemData;

class DataTransaction final : public Singleton<DataTransaction> {
    ENGINE_COMPONENT(DataTransaction)

    bool IsWin() const { return gameResult == PlayOutcome::WIN; }

    float gameAccuracy = 0;  // percent, two decimals
    int topPercent = 0;      // 1 to 99
    int perfectCount = 0;
    int goodCount = 0;
    int coolCount = 0;
    int badCount = 0;
    int missCount = 0;  // missed notes and penalised wrong presses
    int maxCombo = 0;   // the longest run of judged notes without a miss
    std::string ratingFC;
    PlayOutcome gameResult = PlayOutcome::LOSE;
    std::shared_ptr<PlayResultRecord> matchRecorder;
    int coinBonus = 0;
    int xCoinTimes = 1;  // coin multiple that went into coinBonus
    std::shared_ptr<ChallengeBrokenContext> onBrokeChallengeContext;
    std::shared_ptr<FinishedSongActivity> onFinishedSongActivity;
    std::shared_ptr<IDuelMatch> twoCroonerGamePlay;  // the last two-player duel's referee
    int totalDisk = 0;                                // dishes eaten in the last food play
    std::vector<std::shared_ptr<GachaItemData>> listGachaItemRewards;
};

}  // namespace starcue
