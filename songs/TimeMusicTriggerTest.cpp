// Timed music triggers driven by the scene's manager with the running play's music time, and
// the direct calls that skipping and seeking make.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "foundation/FoundationTestSupport.h"
#include "play/GameController.h"
#include "songs/MusicController.h"
#include "songs/TimeMusicTrigger.h"

namespace starcue {
namespace {

// A music clock at a time the test sets.
class SetClock : public MusicController {
    // Overrides the time query alone, so the manager's Update sees exactly the value a test has
    // set.
    ENGINE_COMPONENT(SetClock)

public:
    float GetCurrentTimePlay() const override { return now; }
    float now = 0.f;
};

// Writes its label to a shared list when it fires; may disable a component as it fires.
class RecordingAction : public DoTrigger {
    ENGINE_COMPONENT(RecordingAction)

public:
    void Trigger() override {
        // Both members are optional: an action without a list records nothing, and one without a
        // target disables nothing.
        if (fired) fired->push_back(label);
        if (disables) disables->SetEnabled(false);
    }
    std::string label;
    std::vector<std::string>* fired = nullptr;
    engine::Ref<engine::Component> disables;
};

// Fixture with a manager in each test and a play only where the test asks for one.
class TimeMusicTriggerTest : public testing::FoundationTest {
protected:
    void SetUp() override {
        FoundationTest::SetUp();
        // The manager is made before any trigger, because a trigger looks for it when it is
        // enabled.
        manager = engine::GameObject::Create("Triggers")->AddComponent<TimeMusicTriggerManager>();
    }
    // The play gets the settable clock as its music controller, which is where the manager reads
    // the time.
    void MakePlay() {
        engine::GameObject* scene = engine::GameObject::Create("GameScene");
        auto* play = scene->AddComponent<GameController>();
        clock = scene->AddComponent<SetClock>();
        play->musicController = clock;
    }
    // Each action sits on an object of its own and writes to the fixture's shared list, so the
    // order of the entries is the order of firing.
    engine::Ref<DoTrigger> Action(const std::string& label) {
        auto* action = engine::GameObject::Create(label)->AddComponent<RecordingAction>();
        action->label = label;
        action->fired = &fired;
        return action;
    }
    // The fields can be filled in after the component is added, since the manager checks no
    // trigger before the next frame.
    TimeMusicTrigger* Trigger(float time, std::vector<engine::Ref<DoTrigger>> actions, int random = 0) {
        auto* trigger = engine::GameObject::Create("At" + std::to_string(time))->AddComponent<TimeMusicTrigger>();
        trigger->timeTrigger = time;
        trigger->listTrigger = std::move(actions);
        trigger->numTriggerRandom = random;
        return trigger;
    }
    // Sets the time first and then runs one frame, so the manager's Update works with the new
    // value. Without a play there is no clock, and the time given has no effect.
    void FrameAt(float time) {
        if (clock) clock->now = time;
        engine::Engine::RunFrames(1);
    }

