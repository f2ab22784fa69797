// Stage effects: animation triggers (flash lights respected), random clip players, text-driven
// rotations and after-image trails.
#include <gtest/gtest.h>

#include "engine/anim/AnimatorController.h"
#include "engine/core/Objects.h"
#include "engine/render/SpriteRenderer.h"
#include "foundation/PlayerSettings.h"
#include "stage/AnimationTrigger.h"
#include "stage/EchoFX.h"
#include "stage/EntityAnimation.h"
#include "stage/StageTestSupport.h"

namespace starcue {
namespace {

// The flash light setting outlives a test, so it is switched back on after each one, even when an
// assertion has ended the test early.
class StageEffectsTest : public testing::StageTest {
protected:
    void TearDown() override {
        PlayerSettings::SetIsFlashLightEnable(true);
        StageTest::TearDown();
    }
};

TEST_F(StageEffectsTest, AnAnimationTriggerFiresOnAnimatorsThatHaveItUnlessAFlashIsSwitchedOff) {
    // The test keeps ownership of the controller, since the animator below is handed a plain
    // pointer. It must live as long as the lamp is stepped.
    auto controller = std::make_unique<engine::AnimatorController>();
    controller->AddClip(testing::Clip("pose", 1.f, true));
    auto& layer = controller->BaseLayer();
    layer.defaultState = "still";
    layer.AddState("still", "pose");
    // Each trigger leads from any state to a state of its own name, so the current state's name
    // tells which trigger fired last. All states share one clip, as only the names matter.
    for (const char* trigger : {"flashRed", "bounce"}) {
        controller->AddParameter(trigger, engine::AnimatorParameterType::Trigger);
        layer.AddState(trigger, "pose");
        layer.AddAnyStateTransition(trigger).When(engine::AnimatorConditionMode::If, trigger);
    }
    auto* lamp = engine::GameObject::Create("lamp")->AddComponent<engine::Animator>();
    lamp->runtimeAnimatorController = controller.get();
    auto* trigger = engine::GameObject::Create("trigger")->AddComponent<AnimationTick>();
    // The empty slot is deliberate: firing has to pass over it and still reach the lamp.
    trigger->animators = {lamp, nullptr};
    auto state = [&] {
        lamp->Step(0.f);
        return lamp->GetCurrentAnimatorStateInfo(0).name;
    };

    trigger->triggerName = "flashRed";
    PlayerSettings::SetIsFlashLightEnable(false);
    trigger->Tick(120);
    EXPECT_EQ(state(), "still") << "no flash while flashing lights are off";
    PlayerSettings::SetIsFlashLightEnable(true);
    trigger->Tick(120);
    EXPECT_EQ(state(), "flashRed");
    // The setting is off again, yet "bounce" gets through, so it is the trigger's name that
    // decides. This also goes through Trigger() directly, where the cases above use Tick.
    trigger->triggerName = "bounce";
    PlayerSettings::SetIsFlashLightEnable(false);
    trigger->Trigger();
    EXPECT_EQ(state(), "bounce") << "only flashes are held back";
}

TEST_F(StageEffectsTest, AClipTriggerPlaysARandomFewOrAll) {
    auto clip = testing::Clip("wave", 10.f, false);
    auto* trigger = engine::GameObject::Create("trigger")->AddComponent<AnimationClipTrigger>();
    for (int i = 0; i < 3; ++i) {
        auto* player = engine::GameObject::Create("fan")->AddComponent<engine::Animation>();
        // Automatic play is off, so a running clip can only have been started by the trigger.
        player->playAutomatically = false;
        player->clip = clip.get();
        trigger->animations.emplace_back(player);
    }
    // Counts the running players and stops them all, so that each case starts with none playing.
    auto playing = [&] {
        int count = 0;
        for (auto& player : trigger->animations) {
            count += player->isPlaying() ? 1 : 0;
            player->Stop();
        }
        return count;
    };
    struct Case {
        int asked, playing, kept;
    };
    // Asked for 0, all three play and the 0 is kept. Asked for 2, two play. Asked for 5, more than
    // there are, all three play and the field itself is lowered to 3.
    for (const Case& c : {Case{0, 3, 0}, Case{2, 2, 2}, Case{5, 3, 3}}) {
        trigger->numAnimationRandom = c.asked;
        trigger->Trigger();
        EXPECT_EQ(playing(), c.playing) << "asked " << c.asked;
        EXPECT_EQ(trigger->numAnimationRandom, c.kept) << "asked " << c.asked;
    }
}

TEST_F(StageEffectsTest, ARotationTextSpinsWithoutEndFiringTheTriggerEachTurn) {
    auto* wheel = engine::GameObject::Create("wheel")->AddComponent<EntityAnimation>();
    auto* turns = engine::GameObject::Create("turns")->AddComponent<LogicTrigger>();
    int fired = 0;
    turns->OnTrigger.AddListener([&fired] { ++fired; });
    wheel->SetLogicTrigger(turns);
    wheel->RotateObject("0,0,360:1:-1");
    // 351 frames of 0.01 seconds come to 3.51 seconds. With one turn a second, the turns end near
    // 1, 2 and 3 seconds, and stopping about halfway through the fourth keeps rounding from
    // changing the count.
    Frames(351);  // 3.5 s
    EXPECT_EQ(fired, 3);

    // A text that cannot be read must leave the earlier spin running: 100 more frames reach about
    // 4.5 seconds, so exactly one more turn ends.
    wheel->RotateObject("not a rotation");  // logged, nothing changes
    Frames(100);
    EXPECT_EQ(fired, 4) << "the running spin goes on";
}

TEST_F(StageEffectsTest, EchoesFadeOutAndAreReused) {
    auto* subject = engine::GameObject::Create("dancer");
    auto* look = subject->AddComponent<engine::SpriteRenderer>();
    look->sortingOrder = 7;
    look->sprite = engine::Sprite::FromTexture(engine::Texture::Create(4, 4));
    auto* echo = engine::GameObject::Create("trail")->AddComponent<EchoFX>();
    echo->subject = subject;
    echo->timeBtwSpawns = 0.1f;
    echo->timeExist = 0.25f;
    Frames(100);  // a second: ten spawns, each gone after a quarter second
    int echoes = 0;
    // Any sprite renderer other than the subject's counts as an echo, so no other may be created
    // in this test.
    for (auto* renderer : engine::FindObjectsOfType<engine::SpriteRenderer>(true)) {
        if (renderer == look) continue;
        ++echoes;
        EXPECT_EQ(renderer->sortingOrder, 6) << "drawn just under the subject";
        EXPECT_EQ(renderer->sprite, look->sprite);
    }
    // An echo lives 0.25 seconds and one comes every 0.1, so two or three exist at a time, and the
    // upper bound leaves room for one more. Ten spawns without reuse would leave up to ten.
    EXPECT_GE(echoes, 2);
    EXPECT_LE(echoes, 4) << "faded echoes are reused, not made anew";
}

}  // namespace
}  // namespace starcue
