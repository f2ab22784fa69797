// The stage's animation tool in a running play: what its health, score and text-argument methods
// do, and which of them a stage's authored animations can reach.
#include <gtest/gtest.h>

#include <string>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/Log.h"
#include "foundation/PrefsStore.h"
#include "play/AnimationTool.h"
#include "play/GamePlayTestSupport.h"
#include "play/HealthBar.h"
#include "play/PreGameOverController.h"
#include "songs/MapData.h"

namespace starcue {
namespace {

using testing::kFrame;

// Each test begins with a running play and the tool sitting on the stage's own object, so
// tool->transform() is the stage's transform and the position tests move the stage itself.
class AnimationToolTest : public testing::GamePlayTest {
protected:
    void SetUp() override {
        GamePlayTest::SetUp();
        WriteSong({}, 30.f);
        play = StartPlay();
        // A failed ASSERT leaves SetUp at once and gtest then skips the test body, so a play that
        // did not start is reported here instead of being dereferenced below.
        ASSERT_NE(play, nullptr);
        tool = play->mapData->gameObject()->AddComponent<AnimationTool>();
    }
    float Health() const { return play->healthBar->currentHealth; }

    GameController* play = nullptr;
    AnimationTool* tool = nullptr;
};

// Runs one call per row from the same starting health, then checks the recorded cause of death and
// a mode in which the tool must have no effect.
TEST_F(AnimationToolTest, HealthChangesFollowTheSwapAndTheDamageRatio) {
    struct Case {
        const char* name;
        bool swapped;
        float ratio;
        std::function<void(AnimationTool&)> call;
        float health;  // from 15
    };
    // The sums behind the rows: 15 - 4 x 1.5 = 9; -7 x 1.5 = -10.5, cut to -10, leaves 5; -0.2 of
    // 15 is -3 and leaves 12. In the swapped row -10 turns into +10 and gives 25, where a scaled
    // change would give 30.
    const Case cases[] = {
        {"damage to the player singer, scaled", false, 1.5f, [](AnimationTool& t) { t.ChangeBfHealth(-4.f); }, 9.f},
        {"with the sides swapped the value is negated and not scaled", true, 1.5f, [](AnimationTool& t) { t.ChangeBfHealth(-10.f); }, 25.f},
        {"a whole-number change is cut to a whole number after scaling", false, 1.5f,
         [](AnimationTool& t) { t.ChangeMainPlayerHealth(-7); }, 5.f},
        {"a gain is not scaled", false, 1.5f, [](AnimationTool& t) { t.ChangeMainPlayerHealth(3); }, 18.f},
        {"a percentage of the current health", false, 1.f, [](AnimationTool& t) { t.ChangeBfHealthPercent(-0.2f); }, 12.f},
        {"the floor of the stage holds", false, 1.f, [](AnimationTool& t) { t.ChangeBfHealthHasMinHp(-20.f); }, 10.f},
    };
    // Set for all rows, yet it binds only the HasMinHp call: 15 - 20 stops at 10, while the first
    // and third rows end at 9 and 5, below the floor, because their methods do not apply it.
    play->mapData->minHPRemainWhenEnemyDamage = 10;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Swap, ratio and health are set afresh for each row, so a row does not depend on the one
        // before it and rows can be added or reordered.
        LevelController::ins()->isSwapCharacter = c.swapped;
        play->bfDamageReceivedRatio = c.ratio;
        play->healthBar->SetPlayerHealth(15.f);
        c.call(*tool);
        EXPECT_FLOAT_EQ(Health(), c.health);
    }
    LevelController::ins()->isSwapCharacter = false;

    // A stage event's damage is no cause a death could show.
    PreGameOverController::Instance()->gameOverReason = PreGameOverReason::MISS_NOTE;
    // The cause was set to MISS_NOTE just before, so finding NONE afterwards shows that this call
    // replaced it.
    tool->ChangeBfHealth(-1.f);
    EXPECT_EQ(PreGameOverController::Instance()->gameOverReason, PreGameOverReason::NONE);

    // In modes that keep their own health the tool leaves it alone.
    LevelController::ins()->SetGameMode(GameMode::TwoCrooner);
    // Back to a known 15: had the -5 got through, the check below would read 10.
    play->healthBar->SetPlayerHealth(15.f);
    tool->ChangeBfHealth(-5.f);
    EXPECT_FLOAT_EQ(Health(), 15.f);
}

TEST_F(AnimationToolTest, ScoreAndTextArguments) {
    // The literal's type picks the overload: 1.5f multiplies (1001 x 1.5 = 1501.5, whole part
    // 1501) and 9 adds (1510). The odd start is what makes the cut visible.
    play->updateScore(1001);
    tool->AddGameScore(1.5f);
    EXPECT_EQ(play->score, 1501);
    tool->AddGameScore(9);
    EXPECT_EQ(play->score, 1510);

    engine::Transform* self = tool->transform();
    self->SetPosition({1.f, 2.f, 3.f});
    tool->RandomPosition("0,0,0 1,1,1");  // no colon: nothing
    EXPECT_EQ(self->position(), (engine::Vector3{1.f, 2.f, 3.f}));
    // Equal bounds leave the random draw a single possible result, so the position can be compared
    // exactly.
    tool->RandomPosition("4,5,6:4,5,6");
    EXPECT_EQ(self->position(), (engine::Vector3{4.f, 5.f, 6.f}));
    // One unreadable component voids the whole text; the object stays at 4,5,6 and is not moved on
    // the axes that could be read.
    tool->RandomPosition("1,x,1:2,2,2");  // not numbers: nothing
    EXPECT_EQ(self->position(), (engine::Vector3{4.f, 5.f, 6.f}));

    const float base = play->GetStartSpeed();
    // No frame runs between the call and the check, so with 0 as the second part the doubled speed
    // must hold at once.
    tool->ChangeScrollSpeed("2:0");
    EXPECT_FLOAT_EQ(play->boxSpeed, base * 2.f);
}

TEST_F(AnimationToolTest, AuthoredAnimationsReachOnlyTheAllowedOperations) {
    // A stage animation that scores, then tries to unlock a week and to leave the scene.
    auto controller = engine::AnimatorController::FromJson(
        R"({"clips": [{"name": "show", "length": 1, "loop": false, "events": [
               {"time": 0.1, "function": "AddGameScore", "int": 50},
               {"time": 0.2, "function": "UnlockWeekStoryMode", "text": "week2"},
               {"time": 0.3, "function": "GoToHome"},
               {"time": 0.4, "function": "NoSuchOperation"}]}],
            "layers": [{"states": [{"name": "show", "clip": "show"}]}]})",
        "stage.controller");
    ASSERT_TRUE(controller);
    // Must exist before the frames run, as the unknown name is logged while the clip plays.
    engine::LogCapture log;
    auto* animator = tool->gameObject()->AddComponent<engine::Animator>();
    animator->runtimeAnimatorController = controller.get();
    // The frames have to carry the clip past its last event at 0.4; as it does not loop, the
    // scoring event fires once and the score is exactly 50.
    engine::Engine::RunFrames(90, kFrame);
    EXPECT_EQ(play->score, 50);
    EXPECT_FALSE(PrefsStore::IsWeekUnlocked(GameMode::StoryMode, "week2"));
    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), SceneController::SCENE_GAME()) << "the play goes on";
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "NoSuchOperation")) << "an unknown name is logged";
}

}  // namespace
}  // namespace starcue
