/*
 * Checks the transform math and the sibling order through real game objects: world values derived
 * from the parents, euler angles taken to a quaternion and back, and the layout of a rectangle
 * anchored in its parent.
 */
#include "engine/core/Transform.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/TestSupport.h"

namespace engine {
namespace {

using TransformTest = testing::EngineTest;

void ExpectNear(Vector3 a, Vector3 b, const char* what) {
    EXPECT_NEAR(a.x, b.x, 1e-4) << what;
    EXPECT_NEAR(a.y, b.y, 1e-4) << what;
    EXPECT_NEAR(a.z, b.z, 1e-4) << what;
}

TEST_F(TransformTest, WorldPositionFollowsParents) {
    GameObject* parent = GameObject::Create("p");
    parent->transform()->SetLocalPosition({10, 0, 0});
    parent->transform()->SetLocalScale({2, 2, 1});
    parent->transform()->SetLocalEulerAngles({0, 0, 90});
    GameObject* child = GameObject::Create("c", parent->transform());
    child->transform()->SetLocalPosition({1, 0, 0});
    // The child's (1, 0, 0) is scaled to (2, 0, 0), turned 90 degrees about z to (0, 2, 0), then
    // moved by the parent's (10, 0, 0).
    ExpectNear(child->transform()->position(), {10, 2, 0}, "scaled and rotated by the parent");
    ExpectNear(child->transform()->InverseTransformPoint(child->transform()->position()), {0, 0, 0}, "inverse");
    // The way back: (10, 4, 0) less the parent's position is (0, 4, 0), turned back it is (4, 0,
    // 0), and halved it is (2, 0, 0).
    child->transform()->SetPosition({10, 4, 0});
    ExpectNear(child->transform()->localPosition(), {2, 0, 0}, "world set goes through the parent");
    EXPECT_NEAR(child->transform()->eulerAngles().z, 90.f, 1e-3);

    child->transform()->SetParent(nullptr, true);
    ExpectNear(child->transform()->position(), {10, 4, 0}, "world position stays");
    // The child's own scale was one, so the parent's (2, 2, 1) has to move into its local scale.
    ExpectNear(child->transform()->localScale(), {2, 2, 1}, "world scale stays");
    EXPECT_EQ(parent->transform()->childCount(), 0);
}

TEST_F(TransformTest, SiblingOrder) {
    GameObject* p = GameObject::Create("p");
    GameObject* a = GameObject::Create("a", p->transform());
    GameObject* b = GameObject::Create("b", p->transform());
    b->transform()->SetAsFirstSibling();
    EXPECT_EQ(p->transform()->GetChild(0), b->transform());
    EXPECT_EQ(a->transform()->GetSiblingIndex(), 1);
}

TEST_F(TransformTest, EulerAnglesRoundTrip) {
    const Vector3 cases[] = {{0, 0, 30}, {10, 20, 30}, {0, 0, 359}, {45, 0, 0}};
    for (auto c : cases) {
        Vector3 back = Quaternion::Euler(c).eulerAngles();
        ExpectNear(back, c, "euler round trip");
    }
}

TEST_F(TransformTest, RectTransformAnchorsInParent) {
    GameObject* canvas = GameObject::Create("canvas", nullptr, TransformKind::Rect);
    auto* root = canvas->rectTransform();
    root->sizeDelta = {1080, 1920};
    GameObject* bar = GameObject::Create("bar", root, TransformKind::Rect);
    auto* rt = bar->rectTransform();
    rt->anchorMin = {0, 1};
    rt->anchorMax = {1, 1};   // stretched along the top edge
    rt->pivot = {0.5f, 1};
    rt->sizeDelta = {-40, 100};
    rt->anchoredPosition = {0, -10};
    // The anchors span the full 1080, and the size delta of -40 leaves 1040. Vertically both
    // anchors coincide, so the height is the size delta alone.
    EXPECT_FLOAT_EQ(rt->rect().width, 1040.f);
    EXPECT_FLOAT_EQ(rt->rect().height, 100.f);
    // A centred pivot puts the parent's top edge at 1920 / 2 = 960; 10 down gives 950.
    ExpectNear(rt->localPosition(), {0, 950, 0}, "top edge of a 1920-high parent, 10 down");
    root->sizeDelta = {1080, 2000};
    ExpectNear(rt->localPosition(), {0, 990, 0}, "follows the parent's size");
    rt->SetLocalPosition({5, 990, 0});
    EXPECT_FLOAT_EQ(rt->anchoredPosition.x, 5.f);
}

}  // namespace
}  // namespace engine
