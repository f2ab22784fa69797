/*
 * Checks the starting values of the DataTransaction singleton, and that the object and the record
 * it refers to outlive a scene load.
 */
#include "foundation/DataTransaction.h"

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/core/TestSupport.h"

namespace starcue {

// Stand-in for the play record of the layers above.
class PlayResultRecord {
public:
    int score = 0;
};

namespace {

class DataTransactionTest : public engine::testing::EngineTest {};

TEST_F(DataTransactionTest, FreshInstanceIsALostPlayWithNothingEarned) {
    DataTransaction* t = DataTransaction::Instance();
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->gameObject()->name, "(singleton) DataTransaction");
    EXPECT_FALSE(t->IsWin());
    EXPECT_EQ(t->gameResult, PlayOutcome::LOSE);
    EXPECT_EQ(t->xCoinTimes, 1);
    EXPECT_EQ(t->ratingFC, "");
    EXPECT_TRUE(t->listGachaItemRewards.empty());
    EXPECT_EQ(t->matchRecorder, nullptr);

    // A broken challenge is an outcome of its own and does not count as a win.
    struct Case { PlayOutcome outcome; bool win; };
    for (const Case& c : {Case{PlayOutcome::WIN, true}, Case{PlayOutcome::CHALLENGE_BROKEN, false},
                          Case{PlayOutcome::LOSE, false}}) {
        t->gameResult = c.outcome;
        EXPECT_EQ(t->IsWin(), c.win) << static_cast<int>(c.outcome);
    }
}

TEST_F(DataTransactionTest, ResultCrossesTheSceneLoadToTheResultScene) {
    // Empty scenes are enough, since only the change from one to the other matters.
    engine::SceneManager::Register("Game", [] {});
    engine::SceneManager::Register("GameResult", [] {});
    engine::SceneManager::LoadScene("Game");
    // The requested load is carried out by running a frame.
    engine::Engine::RunFrame();

    DataTransaction* t = DataTransaction::Instance();
    t->gameResult = PlayOutcome::WIN;
    t->totalDisk = 12;  // a food play
    auto record = std::make_shared<PlayResultRecord>();
    record->score = 4200;
    t->matchRecorder = record;
    // From here the singleton holds the only reference, so reading the score after the load proves
    // that this reference kept the record alive.
    record.reset();  // the play's own reference goes with its scene

    engine::SceneManager::LoadScene("GameResult");
    engine::Engine::RunFrame();
    // The same address means the object was kept, not made again with default values.
    ASSERT_EQ(DataTransaction::Instance(), t);
    EXPECT_TRUE(t->IsWin());
    ASSERT_NE(t->matchRecorder, nullptr);
    EXPECT_EQ(t->matchRecorder->score, 4200);
    // Nothing resets the other fields between plays, so the 12 is still there.
    t->gameResult = PlayOutcome::LOSE;  // a normal play next writes only its own fields
    EXPECT_EQ(t->totalDisk, 12) << "the food count of the earlier play stays";
}

}  // namespace
}  // namespace starcue
