/*
 * Checks how an Animator runs a state machine built in code: transitions, triggers, exit times,
 * speeds, events, and changes or loss of the controller. The fixture builds a fresh controller and
 * singer for each test; the tests then set parameters, run whole frames of 0.1 s, and read the
 * state back through the animator or the sprite frames and calls through the recorder. Timing
 * follows one rule: the frame that enters a state adds no time, and later frames move the play
 * head by the step times the speeds.
 */
#include "engine/anim/Animator.h"

#include <gtest/gtest.h>

#include "engine/anim/AnimTestSupport.h"
#include "engine/core/Log.h"
#include "engine/core/TestSupport.h"
#include "engine/core/Time.h"

namespace engine {
namespace {

using testing::FrameRecorder;
using testing::SpriteClip;

// A singer: idle (1 s, loops, speed from IdleSpeed), sing0 (0.5 s, once) entered from any state
// on the Sing0 trigger and left for idle at its end, hold (1 s, loops) entered from idle at half
// a pass while Hold is set, and hey reached from sing0 only, on the Hey trigger.
class AnimatorTest : public testing::EngineTest {
protected:
    // The base SetUp runs first because the objects below are created in the engine it prepares.
    // The controller is complete before the animator gets it, and the fixture keeps ownership; the
    // animator is handed a plain pointer.
    void SetUp() override {
        EngineTest::SetUp();
        controller = std::make_unique<AnimatorController>();
        controller->name = "singer";
        controller->AddParameter("Sing0", AnimatorParameterType::Trigger);
        controller->AddParameter("Hey", AnimatorParameterType::Trigger);
        // A speed parameter multiplies the state's speed, so a default of 0 would leave idle
        // standing still in the tests that do not set it.
        controller->AddParameter("IdleSpeed", AnimatorParameterType::Float).defaultFloat = 1.f;
        controller->AddParameter("Hold", AnimatorParameterType::Bool);
        controller->AddParameter("Combo", AnimatorParameterType::Int).defaultInt = 2;
        controller->AddClip(SpriteClip("idle", 1.f, true));
        controller->AddClip(SpriteClip("sing0", 0.5f, false));
        controller->AddClip(SpriteClip("hold", 1.f, true));
        controller->AddClip(SpriteClip("hey", 0.5f, false));
        AnimatorLayer& base = controller->BaseLayer();
        base.defaultState = "idle";
        AnimatorState& idle = base.AddState("idle", "idle");
        idle.speedParameter = "IdleSpeed";
        // Both the bool and the exit time must hold, unlike the way back from hold, which has no
        // exit time and goes as soon as Hold is cleared.
        idle.AddTransition("hold").When(AnimatorConditionMode::If, "Hold").AtExitTime(0.5f);
        AnimatorState& sing = base.AddState("sing0", "sing0");
        sing.AddTransition("idle").AtExitTime(1.f);
        sing.AddTransition("hey").When(AnimatorConditionMode::If, "Hey");
        base.AddState("hold", "hold").AddTransition("idle").When(AnimatorConditionMode::IfNot, "Hold");
        base.AddState("hey", "hey");
        // From any state includes sing0 itself, which is what lets a second Sing0 restart the
        // pose.
        base.AddAnyStateTransition("sing0").When(AnimatorConditionMode::If, "Sing0");

        singer = GameObject::Create("singer");
        recorder = singer->AddComponent<FrameRecorder>();
        animator = singer->AddComponent<Animator>();
        animator->runtimeAnimatorController = controller.get();
    }

    std::string State() { return animator->GetCurrentAnimatorStateInfo(0).name; }
    // Counts passes rather than seconds and does not wrap in a loop: idle can read 1.4, and sing0
    // at 0.2 s reads 0.4.
    float Normalized() { return animator->GetCurrentAnimatorStateInfo(0).normalizedTime; }

