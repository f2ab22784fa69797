/*
 * Checks the timing and lifetime of delayed actions and hosted routines by stepping the engine
 * through frames of fixed length, and the list handling of the update manager. The fixture starts
 * each test in an empty scene, which some tests load again to see what survives. Counts are
 * compared shortly before and shortly after a delay falls due.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Objects.h"
#include "engine/core/Scene.h"
#include "engine/core/TestSupport.h"
#include "engine/core/Time.h"
#include "foundation/BaseObjectUpdateManager.h"
#include "foundation/DelayedAction.h"
#include "foundation/RoutineFunction.h"
#include "foundation/RoutineRunner.h"

namespace starcue {
namespace {

// Has no behaviour of its own; it gives a coroutine a component to run on.
class Host final : public engine::Component {
    ENGINE_COMPONENT(Host)
};

class Counter final : public BaseObjectUpdateManager<int> {
    ENGINE_COMPONENT(Counter)

    void Update() override { ++frames; }
    int frames = 0;
};

class RoutineServicesTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::SceneManager::Register("Empty", [] {});
        engine::SceneManager::LoadScene("Empty");
        engine::Engine::RunFrame();
    }
    // Frames of 0.1 s of game time.
    static void RunSeconds(float seconds) { engine::Engine::RunFrames(static_cast<int>(seconds * 10 + 0.5f), 0.1); }
};

TEST_F(RoutineServicesTest, DelayedActionWaitsGameTimeAndDiesWithItsHost) {
    auto* host = engine::GameObject::Create("host")->AddComponent<Host>();
    int calls = 0;
    engine::Time::SetTimeScale(0.5f);  // one second of game time takes two
    host->StartCoroutine(DelayedAction::WaitAndInvoke(1.f, [&] { ++calls; }));
    // 18 frames of 0.1 s at half scale make 0.9 s of game time, short of the 1 s delay. The next 4
    // frames bring it to 1.1 s.
    RunSeconds(1.8f);
    EXPECT_EQ(calls, 0);
    RunSeconds(0.4f);
    EXPECT_EQ(calls, 1);
    engine::Time::SetTimeScale(1.f);

    auto empty = host->StartCoroutine(DelayedAction::WaitAndInvoke(0.2f, nullptr));
    RunSeconds(0.5f);
    EXPECT_FALSE(empty.IsRunning()) << "no action: waits and ends";

    host->StartCoroutine(DelayedAction::WaitAndInvoke(0.5f, [&] { ++calls; }));
    // The host is destroyed before any frame passes, so the 0.5 s wait is cut off and calls stays
    // at 1 from the first part.
    engine::Object::Destroy(host->gameObject());
    RunSeconds(1.f);
    EXPECT_EQ(calls, 1) << "the host went, and the action with it";
}

TEST_F(RoutineServicesTest, PlayAfterTimeSurvivesASceneLoad) {
    int calls = 0;
    RoutineFunction::Instance()->PlayAfterTime(2.f, [&] { ++calls; });
    RunSeconds(1.f);
    // The load falls 1 s into the 2 s delay. The checks at 1.8 s and 2.2 s show that the wait
    // carries on and does not restart.
    engine::SceneManager::LoadScene("Empty");
    RunSeconds(0.8f);
    EXPECT_EQ(calls, 0);
    RunSeconds(0.4f);
    EXPECT_EQ(calls, 1);
    RunSeconds(3.f);
    EXPECT_EQ(calls, 1) << "once";
    EXPECT_EQ(engine::GameObject::Find("RoutineFunction"), RoutineFunction::Instance()->gameObject());
}

// Leaves a mark before and after a wait, so the trace shows how far the routine got. It holds a
// reference to the vector, which must outlive it.
engine::Routine Steps(std::vector<std::string>& trace) {
    trace.push_back("first");
    co_await engine::WaitForSeconds(0.5f);
    trace.push_back("last");
}

TEST_F(RoutineServicesTest, RunnerHostGoesWhenItsRoutineEnds) {
    std::vector<std::string> trace;
    engine::RoutineHandle handle = RoutineRunner::Run(Steps(trace));
    EXPECT_TRUE(handle.IsRunning());
    EXPECT_NE(engine::GameObject::Find("Routiner"), nullptr);
    RunSeconds(1.f);
    EXPECT_EQ(trace, (std::vector<std::string>{"first", "last"}));
    EXPECT_FALSE(handle.IsRunning());
    EXPECT_EQ(engine::GameObject::Find("Routiner"), nullptr);
    EXPECT_EQ(engine::CountObjectsOfType<RoutinerInstance>(), 0);
}

TEST_F(RoutineServicesTest, SceneLoadEndsARunnerRoutineWithoutItsLastStep) {
    std::vector<std::string> trace;
    RoutineRunner::Run(Steps(trace));
    // The load comes before the 0.5 s wait is over, so the second mark is never made.
    engine::SceneManager::LoadScene("Empty");
    RunSeconds(1.f);
    EXPECT_EQ(trace, (std::vector<std::string>{"first"}));
    EXPECT_EQ(engine::CountObjectsOfType<RoutinerInstance>(), 0);
}

TEST_F(RoutineServicesTest, UpdateManagerKeepsEachObjectOnce) {
    auto* manager = engine::GameObject::Create("manager")->AddComponent<Counter>();
    for (int id : {3, 5, 3, 7}) manager->AddObject(id);
    // The second 3 is dropped and the first keeps its place. Removing 9, which was never added,
    // changes nothing.
    EXPECT_EQ(manager->objects, (std::vector<int>{3, 5, 7}));
    manager->RemoveObject(5);
    manager->RemoveObject(9);
    EXPECT_EQ(manager->objects, (std::vector<int>{3, 7}));
    engine::Engine::RunFrames(2);
    EXPECT_EQ(manager->frames, 2);
}

}  // namespace
}  // namespace starcue
