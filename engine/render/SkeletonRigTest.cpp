/*
 * Checks a two-bone rig through whole frames: the drawn figure's tint, order, bounds and hiding,
 * then the pose a clip gives its bones. Both tests build the same rig, and the expected numbers
 * follow from its sprite sizes and the single clip "Wave".
 */
#include "engine/render/SkeletonRig.h"

#include <gtest/gtest.h>

#include "engine/render/RenderTestSupport.h"

namespace engine::testing {
namespace {

class SkeletonRigTest : public RenderTest {
protected:
    // Rig with a body bone and an arm bone below it, each carrying a sprite part.
    SkeletonRig* MakeRig() {
        auto* root = GameObject::Create("Singer");
        auto* rig = root->AddComponent<SkeletonRig>();
        auto* body = GameObject::Create("body", root->transform());
        auto* bodyPart = body->AddComponent<SpriteRenderer>();
        bodyPart->sprite = SolidSprite(100, 200);
        bodyPart->color = Color::green();
        bodyPart->sortingOrder = 0;
        auto* arm = GameObject::Create("arm", body->transform());
        // This offset equals the clip's first key, so the rest pose and the pose at time 0 agree.
        arm->transform()->SetLocalPosition({1, 0, 0});
        auto* armPart = arm->AddComponent<SpriteRenderer>();
        armPart->sprite = SolidSprite(100, 50);
        armPart->sortingOrder = 1;
        RigClip wave;
        wave.name = "Wave";
        wave.length = 1.f;
        // The path starts below the rig's object, so it begins with "body" and not "Singer".
        wave.tracks.push_back({"body/arm", {{0.f, {1, 0, 0}, 0.f, {1, 1, 1}}, {1.f, {1, 2, 0}, 90.f, {2, 2, 1}}}});
        rig->clips.push_back(wave);
        return rig;
    }
};

TEST_F(SkeletonRigTest, DrawsPartsAsOneTintedFigureAtItsOrder) {
    MakeCamera();
    SkeletonRig* rig = MakeRig();
    rig->sortingOrder = 10;
    rig->color = {1, 0.5f, 1, 0.5f};
    MakeSprite("Between", {0, 0, 0}, nullptr, 10);  // same order: created later, drawn later
    MakeSprite("Below", {0, 0, 0}, nullptr, 9);
    const DrawList& f = Frame();
    ASSERT_EQ(f.FindAll("body").size(), 1u) << "a part is drawn once, by the rig";
    // Green {0, 1, 0, 1} times the tint {1, 0.5, 1, 0.5}; the arm's white simply yields the tint.
    EXPECT_EQ(f.Find("body")->color, (Color{0, 0.5f, 0, 0.5f}));
    EXPECT_EQ(f.Find("arm")->color, (Color{1, 0.5f, 1, 0.5f}));
    EXPECT_LT(f.IndexOf("Below"), f.IndexOf("body"));
    EXPECT_LT(f.IndexOf("body"), f.IndexOf("arm"));
    // The arm's own offset of 1 does not lift it above "Between" at order 10, because the figure
    // is sorted as a whole at the rig's order.
    EXPECT_LT(f.IndexOf("arm"), f.IndexOf("Between"));
    EXPECT_EQ(rig->parts()[0]->color, Color::green()) << "parts keep their own colour";

    Bounds b = rig->bounds();
    // The body is 2 units high around the origin, so it reaches down to -1. The arm is 1 unit wide
    // around x = 1, so it ends at 1.5.
    EXPECT_NEAR(b.min().y, -1.f, 1e-5f);
    EXPECT_NEAR(b.max().x, 1.5f, 1e-5f);

    rig->SetEnabled(false);
    const DrawList& hidden = Frame();
    EXPECT_EQ(hidden.Find("body"), nullptr);
    EXPECT_EQ(hidden.Find("arm"), nullptr);
}

TEST_F(SkeletonRigTest, ClipsPoseBonesBetweenKeys) {
    MakeCamera();
    SkeletonRig* rig = MakeRig();
    ASSERT_TRUE(rig->Apply("Wave", 0.5f));
    Transform* arm = rig->FindBone("body/arm");
    ASSERT_NE(arm, nullptr);
    // Halfway between the two keys: y from 0 to 2 gives 1, 0 to 90 degrees gives 45, scale 1 to 2
    // gives 1.5.
    EXPECT_NEAR(arm->localPosition().y, 1.f, 1e-5f);
    EXPECT_NEAR(arm->localEulerAngles().z, 45.f, 1e-3f);
    EXPECT_NEAR(arm->localScale().x, 1.5f, 1e-5f);
    const DrawCommand* c = Frame().Find("arm");
    ASSERT_NE(c, nullptr);
    EXPECT_NEAR(c->bounds.center().y, 640 + 128, 0.5f) << "the part follows its bone";
    rig->Apply("Wave", 1.25f);  // looped
    // Time 1.25 wraps to 0.25, a quarter of the way to y = 2.
    EXPECT_NEAR(arm->localPosition().y, 0.5f, 1e-4f);
    EXPECT_FALSE(rig->Apply("Missing", 0.f));
}

}  // namespace
}  // namespace engine::testing