    std::unique_ptr<AnimatorController> controller;
    GameObject* singer = nullptr;
    FrameRecorder* recorder = nullptr;
    Animator* animator = nullptr;
};

TEST_F(AnimatorTest, ATriggerFiresItsTransitionOnceAndIsConsumed) {
    Engine::RunFrames(3, 0.1);
    ASSERT_EQ(State(), "idle");
    animator->SetTrigger("Sing0");
    animator->SetTrigger("Sing0");  // twice in a frame is still one trigger
    Engine::RunFrames(1, 0.1);
    EXPECT_EQ(State(), "sing0");
    EXPECT_EQ(Normalized(), 0.f) << "the frame a state is entered shows its start";
    EXPECT_EQ(recorder->frames.back(), "sing00");
    // Moves sing0 to 0.2 s, so that the 0 expected after the next trigger can only come from a
    // restart.
    Engine::RunFrames(2, 0.1);
    animator->SetTrigger("Sing0");
    Engine::RunFrames(1, 0.1);
    EXPECT_EQ(State(), "sing0");
    EXPECT_EQ(Normalized(), 0.f) << "triggered again from any state, the pose starts over";
    Engine::RunFrames(5, 0.1);  // 0.5 s: the end of sing0
    EXPECT_EQ(State(), "idle");
    // Two seconds of idling would show a second start of sing0 if either of the doubled triggers
    // were still set.
    Engine::RunFrames(20, 0.1);
    EXPECT_EQ(State(), "idle") << "the trigger was consumed";

    animator->SetTrigger("Sing0");
    animator->ResetTrigger("Sing0");
    Engine::RunFrames(2, 0.1);
    EXPECT_EQ(State(), "idle") << "a reset trigger fires nothing";
}

TEST_F(AnimatorTest, AnUnusedTriggerWaitsForAStateThatUsesIt) {
    Engine::RunFrames(1, 0.1);
    animator->SetTrigger("Hey");  // only sing0 leaves on Hey
    // Idle has no transition on Hey, so the trigger stays set through these frames instead of
    // expiring.
    Engine::RunFrames(3, 0.1);
    EXPECT_EQ(State(), "idle");
    animator->SetTrigger("Sing0");
    Engine::RunFrames(1, 0.1);
    EXPECT_EQ(State(), "sing0");
    // Hey has no exit time, so sing0 is left on its first frame after the entry, well before its
    // end.
    Engine::RunFrames(1, 0.1);
    EXPECT_EQ(State(), "hey") << "the waiting trigger fires as soon as it can";
}

TEST_F(AnimatorTest, ExitTimes) {
    // Set before any frame has run, so the very first frame already ends in sing0, at time 0.
    animator->SetTrigger("Sing0");
    Engine::RunFrames(1, 0.1);
    Engine::RunFrames(4, 0.1);
    EXPECT_EQ(State(), "sing0") << "0.4 of 0.5 s";
    Engine::RunFrames(1, 0.1);
    EXPECT_EQ(State(), "idle") << "left at its end";

    // Below 1 an exit time comes round every loop: Hold set past idle's half waits a pass.
    Engine::RunFrames(7, 0.1);  // idle at 0.7
    animator->SetBool("Hold", true);
    // The half-way point of the first pass is already behind when Hold is set at 0.7, so the next
    // chance is 1.5; at 1.4 idle must still be playing.
    Engine::RunFrames(7, 0.1);  // idle at 1.4
    EXPECT_EQ(State(), "idle");
    Engine::RunFrames(1, 0.1);  // 1.5
    EXPECT_EQ(State(), "hold");
    animator->SetBool("Hold", false);
    Engine::RunFrames(1, 0.1);
    EXPECT_EQ(State(), "idle") << "a transition without exit time goes at once";
}

TEST_F(AnimatorTest, PlayAtANormalisedTime) {
    Engine::RunFrames(1, 0.1);
    // Play takes effect without a frame: the state, its time and the sprite are all checked before
    // the engine runs again.
    animator->Play("hey", 0, 0.5f);
    AnimatorStateInfo info = animator->GetCurrentAnimatorStateInfo(0);
    EXPECT_TRUE(info.IsName("hey"));
    EXPECT_TRUE(info.IsName("Base Layer.hey"));
    EXPECT_FALSE(info.IsName("idle"));
    EXPECT_EQ(info.shortNameHash, Animator::StringToHash("hey"));
    EXPECT_FLOAT_EQ(info.normalizedTime, 0.5f);
    EXPECT_FLOAT_EQ(info.length, 0.5f);
    EXPECT_EQ(recorder->frames.back(), "hey2") << "the pose at half the clip, at once";

    Engine::RunFrames(1, 0.1);
    EXPECT_FLOAT_EQ(Normalized(), 0.5f) << "the frame it is entered shows the requested time";
    // A step of 0.1 s in a 0.5 s clip is 0.2 of a pass, so 0.5 becomes 0.7.
    Engine::RunFrames(1, 0.1);
    EXPECT_FLOAT_EQ(Normalized(), 0.7f);
    animator->Play("hey");
    EXPECT_FLOAT_EQ(Normalized(), 0.7f) << "without a time, a state already playing goes on";
    // Going to a different state without a time starts it at 0, while the same call for the state
    // already playing left 0.7 alone.
    animator->Play("idle");
    EXPECT_EQ(State(), "idle");
    EXPECT_EQ(Normalized(), 0.f);

    LogCapture log;
    // An unknown state is reported as a warning and leaves the current one playing.
    animator->Play("nowhere");
    EXPECT_EQ(State(), "idle");
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "nowhere"));
}

