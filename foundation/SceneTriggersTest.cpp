/*
 * Drives the trigger components and the random enabler through engine frames and checks which
 * events fire and how often. Listeners capture the tests' local variables by reference, and the
 * recorded order or count is compared with the expected one. Waking, starting, disabling and
 * destroying come from the engine's handling of real game objects. RandomEnableTest adds three
 * targets that start active and a separate host object, so the host can be switched off without
 * touching them.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/TestSupport.h"
#include "foundation/ButtonTrigger.h"
#include "foundation/LogicTrigger.h"
#include "foundation/RandomEnable.h"

namespace starcue {
namespace {

class SceneTriggersTest : public engine::testing::EngineTest {};

// The component wakes in AddComponent, before a listener is bound, so the list opens with "start"
// and has no first "enable". Destroying an active object disables it first, which gives the
// closing "disable", "destroy" pair.
TEST_F(SceneTriggersTest, LogicTriggerRunsItsEventsAndNothingWhenUnbound) {
    auto* go = engine::GameObject::Create("logic");
    auto* trigger = go->AddComponent<LogicTrigger>();
    trigger->Trigger();  // nothing bound: no effect, no crash

    std::vector<std::string> seen;
    trigger->OnTrigger.AddListener([&] { seen.push_back("trigger"); });
    trigger->OnStart.AddListener([&] { seen.push_back("start"); });
    trigger->OnDisableEvent.AddListener([&] { seen.push_back("disable"); });
    trigger->OnEnableEvent.AddListener([&] { seen.push_back("enable"); });
    trigger->OnDestroyEvent.AddListener([&] { seen.push_back("destroy"); });
    engine::Engine::RunFrames(1);
    // Called through the base, as trigger lists do.
    static_cast<DoTrigger*>(trigger)->Trigger();
    go->SetActive(false);
    go->SetActive(true);
    engine::Object::DestroyImmediate(go);
    EXPECT_EQ(seen, (std::vector<std::string>{"start", "trigger", "disable", "enable", "disable", "destroy"}));
}

// No key is set on the button, so A is the one it answers to by default. Holding A gives one pair
// {1, 2}, pressing B adds nothing, and a second pair comes once A was released and pressed again.
TEST_F(SceneTriggersTest, ButtonTriggerFiresOncePerPressInListOrder) {
    auto* go = engine::GameObject::Create("button");
    auto* first = go->AddComponent<LogicTrigger>();
    auto* second = go->AddComponent<LogicTrigger>();
    std::vector<int> seen;
    first->OnTrigger.AddListener([&] { seen.push_back(1); });
    second->OnTrigger.AddListener([&] { seen.push_back(2); });
    auto* button = go->AddComponent<ButtonTrigger>();
    button->listTrigger = {engine::Ref<DoTrigger>(first), engine::Ref<DoTrigger>(second)};

    engine::Input::FeedKey(engine::KeyCode::A, true);
    engine::Engine::RunFrames(3);  // held for three frames
    EXPECT_EQ(seen, (std::vector<int>{1, 2}));
    engine::Input::FeedKey(engine::KeyCode::B, true);  // another key
    engine::Engine::RunFrames(1);
    engine::Input::FeedKey(engine::KeyCode::A, false);
    engine::Engine::RunFrames(1);
    engine::Input::FeedKey(engine::KeyCode::A, true);
    engine::Engine::RunFrames(1);
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 1, 2}));
}

TEST_F(SceneTriggersTest, DifficultyTriggerFiresAtStartOnlyForListedDifficulties) {
    PlayOptions options;
    // The current options are a pointer to this local, so it has to be cleared before `options`
    // goes out of scope. The checks are EXPECTs, which let a failing test run on to that point.
    PlayOptions::SetCurrent(&options);
    struct Case {
        std::vector<GameDifficulty> listed;
        GameDifficulty current;
        int fired;
    };
    const Case cases[] = {
        {{}, GameDifficulty::hard, 0},
        {{GameDifficulty::hard, GameDifficulty::hell}, GameDifficulty::hard, 1},
        {{GameDifficulty::hard, GameDifficulty::hell}, GameDifficulty::normal, 0},
    };
    for (const Case& c : cases) {
        options.gameDifficultMode = c.current;
        auto* go = engine::GameObject::Create("difficulty");
        // Inactive while it is set up, so the difficulty list and the listeners are in place when
        // SetActive(true) wakes it.
        go->SetActive(false);
        auto* trigger = go->AddComponent<DifficultyTrigger>();
        trigger->difficultyLevels = c.listed;
        int fired = 0, started = 0;
        trigger->OnTrigger.AddListener([&fired] { ++fired; });
        trigger->OnStart.AddListener([&started] { ++started; });
        go->SetActive(true);
        engine::Engine::RunFrames(2);
        EXPECT_EQ(fired, c.fired);
        EXPECT_EQ(started, 0);
        engine::Object::DestroyImmediate(go);
    }
    PlayOptions::SetCurrent(nullptr);
}

class RandomEnableTest : public SceneTriggersTest {
protected:
    void SetUp() override {
        SceneTriggersTest::SetUp();
        random = engine::GameObject::Create("random")->AddComponent<RandomEnable>();
        for (int i = 0; i < 3; ++i) {
            targets.push_back(engine::GameObject::Create("target" + std::to_string(i)));
            random->objects.emplace_back(targets.back());
            // The delays are equal, so the timing checks hold whichever target is drawn.
            random->timeDelays.push_back(0.5f);
        }
    }
    int ActiveCount() const {
        int n = 0;
        for (auto* t : targets) n += t->activeSelf() ? 1 : 0;
        return n;
    }
    RandomEnable* random = nullptr;
    std::vector<engine::GameObject*> targets;
};

TEST_F(RandomEnableTest, LeavesExactlyOneActive) {
    // The first round starts with three active targets and later ones with the previous choice on,
    // so a count of 1 also shows that an earlier choice is switched off when another is drawn.
    for (int round = 0; round < 20; ++round) {
        random->RandomEnableObject();
        EXPECT_EQ(ActiveCount(), 1);
    }
    // No objects: nothing to draw from.
    engine::GameObject::Create("empty")->AddComponent<RandomEnable>()->RandomEnableObject();
}

TEST_F(RandomEnableTest, DelayedShowsTheChosenOneOnlyAfterItsDelay) {
    for (auto* t : targets) t->SetActive(false);
    random->RandomEnableObjectDelay();
    EXPECT_EQ(ActiveCount(), 0);
    engine::Engine::RunFrames(15, 1.0 / 60.0);  // 0.25 s
    EXPECT_EQ(ActiveCount(), 0);
    // 45 frames in total make 0.75 s, past the 0.5 s delay.
    engine::Engine::RunFrames(30, 1.0 / 60.0);
    EXPECT_EQ(ActiveCount(), 1);
}

TEST_F(RandomEnableTest, DelayedDeactivatesOthersAtOnceAndDiesWithItsHost) {
    random->RandomEnableObjectDelay();
    // The targets start active and the check leaves open whether the chosen one stays on while it
    // waits, so both 0 and 1 pass.
    EXPECT_LE(ActiveCount(), 1);
    for (auto* t : targets) t->SetActive(false);
    // Switching off the host has to end the pending wait, so the count stays 0 afterwards.
    random->gameObject()->SetActive(false);
    engine::Engine::RunFrames(60);
    EXPECT_EQ(ActiveCount(), 0);
}

}  // namespace
}  // namespace starcue
