/*
 * Exercises scene loading and game time on a manual clock, where time moves only as the tests run
 * frames. The fixture registers two small scenes; a test requests a load, checks that nothing has
 * changed yet, then runs a frame and checks the result. That order matters because a load takes
 * effect only at the end of a frame. Lifecycle calls land in a process-wide log that the fixture
 * empties before the test body starts.
 */
#include "engine/core/Scene.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/core/TestSupport.h"
#include "engine/core/Time.h"

namespace engine {
namespace {

using testing::CallLog;
using testing::Recorder;

class SceneTest : public testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The log is a function-local static that outlives a test, so a "home:OnDestroy" left by
        // an earlier one could satisfy a later check.
        CallLog().clear();
        SceneManager::Register("Home", [] {
            auto* r = GameObject::Create("HomeController")->AddComponent<Recorder>();
            r->label = "home";
        });
        SceneManager::Register("Game", [] { GameObject::Create("GameController"); });
    }
};

TEST_F(SceneTest, SingleLoadKeepsOnlyPersistentObjects) {
    SceneManager::LoadScene("Home");
    Engine::RunFrame();
    EXPECT_EQ(SceneManager::ActiveSceneName(), "Home");
    Ref<GameObject> home(GameObject::Find("HomeController"));
    ASSERT_TRUE(home);
    GameObject* keeper = GameObject::Create("Keeper");
    DontDestroyOnLoad(keeper);
    Ref<GameObject> keeperRef(keeper);

    // The listeners are added after Home has loaded, so the lists should hold only the switch
    // below: "Game" loaded, "Home" unloaded.
    std::vector<std::string> loaded, unloaded;
    SceneManager::sceneLoaded().AddListener([&](const std::string& n) { loaded.push_back(n); });
    SceneManager::sceneUnloaded().AddListener([&](const std::string& n) {
        EXPECT_FALSE(GameObject::Find("HomeController")) << "the old scene's objects are gone first";
        EXPECT_FALSE(GameObject::Find("GameController")) << "the new scene is not built yet";
        unloaded.push_back(n);
    });
    // Three frames of 0.1 s give the 0.3 s expected since Home loaded; the switch to Game then has
    // to bring that back to 0.
    Engine::RunFrames(3, 0.1);
    EXPECT_NEAR(Time::timeSinceLevelLoad(), 0.3f, 1e-4);
    SceneManager::LoadScene("Game");
    EXPECT_TRUE(home) << "the switch happens at the end of the frame";
    Engine::RunFrame();
    EXPECT_FALSE(home);
    EXPECT_TRUE(keeperRef);
    EXPECT_NE(GameObject::Find("GameController"), nullptr);
    EXPECT_EQ(loaded, (std::vector<std::string>{"Game"}));
    EXPECT_EQ(unloaded, (std::vector<std::string>{"Home"}));
    EXPECT_NEAR(Time::timeSinceLevelLoad(), 0.f, 1e-6);
    EXPECT_NE(std::find(CallLog().begin(), CallLog().end(), "home:OnDestroy"), CallLog().end());
}

TEST_F(SceneTest, BuilderFieldsAreSetBeforeAwake) {
    struct Configured : Component {
        ENGINE_COMPONENT(Configured)
        int speed = 0;
        // Starts at -1 so that a failure tells its cause: -1 means Awake never ran, 0 that it ran
        // before the builder set speed.
        int seenInAwake = -1;
        void Awake() override { seenInAwake = speed; }
    };
    SceneManager::Register("Configured", [] { GameObject::Create("c")->AddComponent<Configured>()->speed = 5; });
    SceneManager::LoadScene("Configured");
    Engine::RunFrame();
    EXPECT_EQ(FindObjectOfType<Configured>()->seenInAwake, 5);
}

TEST_F(SceneTest, HeldAsyncLoadWaitsForActivation) {
    SceneManager::LoadScene("Home");
    Engine::RunFrame();
    AsyncOperation op = SceneManager::LoadSceneAsync("Game");
    // The hold is set before any frame runs; otherwise the load could activate at the end of one
    // of the next five.
    op.SetAllowSceneActivation(false);
    Engine::RunFrames(5);
    EXPECT_FALSE(op.isDone());
    EXPECT_FLOAT_EQ(op.progress(), 0.9f);
    EXPECT_EQ(SceneManager::ActiveSceneName(), "Home");
    op.AllowActivation();
    Engine::RunFrame();
    EXPECT_TRUE(op.isDone());
    EXPECT_FLOAT_EQ(op.progress(), 1.f);
    EXPECT_EQ(SceneManager::ActiveSceneName(), "Game");
}

TEST_F(SceneTest, UnknownSceneIsLoggedAndNothingChanges) {
    LogCapture log;
    SceneManager::LoadScene("Home");
    Engine::RunFrame();
    SceneManager::LoadScene("Nowhere");
    AsyncOperation op = SceneManager::LoadSceneAsync("Nowhere");
    Engine::RunFrame();
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Nowhere"));
    // A failed load still has to finish its operation, or a caller waiting on isDone() would wait
    // forever.
    EXPECT_TRUE(op.isDone()) << "nothing left to wait for";
    EXPECT_EQ(SceneManager::ActiveSceneName(), "Home");
}

TEST_F(SceneTest, TimeScaleAndFixedSteps) {
    struct Fixed : Component {
        ENGINE_COMPONENT(Fixed)
        int steps = 0;
        void FixedUpdate() override { ++steps; }
    };
    auto* f = GameObject::Create("f")->AddComponent<Fixed>();
    // The count must be exactly 10 after the next ten frames, so this frame may not add a fixed
    // step.
    Engine::RunFrame();  // Start
    Time::SetFixedDeltaTime(0.02f);
    Engine::RunFrames(10, 0.02);
    EXPECT_EQ(f->steps, 10);
    // At half speed ten frames of 0.02 s make 0.1 s of game time, which is five fixed steps: 10 +
    // 5 = 15. The unscaled delta stays 0.02.
    Time::SetTimeScale(0.5f);
    float before = Time::time();
    Engine::RunFrames(10, 0.02);
    EXPECT_NEAR(Time::time() - before, 0.1f, 1e-4);
    EXPECT_NEAR(Time::unscaledDeltaTime(), 0.02f, 1e-6);
    EXPECT_EQ(f->steps, 15);
    Time::SetTimeScale(0.f);
    Engine::RunFrames(10, 0.02);
    EXPECT_EQ(f->steps, 15) << "no fixed steps while paused";
    EXPECT_EQ(Time::deltaTime(), 0.f);
}

}  // namespace
}  // namespace engine