TEST_F(AnimatorTest, SpeedsMultiply) {
    struct Case { float animatorSpeed; float idleSpeed; float expectedAfterHalfSecond; };
    const Case cases[] = {{1, 1, 0.5f}, {1, 2, 1.f}, {0.5f, 1, 0.25f}, {0, 1, 0.f}, {2, 0.5f, 0.5f}};
    for (const auto& c : cases) {
        // Starts the state machine over, so each case measures from 0. It comes before SetFloat,
        // since starting over may also put parameters back to their defaults.
        animator->Rebind();
        animator->speed = c.animatorSpeed;
        animator->SetFloat("IdleSpeed", c.idleSpeed);
        // Five of the six frames move the play head: at 0.5 x 1 that is 0.25 of the one-second
        // idle, and at 2 x 0.5 it is 0.5.
        Engine::RunFrames(6, 0.1);  // the first frame shows the start
        EXPECT_NEAR(Normalized(), c.expectedAfterHalfSecond, 1e-5f) << c.animatorSpeed << " x " << c.idleSpeed;
        // The reported speed is the state's own and leaves out the animator's: the last case
        // reports 0.5, not 1.
        EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).speed, c.idleSpeed);
    }
}

TEST_F(AnimatorTest, ScaledOrUnscaledTime) {
    Engine::RunFrames(1, 0.1);
    Time::SetTimeScale(0.f);
    Engine::RunFrames(3, 0.1);
    EXPECT_EQ(Normalized(), 0.f) << "game time stands still";
    // With the time scale still 0, only the unscaled delta can move the play head now, and it
    // starts from 0 without making up the frames that stood still.
    animator->updateMode = AnimatorUpdateMode::UnscaledTime;
    Engine::RunFrames(3, 0.1);
    EXPECT_NEAR(Normalized(), 0.3f, 1e-5f);
}

TEST_F(AnimatorTest, DisabledOrInactiveAnimatorsStandStill) {
    Engine::RunFrames(3, 0.1);
    animator->SetEnabled(false);
    // The play head stays at 0.2, reached by two steps after the entry frame.
    Engine::RunFrames(3, 0.1);
    EXPECT_NEAR(Normalized(), 0.2f, 1e-5f);
    animator->SetEnabled(true);
    singer->SetActive(false);
    Engine::RunFrames(3, 0.1);
    singer->SetActive(true);
    // Both frames count in full, 0.2 to 0.4: coming back is not a new entry, and the time spent
    // inactive is not made up.
    Engine::RunFrames(2, 0.1);
    EXPECT_NEAR(Normalized(), 0.4f, 1e-5f) << "it carries on where it stood";
}

TEST_F(AnimatorTest, AnEventCallsItsMethodOncePerPass) {
    AnimationClip* idle = controller->FindClip("idle");
    // An event at exactly 0 fires on entry only because the start of the range is included there;
    // on later passes it is met as the loop comes round.
    idle->AddEvent(testing::EventAt(0.f, "Beat"));
    idle->AddEvent(testing::EventAt(0.25f, "Score", 7));
    Engine::RunFor(3.5, 0.1);  // passes start at 0, 1, 2, 3
    EXPECT_EQ(recorder->Count("Beat"), 4);
    EXPECT_EQ(recorder->Count("Score:7"), 4);

    // The entry frame took no time, so the play head is short of 3.5 and this step ends just short
    // of 6. It passes Beat at 4 and 5 and Score at 4.25 and 5.25, two more of each.
    animator->Step(2.5f);  // one long step over two and a half passes
    EXPECT_EQ(recorder->Count("Score:7"), 6);
    EXPECT_EQ(recorder->Count("Beat"), 6);
}

