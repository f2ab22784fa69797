/*
 * Checks when routines resume and what ends them, by starting small coroutines on a host component
 * and running the engine for a counted number of frames. The coroutines append to a trace, and its
 * order or last entry shows how far each one got. Handles tell whether a routine still runs. One
 * test also steps a routine by hand, without the scheduler, to read the values it yields.
 */
#include "engine/routine/Routine.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/TestSupport.h"
#include "engine/core/Time.h"
#include "engine/routine/RoutineScheduler.h"

namespace engine {
namespace {

class Host : public Component {
    ENGINE_COMPONENT(Host)
};

// Routines hold trace by reference across frames, so it lives in the fixture and not in a helper's
// local scope.
class RoutineTest : public testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        host = GameObject::Create("host")->AddComponent<Host>();
    }
    Host* host = nullptr;
    std::vector<std::string> trace;
};

Routine WaitThenNote(std::vector<std::string>& trace, float seconds) {
    trace.push_back("begin");
    co_await WaitForSeconds(seconds);
    trace.push_back("end");
}

TEST_F(RoutineTest, FirstStepRunsInsideStart) {
    host->StartCoroutine(WaitThenNote(trace, 1.f));
    EXPECT_EQ(trace, (std::vector<std::string>{"begin"}));
}

TEST_F(RoutineTest, TimedWaitFollowsTheTimeScale) {
    // At scale 0.5 a 0.1 s frame adds 0.05 s of game time, so a 1 s wait takes 20 frames; at scale
    // 2 it adds 0.2 s and takes 5.
    struct Case { float scale; int framesUntilDone; };  // frames of 0.1 s for a 1 s wait
    const Case cases[] = {{1.f, 10}, {0.5f, 20}, {2.f, 5}};
    for (const auto& c : cases) {
        trace.clear();
        Time::SetTimeScale(c.scale);
        auto handle = host->StartCoroutine(WaitThenNote(trace, 1.f));
        // One frame short of the count the wait must still be pending. The two frames after that
        // reach the deadline with some slack for rounding.
        Engine::RunFrames(c.framesUntilDone - 1, 0.1);
        EXPECT_TRUE(handle.IsRunning()) << "scale " << c.scale;
        Engine::RunFrame();
        Engine::RunFrames(1, 0.1);
        EXPECT_FALSE(handle.IsRunning()) << "scale " << c.scale;
        EXPECT_EQ(trace.back(), "end") << "scale " << c.scale;
    }
    trace.clear();
    Time::SetTimeScale(0.f);
    auto paused = host->StartCoroutine(WaitThenNote(trace, 0.1f));
    Engine::RunFrames(100, 0.1);
    EXPECT_TRUE(paused.IsRunning()) << "game-time waits never end while paused";

    // The trace is passed as a parameter, not captured: parameters are kept in the coroutine
    // frame, while the lambda object is gone after this statement and its captures with it.
    auto realtime = host->StartCoroutine([](std::vector<std::string>& t) -> Routine {
        co_await WaitForSecondsRealtime(0.5f);
        t.push_back("real");
    }(trace));
    Engine::RunFrames(6, 0.1);
    EXPECT_FALSE(realtime.IsRunning()) << "real-time waits ignore the time scale";
}

TEST_F(RoutineTest, EndsSilentlyWhenHostIsDeactivatedOrDestroyed) {
    auto a = host->StartCoroutine(WaitThenNote(trace, 0.2f));
    host->gameObject()->SetActive(false);
    // Thirty frames are 3 s, far beyond the 0.2 s wait, so a routine that was merely delayed would
    // show up in the trace.
    Engine::RunFrames(30, 0.1);
    EXPECT_FALSE(a.IsRunning());
    EXPECT_EQ(trace, (std::vector<std::string>{"begin"})) << "no remaining steps";
    host->gameObject()->SetActive(true);
    Engine::RunFrames(30, 0.1);
    EXPECT_EQ(trace.size(), 1u) << "reactivation does not revive it";

    trace.clear();
    auto b = host->StartCoroutine(WaitThenNote(trace, 0.2f));
    Object::Destroy(host->gameObject());
    Engine::RunFrames(30, 0.1);
    EXPECT_FALSE(b.IsRunning());
    EXPECT_EQ(trace, (std::vector<std::string>{"begin"}));
}

TEST_F(RoutineTest, StartOnInactiveHostFails) {
    LogCapture log;
    host->gameObject()->SetActive(false);
    auto h = host->StartCoroutine(WaitThenNote(trace, 1.f));
    EXPECT_FALSE(h);
    // A routine suspends before its first statement, so a refused start leaves no trace of the
    // body at all.
    EXPECT_TRUE(trace.empty());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "inactive"));
}

TEST_F(RoutineTest, StopByHandleAndStopAll) {
    auto a = host->StartCoroutine(WaitThenNote(trace, 0.2f));
    auto b = host->StartCoroutine(WaitThenNote(trace, 0.2f));
    host->StopCoroutine(a);
    Engine::RunFrames(5, 0.1);
    EXPECT_FALSE(a.IsRunning());
    // Only b gets to its end. The count must stay at 1 below, after c is started and then stopped
    // with the rest.
    EXPECT_EQ(std::count(trace.begin(), trace.end(), "end"), 1);
    auto c = host->StartCoroutine(WaitThenNote(trace, 0.2f));
    host->StopAllCoroutines();
    Engine::RunFrames(5, 0.1);
    EXPECT_EQ(std::count(trace.begin(), trace.end(), "end"), 1);
    EXPECT_FALSE(b.IsRunning());
    EXPECT_FALSE(c.IsRunning());
}

