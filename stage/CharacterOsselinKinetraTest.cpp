/*
 * Puts a singer on a skeletal rig through its triggers, tint, alpha and sorting calls, and checks
 * the result on both the animator's state and the rig component itself. MakeRigSinger builds the
 * singer and sets the fixture's rig pointer, so a test calls it before it reads rig.
 */
#include "stage/CharacterOsselinKinetra.h"

#include <gtest/gtest.h>

#include "foundation/GameConfig.h"
#include "stage/StageTestSupport.h"

namespace starcue {
namespace {

class CharacterOsselinKinetraTest : public testing::StageTest {
protected:
    // The object stays inactive until the rig, the animator and its controller are in place, so
    // the singer does not come alive half wired.
    CharacterOsselinKinetra* MakeRigSinger() {
        auto* go = engine::GameObject::Create("rig-bf");
        go->SetActive(false);
        rig = go->AddComponent<engine::SkeletonRig>();
        auto* arm = engine::GameObject::Create("arm", go->transform());
        arm->AddComponent<engine::SpriteRenderer>();
        auto* animator = go->AddComponent<engine::Animator>();
        animator->runtimeAnimatorController = controller.get();
        auto* singer = go->AddComponent<CharacterOsselinKinetra>();
        singer->animator = animator;
        go->SetActive(true);
        engine::Engine::RunFrames(1, 0.01);  // the start step finds the rig
        return singer;
    }

    std::unique_ptr<engine::AnimatorController> controller = testing::SingerController();
    engine::SkeletonRig* rig = nullptr;
};

TEST_F(CharacterOsselinKinetraTest, SingsThroughTheSameTriggersAndTintsTheRigAtOnce) {
    auto* singer = MakeRigSinger();
    ASSERT_EQ(singer->skeleton.get(), rig);
    // With the swap on, lane 0 plays sing3, yet 6 plays sing2: the masked lane is not mirrored to
    // 1.
    singer->isSwapCharacter = true;
    singer->Sing(0);
    EXPECT_EQ(State(singer), "sing3");
    singer->Sing(6);  // no trigger for 6: 6 & 3 = 2
    EXPECT_EQ(State(singer), "sing2");

    auto tint = std::make_shared<VynColor>();
    tint->g = 0.5f;
    tint->time = 2.f;  // the rig takes it without a fade
    singer->SetColor(tint);
    EXPECT_FLOAT_EQ(rig->color.g, 0.5f);
}

TEST_F(CharacterOsselinKinetraTest, AMissShowsTheMissColourWithItsOwnAlpha) {
    auto* singer = MakeRigSinger();
    // The two alphas differ (0.6 and 0.25) so the checks can tell whose is showing, and that Idle
    // brings the singer's own back.
    singer->color->a = 0.6f;
    singer->colorChangeWhenMiss = {1.f, 0.f, 0.f, 0.25f};
    singer->MissNote(1);
    EXPECT_EQ(State(singer), "miss1");
    EXPECT_EQ(rig->color, (engine::Color{1.f, 0.f, 0.f, 0.25f}));
    singer->Idle(120);
    EXPECT_EQ(State(singer), "idle");
    EXPECT_FLOAT_EQ(rig->color.a, 0.6f);
}

TEST_F(CharacterOsselinKinetraTest, ANamedAnimationBlocksSinging) {
    auto* singer = MakeRigSinger();
    singer->PlayAnimationByName("hey");
    singer->Sing(1);
    singer->SingLongStart(1);
    EXPECT_EQ(State(singer), "hey");
}

TEST_F(CharacterOsselinKinetraTest, HiddenByConfigTheRigStillReceivesTriggers) {
    // The setting is global, so it is put back as soon as the singer is made, whatever the checks
    // below find.
    int saved = GameConfig::IS_SHOW_CHARACTER;
    GameConfig::IS_SHOW_CHARACTER = 0;
    auto* singer = MakeRigSinger();
    GameConfig::IS_SHOW_CHARACTER = saved;
    EXPECT_FALSE(rig->enabled());
    singer->SingLongStart(2);
    EXPECT_EQ(State(singer), "hold2");
    EXPECT_FALSE(singer->isHolding);  // holds do not re-trigger on a rig
}

TEST_F(CharacterOsselinKinetraTest, SortingAndAlphaAreTheRigs) {
    auto* singer = MakeRigSinger();
    // Checked on the rig as well as through the getter, which could otherwise just echo a stored
    // copy.
    singer->SetSortingOrder(14);
    EXPECT_EQ(rig->sortingOrder, 14);
    EXPECT_EQ(singer->GetSortingOrder(), 14);
    singer->SetAlpha(0.3f);
    EXPECT_FLOAT_EQ(singer->GetAlpha(), 0.3f);
    EXPECT_FLOAT_EQ(rig->color.a, 0.3f);
}

}  // namespace
}  // namespace starcue
