// The figures of a play from its counts and note positions: judgement windows, the score of a
// judgement, accuracy (truncated), the top percent and the full-combo rating.
#include <gtest/gtest.h>

#include <string>

#include "foundation/FoundationTestSupport.h"
#include "play/BoxBase.h"
#include "play/GameController.h"

namespace starcue {
namespace {

// The tests write the controller's fields directly and set up neither a stage nor music, so the
// expected figures follow from those fields.
class GameControllerFiguresTest : public testing::FoundationTest {
protected:
    GameController* Play() { return engine::GameObject::Create("play")->AddComponent<GameController>(); }
    // Sets all five counters together. The loops reuse one controller, and a counter left over
    // from the case before would shift the next accuracy.
    static void Counts(GameController& play, int perfect, int good, int cool, int bad, int miss) {
        play.perfectCount = perfect;
        play.goodCount = good;
        play.coolCount = cool;
        play.badCount = bad;
        play.missCount = miss;
    }
};

TEST_F(GameControllerFiguresTest, JudgementWindowsAreHalfThreeQuartersAndNineTenthsOfTheTouchScale) {
    GameController* play = Play();
    // The hit line is fixed by hand because no tap area is loaded here; note positions below are
    // this height plus the distance.
    play->tTapAreaPosition = {0.f, -3.6f, 0.f};
    auto* box = engine::GameObject::Create("note")->AddComponent<BoxBase>();
    struct Case {
        float speedRate;  // of the base speed
        float distance;   // from the hit line, either side
        JudgementState judged;
    };
    // The exact limits 0.5, 0.75 and 0.9 are used on purpose, since the edges belong to the better
    // judgement, and a step of 0.0001 beyond falls to the next. At double speed the limits double
    // to 1.0, 1.5 and 1.8; at triple speed they stay there, so 1.81 is BAD.
    const Case cases[] = {
        {1.f, 0.5f, JudgementState::PERFECT}, {1.f, 0.5001f, JudgementState::GOOD}, {1.f, -0.75f, JudgementState::GOOD},
        {1.f, 0.9f, JudgementState::COOL},    {1.f, -0.9001f, JudgementState::BAD},  {2.f, 1.f, JudgementState::PERFECT},
        {2.f, -1.5f, JudgementState::GOOD},   {2.f, 1.8f, JudgementState::COOL},     {3.f, 1.81f, JudgementState::BAD},  // capped at 2x
    };
    for (const Case& c : cases) {
        // Expressed as a multiple of the base speed, so the cases hold whatever that base is.
        play->boxSpeed = play->baseBoxSpeed * c.speedRate;
        box->boxPosition = {0.f, -3.6f + c.distance, 0.f};
        EXPECT_EQ(play->GetJudgementByPosition(box), c.judged) << c.distance << " at " << c.speedRate << "x";
    }
}

TEST_F(GameControllerFiguresTest, AccuracyIsTruncatedAndTheRatingNamesTheWorstJudgement) {
    struct Case {
        int perfect, good, cool, bad, miss;
        float accuracy;
        const char* rating;
    };
    // The ratings to keep: one to nine misses give "SDCB", ten give "Clear". Without a miss, a
    // cool or a bad gives "FC", goods next to perfects give "GFC", and perfects alone "SFC".
    // Twenty perfects and ten misses are 20 / 30, cut to 66.66.
    const Case cases[] = {
        {0, 0, 0, 0, 0, 100.f, "?"},  // nothing judged
        {1, 0, 0, 0, 1, 50.f, "SDCB"},
        {2, 1, 0, 0, 0, 91.66f, "GFC"},  // 91.666: truncated, not rounded
        {4, 0, 0, 0, 0, 100.f, "SFC"},
        {0, 0, 9, 0, 0, 50.f, "FC"},
        {0, 1, 0, 1, 0, 50.f, "FC"},
        {9, 0, 0, 0, 9, 50.f, "SDCB"},  // nine misses
        {20, 0, 0, 0, 10, 66.66f, "Clear"},  // ten
    };
    GameController* play = Play();
    for (const Case& c : cases) {
        Counts(*play, c.perfect, c.good, c.cool, c.bad, c.miss);
        const std::string what = std::to_string(c.perfect) + "/" + std::to_string(c.good) + "/" + std::to_string(c.cool) + "/" +
                                 std::to_string(c.bad) + " miss " + std::to_string(c.miss);
        EXPECT_FLOAT_EQ(play->GetAccuracy(), c.accuracy) << what;
        EXPECT_EQ(play->GetRatingFC(), c.rating) << what;
    }
}

TEST_F(GameControllerFiguresTest, TheTopPercentWeighsAccuracyAndTheShareOfPerfects) {
    GameController* play = Play();
    struct Case {
        int perfect, good, miss, passed, top;
    };
    // The fourth case uses both parts of the formula: one perfect and one miss have an accuracy of
    // 50, which takes off 100, and one perfect in two passed notes is 50 percent, of which half,
    // 25, is taken off as well.
    const Case cases[] = {
        {4, 0, 0, 4, 1},    // 200 - 200 - 50: below 2 becomes 1
        {0, 0, 0, 0, 1},    // nothing judged: accuracy 100
        {0, 4, 0, 4, 50},   // 200 - 150 - 0
        {1, 0, 1, 2, 75},   // 200 - 100 - 25
        {0, 0, 4, 4, 99},   // 200 - 0 - 0, capped at 99
    };
    for (const Case& c : cases) {
        Counts(*play, c.perfect, c.good, 0, 0, c.miss);
        // Set apart from the counters because GetPerfectPercent divides by it; left at 0, the
        // share of perfects would be 0.
        play->ownBoxPassCount = c.passed;
        EXPECT_EQ(play->GetTopPercent(), c.top) << c.perfect << " perfect " << c.good << " good " << c.miss << " miss";
    }
}

TEST_F(GameControllerFiguresTest, APerfectIsWorthTheComboAndTwoAGoodTwoACoolOne) {
    GameController* play = Play();
    // With a combo of 5 the perfect gives 5 + 3 - 1 = 7, while the good, the cool and the bad do
    // not depend on the combo.
    play->combo = 5;
    EXPECT_EQ(play->GetScoreTouchedBonus(JudgementState::PERFECT), 7);
    EXPECT_EQ(play->GetScoreTouchedBonus(JudgementState::GOOD), 2);
    EXPECT_EQ(play->GetScoreTouchedBonus(JudgementState::COOL), 1);
    EXPECT_EQ(play->GetScoreTouchedBonus(JudgementState::BAD), 0);
}

}  // namespace
}  // namespace starcue
