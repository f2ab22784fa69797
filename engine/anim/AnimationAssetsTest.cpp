#include "engine/anim/AnimationAssets.h"

#include <gtest/gtest.h>

#include "engine/anim/Animation.h"
#include "engine/anim/Animator.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/TestSupport.h"
#include "engine/storage/File.h"
#include "engine/storage/Resources.h"
#include "engine/storage/TemporaryFolder.h"

namespace engine {
namespace {

class AnimationAssetsTest : public testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        File::WriteText(root / "chars" / "bf.controller", R"({
            "parameters": [{"name": "Sing0", "type": "trigger"}],
            "clips": [{"name": "idle", "length": 1, "loop": true}, {"name": "sing0", "length": 0.5}],
            "layers": [{"states": [{"name": "idle", "clip": "idle"}, {"name": "sing0", "clip": "sing0"}],
                        "anyState": [{"to": "sing0", "conditions": [{"parameter": "Sing0"}]}]}]})");
        File::WriteText(root / "fx" / "pop.anim", R"({"name": "pop", "length": 0.25})");
        File::WriteText(root / "chars" / "broken.controller", R"({"layers": )");
        Resources::SetRoot(root.path());
        RegisterAnimationAssets();
    }
    void TearDown() override {
        Resources::UnloadAll();
        Resources::SetRoot({});
        EngineTest::TearDown();
    }
    TemporaryFolder root;
};

TEST_F(AnimationAssetsTest, ControllersAndClipsLoadAsResources) {
    Ref<AnimatorController> bf = Resources::Load<AnimatorController>("chars/bf");
    ASSERT_TRUE(bf);
    EXPECT_EQ(bf->name, "bf") << "an unnamed controller takes its file's name";
    Animator* animator = GameObject::Create("singer")->AddComponent<Animator>();
    animator->runtimeAnimatorController = bf;
    animator->SetTrigger("Sing0");
    Engine::RunFrames(1, 0.1);
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(0).name, "sing0");

    Ref<AnimationClip> pop = Resources::Load<AnimationClip>("fx/pop");
    ASSERT_TRUE(pop);
    EXPECT_FLOAT_EQ(pop->length(), 0.25f);

    LogCapture log;
    EXPECT_FALSE(Resources::Load<AnimatorController>("chars/broken"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "broken"));
}

TEST_F(AnimationAssetsTest, ComponentsAreKnownByName) {
    RegisterAnimationComponents();
    EXPECT_TRUE(dynamic_cast<Animator*>(ComponentRegistry::Create("Animator").get()));
    EXPECT_TRUE(dynamic_cast<Animation*>(ComponentRegistry::Create("Animation").get()));
}

}  // namespace
}  // namespace engine
