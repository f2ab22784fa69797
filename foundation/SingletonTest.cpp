/*
 * Runs both singleton bases through scene loads and checks who becomes the instance, whether it
 * survives the next load and what is logged. Three component types cover the paths: one that
 * registers itself on waking, one that does not and must be searched for, and one on the lighter
 * base that removes duplicates. Tests hold the instance in an engine::Ref, which reads none once
 * the object is destroyed, so checking the Ref after a load tells kept from not kept.
 */
#include "foundation/Singleton.h"

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/TestSupport.h"
#include "foundation/SingletonComponent.h"

namespace starcue {
namespace {

class TestManager final : public Singleton<TestManager> {
    ENGINE_COMPONENT(TestManager)

    void Init() override {
        ++initCount;
        // The slot is filled before Init runs, so this nested call returns at the first check; the
        // recursive mutex lets the same thread lock it twice.
        reachedItselfInInit = Instance() == this;  // re-entrant: must not block
    }
    int initCount = 0;
    bool reachedItselfInInit = false;
};

// Declares its own Awake, so it never registers itself and Instance() has to search.
class SilentManager final : public Singleton<SilentManager> {
    ENGINE_COMPONENT(SilentManager)

    void Awake() override {}
    void Init() override { ++initCount; }
    int initCount = 0;
};

class TestService final : public SingletonComponent<TestService> {
    ENGINE_COMPONENT(TestService)

    void Awake() override {
        SingletonComponent::Awake();
        setUp = true;  // runs on a duplicate as well, before its component goes
    }
    bool setUp = false;
};

class SingletonTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // A scene here is a name and a function that builds its objects; "Empty" builds none, so
        // loading it shows which objects are kept.
        engine::SceneManager::Register("Empty", [] {});
        engine::SceneManager::Register("Placed", [] {
            engine::GameObject::Create("Placed")->AddComponent<TestManager>();
        });
        engine::SceneManager::Register("TwoSilent", [] {
            engine::GameObject::Create("First")->AddComponent<SilentManager>();
            engine::GameObject::Create("Second")->AddComponent<SilentManager>();
        });
        engine::SceneManager::Register("OneSilent", [] {
            engine::GameObject::Create("Placed")->AddComponent<SilentManager>();
        });
        engine::SceneManager::Register("Service", [] {
            engine::GameObject::Create("Duplicate")->AddComponent<TestService>();
        });
    }
    // Runs one frame after the request, so the scene's objects have been built and woken when the
    // test goes on.
    static void Load(const char* scene) {
        engine::SceneManager::LoadScene(scene);
        engine::Engine::RunFrame();
    }
};

TEST_F(SingletonTest, FirstAccessCreatesOneInstanceThatOutlivesSceneLoads) {
    Load("Empty");
    engine::LogCapture log;
    const engine::Ref<TestManager> manager(TestManager::Instance());
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(manager->gameObject()->name, "(singleton) TestManager");
    EXPECT_EQ(manager->initCount, 1);
    EXPECT_TRUE(manager->reachedItselfInInit);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info,
                             "[Singleton] An instance of TestManager is needed in the scene, so '(singleton) "
                             "TestManager (GameObject)' was created with KeepForever."));
    log.Clear();
    // The slot is filled now, so Instance() returns before the search and the log.
    EXPECT_EQ(TestManager::Instance(), manager.get());
    EXPECT_TRUE(log.Entries().empty()) << "a second access logs nothing";

    Load("Empty");
    ASSERT_TRUE(manager) << "kept across the scene load";
    EXPECT_EQ(TestManager::Instance(), manager.get());
    EXPECT_EQ(manager->initCount, 1);
}

TEST_F(SingletonTest, InstanceThatWokeInASceneIsUsedAsItIsAndDiesWithItsScene) {
    Load("Placed");
    engine::LogCapture log;
    // Awake has put the placed object into the slot, so Instance() returns at once: no search, no
    // log, no Init and no DontDestroyOnLoad.
    const engine::Ref<TestManager> placed(TestManager::Instance());
    ASSERT_NE(placed, nullptr);
    EXPECT_EQ(placed->gameObject()->name, "Placed");
    EXPECT_EQ(placed->initCount, 0) << "Init only runs on an instance that Instance() made";
    EXPECT_TRUE(log.Entries().empty());

    Load("Empty");
    EXPECT_FALSE(placed) << "a self-registered instance is not kept";
    // The slot's Ref reads none after the load, so this call searches the empty scene and creates
    // a new object.
    TestManager* made = TestManager::Instance();
    EXPECT_EQ(made->gameObject()->name, "(singleton) TestManager");
}

TEST_F(SingletonTest, TwoObjectsOfTheTypeAreAnErrorAndNothingIsCreated) {
    Load("TwoSilent");
    engine::LogCapture log;
    // Both Awakes are empty, so the search finds two objects and takes the first; this branch does
    // not call DontDestroyOnLoad, and the next load removes it.
    const engine::Ref<SilentManager> found(SilentManager::Instance());
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->gameObject()->name, "First");
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error,
                             "[Singleton] Something went really wrong  - there should never be more than 1 "
                             "singleton! Reopening the scene might fix it."));
    EXPECT_EQ(found->initCount, 0);
    EXPECT_EQ(engine::CountObjectsOfType<SilentManager>(), 2);

    Load("Empty");
    EXPECT_FALSE(found) << "nothing was made persistent";
}

TEST_F(SingletonTest, OneFoundObjectIsUsedAndKept) {
    // With a single match the search branch does call DontDestroyOnLoad, so the object survives
    // the load though Init never ran on it.
    Load("OneSilent");
    engine::LogCapture log;
    const engine::Ref<SilentManager> found(SilentManager::Instance());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "[Singleton] Using instance already created: Placed"));
    EXPECT_EQ(found->initCount, 0);
    Load("Empty");
    ASSERT_TRUE(found);
    EXPECT_EQ(SilentManager::Instance(), found.get());
}

TEST_F(SingletonTest, ComponentSingletonIsCreatedKeptAndDuplicatesLoseTheirComponent) {
    Load("Empty");
    const engine::Ref<TestService> service(TestService::Instance());
    ASSERT_NE(service, nullptr);
    EXPECT_EQ(service->gameObject()->name, "TestService");
    EXPECT_TRUE(service->setUp);

    Load("Service");
    engine::Engine::RunFrame();  // the frame in which the duplicate woke ends
    ASSERT_TRUE(service);
    EXPECT_EQ(TestService::Instance(), service.get());
    engine::GameObject* duplicate = engine::GameObject::Find("Duplicate");
    ASSERT_NE(duplicate, nullptr) << "the duplicate's object stays";
    EXPECT_EQ(duplicate->GetComponent<TestService>(), nullptr) << "its component went at the end of the frame";
    EXPECT_EQ(engine::CountObjectsOfType<TestService>(), 1);
}

TEST_F(SingletonTest, ComponentSingletonFoundInASceneBecomesPersistent) {
    Load("Service");
    // Awake already went through Instance(), so the object was stored and marked persistent before
    // this call.
    const engine::Ref<TestService> found(TestService::Instance());
    EXPECT_EQ(found->gameObject()->name, "Duplicate") << "the first object woke as the instance";
    Load("Empty");
    ASSERT_TRUE(found);
    EXPECT_EQ(TestService::Instance(), found.get());
}

}  // namespace
}  // namespace starcue