TEST_F(AnimatorTest, EventsPassObjectsAndSurviveTheirReceiverGoing) {
    GameObject* prize = GameObject::Create("prize");
    AnimationClip* idle = controller->FindClip("idle");
    AnimationEvent take = testing::EventAt(0.1f, "Take");
    // The object is given directly here, so no path is looked up.
    take.objectArgument = prize;
    idle->AddEvent(take);
    idle->AddEvent(testing::EventAt(0.2f, "Vanish"));
    idle->AddEvent(testing::EventAt(0.3f, "Beat"));
    Engine::RunFrames(2, 0.1);
    EXPECT_EQ(recorder->calls, std::vector<std::string>{"Take:prize"});
    // The Ref turns empty when the singer is destroyed. The recorder goes with it, so nothing may
    // be read from the recorder after these frames.
    Ref<GameObject> watched(singer);
    Engine::RunFrames(3, 0.1);  // the singer destroys itself at 0.2 s, before its 0.3 s event
    EXPECT_FALSE(watched);
}

TEST_F(AnimatorTest, ClipListAndLengths) {
    std::vector<std::pair<std::string, float>> clips;
    // The clips are expected in the order they were added, not sorted by name.
    for (AnimationClip* c : controller->animationClips()) clips.emplace_back(c->name, c->length());
    EXPECT_EQ(clips, (std::vector<std::pair<std::string, float>>{{"idle", 1.f}, {"sing0", 0.5f}, {"hold", 1.f}, {"hey", 0.5f}}));
    Engine::RunFrames(1, 0.1);
    auto playing = animator->GetCurrentAnimatorClipInfo(0);
    ASSERT_EQ(playing.size(), 1u);
    EXPECT_EQ(playing[0].clip->name, "idle");
}

TEST_F(AnimatorTest, SwappingTheControllerStartsOverInTheNewOne) {
    AnimatorController other;
    other.name = "other";
    other.AddParameter("Dance", AnimatorParameterType::Bool);
    other.AddClip(SpriteClip("danceLeft", 0.4f, true));
    other.BaseLayer().AddState("danceLeft", "danceLeft");

    animator->SetInteger("Combo", 9);
    Engine::RunFrames(3, 0.1);
    // The swap shows in the queries straight away, before a frame runs. This controller sets no
    // default state, so its first one is used.
    animator->runtimeAnimatorController = &other;
    EXPECT_TRUE(animator->HasParameter("Dance"));
    EXPECT_FALSE(animator->HasParameter("Sing0"));
    EXPECT_EQ(State(), "danceLeft");
    Engine::RunFrames(1, 0.1);
    EXPECT_EQ(recorder->frames.back(), "danceLeft0");

    // Also ends the use of the local controller before it goes out of scope.
    animator->runtimeAnimatorController = controller.get();
    EXPECT_EQ(animator->GetInteger("Combo"), 2) << "parameters start from their defaults";
    EXPECT_EQ(State(), "idle");
    EXPECT_EQ(Normalized(), 0.f);
}

TEST_F(AnimatorTest, UnknownNamesAndMissingControllersAreHarmless) {
    LogCapture log;
    // The two calls and the GetFloat below share one warning about Nope; the wrong type for Hold
    // gives the second.
    animator->SetTrigger("Nope");
    animator->SetTrigger("Nope");
    animator->SetFloat("Hold", 1.f);  // a bool
    EXPECT_FALSE(animator->HasParameter("Nope"));
    EXPECT_EQ(animator->GetFloat("Nope"), 0.f);
    EXPECT_EQ(log.Count(LogLevel::Warning), 2) << "once per name and problem";
    EXPECT_FALSE(animator->GetBool("Hold")) << "a value of the wrong type is ignored";

    // The animator still refers to the destroyed controller here and must act as if it had none:
    // an empty state name, no parameters, and a Play that logs no error.
    controller.reset();  // the controller is gone
    Engine::RunFrames(2, 0.1);
    EXPECT_EQ(State(), "");
    EXPECT_FALSE(animator->HasParameter("Sing0"));
    animator->Play("idle");
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

}  // namespace
}  // namespace engine
