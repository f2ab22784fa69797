// Plays of the test song in the game scene with scripted fingers: where a touch is judged, and
// what a whole play of touches, misses and wrong presses counts, scores and does to health.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "foundation/DataTransaction.h"
#include "play/GamePlayTestSupport.h"
#include "play/PlayPorts.h"
#include "songs/LevelData.h"

namespace starcue {
namespace {

using testing::ChartNote;
using testing::kLead;

class GameControllerTest : public testing::GamePlayTest {};

// Every touch lands between two 60 fps frames, early and late, and is judged from where its
// note is at that instant: the distance to the hit line is the scroll speed times the time
// from the note's arrival, with no frame of delay, and the window follows from it.
TEST_F(GameControllerTest, ATouchBetweenFramesIsJudgedWhereTheNoteIsAtThatInstant) {
    struct Case {
        float offset;  // seconds from the note's arrival at the line; negative early
        JudgementState judged;
    };
    // At 6.25 units a second the windows 0.5, 0.75 and 0.9 are 80, 120 and 144 ms.
    const Case cases[] = {
        {0.0031f, JudgementState::PERFECT}, {-0.0412f, JudgementState::PERFECT}, {0.0787f, JudgementState::PERFECT},
        {-0.1013f, JudgementState::GOOD},   {0.1311f, JudgementState::COOL},     {-0.1377f, JudgementState::COOL},
        {0.1466f, JudgementState::BAD},
    };
    std::vector<ChartNote> notes;
    for (size_t i = 0; i < std::size(cases); ++i) notes.push_back({1.5f + 0.75f * static_cast<float>(i), static_cast<int>(i % 4)});
    WriteSong(notes, 9.f);
    GameController* play = StartPlay();
    ASSERT_NE(play, nullptr);
    ASSERT_FLOAT_EQ(play->boxSpeed, 6.25f);

    BoxBase* touched = nullptr;
    play->onTouchBox.AddListener([&](BoxBase* box) { touched = box; });
    for (size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        const ChartNote& note = notes[i];
        SCOPED_TRACE("touch " + std::to_string(c.offset) + " s from the note at " + std::to_string(note.seconds));
        touched = nullptr;
        RunUntilMusic(note.seconds + kLead + c.offset, [&] { Fingers({{1, note.lane}}); });
        ASSERT_NE(touched, nullptr) << "the touch hit nothing";
        EXPECT_EQ(touched->noteStartTime, note.seconds);
        const float music = Music();
        EXPECT_NEAR(music, note.seconds + kLead + c.offset, 1e-4) << "the frame ends at the touch";
        // line y - note y, measured when the finger came down
        EXPECT_NEAR(touched->touchOffset, play->boxSpeed * (music - note.seconds - kLead), 1e-3);
        EXPECT_EQ(touched->GetBoxState(), c.judged);
        Fingers({});
    }
    EXPECT_EQ(play->perfectCount, 3);
    EXPECT_EQ(play->goodCount, 1);
    EXPECT_EQ(play->coolCount, 2);
    EXPECT_EQ(play->badCount, 1);
    EXPECT_EQ(play->missCount, 0);
}

// One press of a finger, by music time; `up` at or below 0 keeps it down for one frame.
struct Press {
    float at;
    int lane;
    float up = 0.f;
};

struct Expected {
    int perfect, good, cool, bad, miss, maxCombo, score;
    float accuracy;
    const char* rating;
    float health;
};

struct PlayCase {
    const char* name;
    std::vector<ChartNote> notes;
    std::vector<Press> presses;
    Expected expected;
    std::string stage = "";
    bool ghostTapBoost = false;
};

class GhostTapBoost final : public IActiveBoosts {
public:
    float GetSpeedRate() override { return 1.f; }
    float GetHealthRate() override { return 1.f; }
    bool IsGhostTapBoost() override { return true; }
    bool TakeLuckyStarBoost() override { return false; }
    void Reset() override {}
};

// Arrival at the line of a chart time, plus an offset.
float At(float seconds, float offset = 0.f) { return seconds + kLead + offset; }

// Whole plays on normal (difficulty 1): a short note scores (bonus + 2), the bonus of a
// PERFECT being the combo + 2, of a GOOD 2, of a COOL 1; health starts at 15 of 30, a hit gives
// 1, a miss or wrong press costs 1.
TEST_F(GameControllerTest, ScriptedPlaysCountScoreAndHealAsTheRulesSay) {
    const std::vector<ChartNote> three = {{2.f, 0}, {3.f, 1}, {4.f, 2}};
    const PlayCase cases[] = {
        {"three perfect taps", three, {{At(2.f, 0.01f), 0}, {At(3.f, -0.02f), 1}, {At(4.f, 0.03f), 2}},
         {3, 0, 0, 0, 0, 3, 5 + 6 + 7, 100.f, "SFC", 18.f}},
        {"a good, a cool and a perfect", three, {{At(2.f, 0.11f), 0}, {At(3.f, -0.135f), 1}, {At(4.f), 2}},
         {1, 1, 1, 0, 0, 3, 4 + 3 + 7, 75.f, "FC", 18.f}},
        {"two perfects and a good: 91.66, not 91.67", three, {{At(2.f), 0}, {At(3.f), 1}, {At(4.f, 0.1f), 2}},
         {2, 1, 0, 0, 0, 3, 5 + 6 + 4, 91.66f, "GFC", 18.f}},
        {"a miss breaks the combo", three, {{At(3.f), 1}, {At(4.f), 2}}, {2, 0, 0, 0, 1, 2, 5 + 6, 66.66f, "SDCB", 16.f}},
        {"a wrong press while a note is on screen costs a miss", three,
         {{At(2.f), 0}, {At(2.5f), 3}, {At(3.f), 1}, {At(4.f), 2}}, {3, 0, 0, 0, 1, 2, 5 + 5 + 6, 75.f, "SDCB", 17.f}},
        {"a press with no note on screen costs nothing", {{4.f, 0}}, {{0.5f, 2}, {At(4.f), 0}},
         {1, 0, 0, 0, 0, 1, 5, 100.f, "SFC", 16.f}},
        // Both notes of the lane are inside the window of the first press: it takes the lower.
        {"two close notes in one lane are hit in order", {{2.f, 0}, {2.2f, 0}}, {{At(2.f, 0.09f), 0}, {At(2.2f), 0}},
         {1, 1, 0, 0, 0, 2, 4 + 6, 87.5f, "GFC", 17.f}},
        {"with the ghost-tap boost a wrong press costs nothing", three,
         {{At(2.f), 0}, {At(2.5f), 3}, {At(3.f), 1}, {At(4.f), 2}}, {3, 0, 0, 0, 0, 3, 5 + 6 + 7, 100.f, "SFC", 18.f}, "", true},
        // Held for half of its 1 s: ceil(3.125 / 1.6) + 3 + 1; one unit of hold, no health back.
        {"a long note released early", {{2.f, 0, 1.f}}, {{At(2.f), 0, At(2.5f)}}, {1, 0, 0, 0, 0, 1, 2 + 3 + 1, 100.f, "SFC", 16.f}},
        // Held past its end: ceil(6.25+ / 1.6) + 3 + 1, and one unit of health back.
        {"a long note held past its end", {{2.f, 0, 1.f}}, {{At(2.f), 0, At(3.5f)}}, {1, 0, 0, 0, 0, 1, 4 + 3 + 1, 100.f, "SFC", 17.f}},
        // The opponent's hits take 2 each, never below the stage's floor of 10.
        {"the opponent's hits stop at the health floor", {{2.f, 0, 0.f, false}, {2.5f, 1, 0.f, false}, {3.f, 2, 0.f, false}, {3.5f, 3, 0.f, false}},
         {}, {0, 0, 0, 0, 0, 0, 0, 100.f, "?", 10.f}, R"("enemyDamage":2,"minHPRemainWhenEnemyDamage":10)"},
    };
    for (const PlayCase& c : cases) {
        SCOPED_TRACE(c.name);
        GhostTapBoost boost;
        if (c.ghostTapBoost) ServicePort<IActiveBoosts>::Provide([&] { return &boost; });
        WriteSong(c.notes, 6.f, c.stage);
        GameController* play = StartPlay();
        ASSERT_NE(play, nullptr);
        // Each press goes down in the frame that ends at its time and up at its release (or
        // the next frame).
        std::vector<std::pair<float, std::map<int64_t, int>>> steps;
        for (size_t i = 0; i < c.presses.size(); ++i) {
            const Press& p = c.presses[i];
            steps.push_back({p.at, {{static_cast<int64_t>(i + 1), p.lane}}});
            steps.push_back({p.up > 0.f ? p.up : p.at + 1.f / 60.f, {}});
        }
        std::sort(steps.begin(), steps.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        for (const auto& [at, fingers] : steps) RunUntilMusic(at, [&, fingers = fingers] { Fingers(fingers); });
        RunUntilSongEnds();
        const Expected& e = c.expected;
        EXPECT_EQ(play->perfectCount, e.perfect);
        EXPECT_EQ(play->goodCount, e.good);
        EXPECT_EQ(play->coolCount, e.cool);
        EXPECT_EQ(play->badCount, e.bad);
        EXPECT_EQ(play->missCount, e.miss);
        EXPECT_EQ(play->maxCombo, e.maxCombo);
        EXPECT_EQ(play->score, e.score);
        EXPECT_FLOAT_EQ(play->GetAccuracy(), e.accuracy);
        EXPECT_EQ(play->GetRatingFC(), e.rating);
        EXPECT_FLOAT_EQ(play->healthBar->currentHealth, e.health);
        ServicePort<IActiveBoosts>::Clear();
    }
}

// On a desktop the keys D, F, J and K stand for fingers on the four lanes, long notes held too.
TEST_F(GameControllerTest, TheLaneKeysPlayLikeFingers) {
    WriteSong({{2.f, 0}, {2.5f, 1}, {3.f, 2}, {3.5f, 3, 1.f}}, 7.f);
    GameController* play = StartPlay();
    ASSERT_NE(play, nullptr);
    const engine::KeyCode keys[] = {engine::KeyCode::D, engine::KeyCode::F, engine::KeyCode::J, engine::KeyCode::K};
    const float times[] = {2.f, 2.5f, 3.f, 3.5f};
    for (int lane = 0; lane < 4; ++lane) {
        RunUntilMusic(At(times[lane]), [&] { input->Queue(engine::ScriptedInputSource::Frame{}.Key(keys[lane])); });
        const float up = lane == 3 ? At(5.f) : At(times[lane], 1.f / 60.f);
        RunUntilMusic(up, [&] { input->Queue(engine::ScriptedInputSource::Frame{}); });
    }
    RunUntilSongEnds();
    EXPECT_EQ(play->perfectCount, 4);
    EXPECT_EQ(play->missCount, 0);
    EXPECT_FLOAT_EQ(play->healthBar->currentHealth, 15.f + 4.f + 1.f) << "the long note was held to its end";
    EXPECT_EQ(play->score, 5 + 6 + 7 + (4 + 6 + 1)) << "with the points of its length";
}

// Health runs out after 15 misses: the play is lost once, stops counting, and hands a LOSE
// over to the result scene (there is no revival panel yet).
TEST_F(GameControllerTest, APlayWhoseHealthRunsOutIsLostAndHandsOverOnce) {
    std::vector<ChartNote> notes;
    for (int i = 0; i < 24; ++i) notes.push_back({1.5f + 0.25f * static_cast<float>(i), i % 4});
    WriteSong(notes, 9.f);
    GameController* play = StartPlay();
    ASSERT_NE(play, nullptr);
    int deaths = 0;
    play->healthBar->onDie.AddListener([&] { ++deaths; });
    for (int i = 0; i < 900 && engine::SceneManager::ActiveSceneName() == SceneController::SCENE_GAME(); ++i) {
        engine::Engine::RunFrames(1, testing::kFrame);
    }
    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), SceneController::SCENE_GAME_RESULT());
    EXPECT_EQ(deaths, 1);
    const DataTransaction& result = *DataTransaction::Instance();
    EXPECT_EQ(result.gameResult, PlayOutcome::LOSE);
    EXPECT_EQ(result.missCount, 15) << "no note counts once the play is lost";
}

}  // namespace
}  // namespace starcue