    TimeMusicTriggerManager* manager = nullptr;
    SetClock* clock = nullptr;
    std::vector<std::string> fired;
};

// The frame at exactly 2 s must do nothing and the one at 2.01 s fires. The frame at 3 s then
// shows that being past the time is not enough to fire again.
TEST_F(TimeMusicTriggerTest, FiresOnceOnTheFirstFrameStrictlyPastItsTime) {
    MakePlay();
    auto* trigger = Trigger(2.f, {Action("a")});
    FrameAt(1.f);
    FrameAt(2.f);
    EXPECT_TRUE(fired.empty()) << "equal time must not fire";
    EXPECT_FALSE(trigger->isTriggered);
    FrameAt(2.01f);
    FrameAt(3.f);
    EXPECT_EQ(fired, std::vector<std::string>{"a"});
    EXPECT_TRUE(trigger->isTriggered);
}

TEST_F(TimeMusicTriggerTest, FiresEveryActionInOrderPassingOverNone) {
    MakePlay();
    Trigger(1.f, {Action("a"), nullptr, Action("b")});
    FrameAt(1.5f);
    EXPECT_EQ(fired, (std::vector<std::string>{"a", "b"}));
}

// Calls the triggers directly, so neither a play nor a frame is needed.
TEST_F(TimeMusicTriggerTest, RandomFiresAtMostTheActionsItHasAndKeepsTheClampedCount) {
    // A fixed seed makes the draws the same in each run.
    engine::Random::Seed(7);
    struct Case {
        int random;
        int actions;
        bool withNone;
        size_t expectFired;
        int expectCount;
    };
    // Asking for 3 of two actions fires both and leaves the count at 2. Asking for 1 of three
    // fires one. In the last case both entries are drawn but one is empty, so a single action
    // fires while the count stays 2.
    const Case cases[] = {
        {3, 2, false, 2, 2},
        {1, 3, false, 1, 1},
        {2, 2, true, 1, 2},  // the none entry is drawn too, and passed over
    };
    for (const auto& c : cases) {
        fired.clear();
        std::vector<engine::Ref<DoTrigger>> actions;
        for (int i = 0; i < c.actions; ++i) actions.push_back(Action("x" + std::to_string(i)));
        if (c.withNone) actions.back() = nullptr;
        auto* trigger = Trigger(0.f, actions, c.random);
        trigger->CheckAndTrigger(1.f);
        EXPECT_EQ(fired.size(), c.expectFired) << c.random << " of " << c.actions;
        EXPECT_EQ(trigger->numTriggerRandom, c.expectCount) << c.random << " of " << c.actions;
        // The labels differ, so the set is as large as the list only if no action fired twice.
        EXPECT_EQ(std::set<std::string>(fired.begin(), fired.end()).size(), fired.size()) << "an action fired twice";
    }
}

// Without a play the manager stops before it reaches the triggers, so the trigger stays armed
// instead of being marked. Once a play exists, the next frame at 5 s is past 1 s and fires it.
TEST_F(TimeMusicTriggerTest, NothingRunsWithoutAPlayController) {
    auto* trigger = Trigger(1.f, {Action("a")});
    FrameAt(5.f);
    EXPECT_TRUE(fired.empty());
    EXPECT_FALSE(trigger->isTriggered);

    MakePlay();
    FrameAt(5.f);
    EXPECT_EQ(fired.size(), 1u);
}

// A disabled trigger is off the manager's list, so its moment passes without firing or marking it.
// After it is enabled, 4.1 s is still past 1 s and it fires late.
TEST_F(TimeMusicTriggerTest, ATriggerEnabledAfterItsTimeFiresOnTheNextFrameAndDisablingKeepsItsState) {
    MakePlay();
    auto* late = Trigger(1.f, {Action("late")});
    late->SetEnabled(false);
    FrameAt(4.f);
    EXPECT_TRUE(fired.empty());
    late->SetEnabled(true);
    FrameAt(4.1f);
    EXPECT_EQ(fired, std::vector<std::string>{"late"});

    // Disabling and enabling again only changes the registration. `isTriggered` stays set, so the
    // frame at 5 s adds nothing.
    late->SetEnabled(false);
    EXPECT_TRUE(late->isTriggered);
    late->SetEnabled(true);
    FrameAt(5.f);
    EXPECT_EQ(fired.size(), 1u);
}

// All three are due in the same frame. The first one's action takes the second off the manager's
// list during the walk. The walk goes over a copy that still holds it, but the lookup in the live
// list fails and it is passed over, while the third is still reached.
TEST_F(TimeMusicTriggerTest, AnActionThatDisablesALaterTriggerStopsItFiringThisFrame) {
    MakePlay();
    auto* first = Trigger(1.f, {Action("first")});
    auto* second = Trigger(1.f, {Action("second")});
    auto* third = Trigger(1.f, {Action("third")});
    // The cast is valid because Action creates nothing but RecordingAction.
    static_cast<RecordingAction*>(first->listTrigger[0].get())->disables = second;
    FrameAt(2.f);
    EXPECT_EQ(fired, (std::vector<std::string>{"first", "third"}));
    // It was passed over, not skipped as fired, so it could still fire if enabled again.
    EXPECT_FALSE(second->isTriggered);
    EXPECT_TRUE(third->isTriggered);
}

// Makes the calls itself and runs no frame, so each step depends only on the time passed in.
TEST_F(TimeMusicTriggerTest, SeekingBackRearmsAndSkippingMarksWithoutFiring) {
    auto* trigger = Trigger(2.f, {Action("a")});
    trigger->CheckAndTrigger(3.f);
    trigger->CheckAndTrigger(1.f);
    EXPECT_TRUE(trigger->isTriggered) << "only the seek re-arms";
    // The re-arm needs a time strictly before 2 s, just as firing needs one strictly after it.
    trigger->DebugCheckAndTrigger(2.f);
    EXPECT_TRUE(trigger->isTriggered) << "at its own time it stays fired";
    trigger->DebugCheckAndTrigger(1.f);
    EXPECT_FALSE(trigger->isTriggered);
    // Armed again by the step to 1 s, the trigger fires a second time, which makes two entries in
    // the list.
    trigger->DebugCheckAndTrigger(2.5f);
    EXPECT_EQ(fired.size(), 2u);

    auto* skipped = Trigger(2.f, {Action("skipped")});
    // Skipping follows the same strict rule: at exactly 2 s the trigger stays armed, and at 2.5 s
    // it is marked.
    skipped->SkipAll(2.f);
    EXPECT_FALSE(skipped->isTriggered);
    skipped->SkipAll(2.5f);
    EXPECT_TRUE(skipped->isTriggered);
    skipped->CheckAndTrigger(3.f);
    EXPECT_EQ(fired.size(), 2u) << "a skipped trigger never fires";
}

}  // namespace
}  // namespace starcue