Routine Inner(std::vector<std::string>& t) {
    t.push_back("inner 1");
    co_await WaitForNextFrame{};
    t.push_back("inner 2");
}

// The operation is a copy, yet the test completes its own one, so copies must share their state.
// The flag and trace are references and must outlive the routine.
Routine Outer(std::vector<std::string>& t, bool& flag, AsyncOperation op) {
    t.push_back("outer 1");
    co_await Inner(t);
    t.push_back("outer 2");
    co_await WaitUntil([&flag] { return flag; });
    t.push_back("outer 3");
    co_await op;
    t.push_back("outer 4");
    co_await WaitForEndOfFrame{};
    t.push_back("outer 5");
}

TEST_F(RoutineTest, StepKindsResumeInOrder) {
    bool flag = false;
    AsyncOperation op;
    auto h = host->StartCoroutine(Outer(trace, flag, op));
    EXPECT_EQ(trace, (std::vector<std::string>{"outer 1", "inner 1"})) << "a nested routine starts at once";
    // This one frame ends the inner wait, runs the inner routine to its end and carries the outer
    // one on to its next wait.
    Engine::RunFrame();
    EXPECT_EQ(trace.back(), "outer 2") << "the parent resumes as soon as the child ends";
    Engine::RunFrames(3);
    EXPECT_EQ(trace.back(), "outer 2");
    flag = true;
    Engine::RunFrame();
    EXPECT_EQ(trace.back(), "outer 3");
    Engine::RunFrames(2);
    op.Complete();
    // The completed operation lets the routine reach "outer 4" after the update, and the
    // end-of-frame phase of the same frame then takes it to "outer 5".
    Engine::RunFrame();
    EXPECT_EQ(trace.back(), "outer 5") << "end-of-frame waits resume in the same frame";
    EXPECT_FALSE(h.IsRunning());
}

TEST_F(RoutineTest, WaitsForAnotherRunningRoutine) {
    auto first = host->StartCoroutine(WaitThenNote(trace, 0.3f));
    auto second = host->StartCoroutine([](RoutineHandle other, std::vector<std::string>& t) -> Routine {
        // Awaiting a handle only watches the state of a routine that the scheduler already runs;
        // it does not step it a second time.
        co_await other;
        t.push_back("after other");
    }(first, trace));
    Engine::RunFrames(5, 0.1);
    EXPECT_EQ(trace.back(), "after other");
}

// Neither this type nor Failed converts to a Step, so co_yield wraps them as values that As can
// find by type.
struct Loaded {
    std::string what;
};
struct Failed {};

Routine Loader(bool succeed) {
    co_await WaitForNextFrame{};
    if (succeed) {
        Loaded loaded{"stage"};
        co_yield loaded;
    } else {
        co_yield Failed{};
    }
}

TEST_F(RoutineTest, ValuesAreReadByAHandStepper) {
    Routine ok = Loader(true);
    ASSERT_TRUE(ok.MoveNext());
    EXPECT_FALSE(ok.Current().IsValue()) << "a wait step first";
    // Stepping by hand ignores the wait that was handed out and simply resumes the routine.
    ASSERT_TRUE(ok.MoveNext());
    ASSERT_NE(ok.Current().As<Loaded>(), nullptr);
    EXPECT_EQ(ok.Current().As<Loaded>()->what, "stage");
    EXPECT_FALSE(ok.MoveNext());

    // A chain forwards the inner steps to the scheduler and inspects the values on the way.
    std::string outcome;
    host->StartCoroutine([](std::string& out) -> Routine {
        Routine inner = Loader(false);
        while (inner.MoveNext()) {
            // Inspect before forwarding, because TakeCurrent moves the value out of the inner
            // routine.
            if (inner.Current().As<Failed>()) out = "failed";
            co_yield inner.TakeCurrent();
        }
    }(outcome));
    // The first frame ends the wait and yields Failed, and the second ends the yielded value's
    // one-frame wait and both routines with it. The third is slack.
    Engine::RunFrames(3);
    EXPECT_EQ(outcome, "failed");
    EXPECT_EQ(RoutineScheduler::Get().runningCount(), 0u);
}

TEST_F(RoutineTest, ExceptionEndsTheRoutineAndIsLogged) {
    LogCapture log;
    auto h = host->StartCoroutine([]() -> Routine {
        co_await WaitForNextFrame{};
        throw std::runtime_error("chart missing");
    }());
    // The throw happens during a frame, and the exception must not escape into the engine loop but
    // end up in the log.
    Engine::RunFrames(2);
    EXPECT_FALSE(h.IsRunning());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "chart missing"));
}

TEST_F(RoutineTest, PersistentHostKeepsRoutineAcrossSceneLoad) {
    SceneManager::Register("A", [] {});
    GameObject* keeper = GameObject::Create("keeper");
    DontDestroyOnLoad(keeper);
    auto* persistentHost = keeper->AddComponent<Host>();
    auto kept = persistentHost->StartCoroutine(WaitThenNote(trace, 0.5f));
    auto lost = host->StartCoroutine(WaitThenNote(trace, 0.5f));
    SceneManager::LoadScene("A");
    Engine::RunFrames(10, 0.1);
    EXPECT_FALSE(kept.IsRunning());
    EXPECT_FALSE(lost.IsRunning());
    // Only the kept routine writes "end"; the other loses its host to the scene load before its
    // 0.5 s are over.
    EXPECT_EQ(std::count(trace.begin(), trace.end(), "end"), 1);
}

}  // namespace
}  // namespace engine
