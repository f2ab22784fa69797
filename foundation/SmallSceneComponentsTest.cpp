/*
 * Exercises small, independent scene components and the collection helpers, with frame counts and
 * positions whose results can be worked out by hand. Where timing matters, RunFrames gets an
 * explicit frame length. Components that need their settings on waking are added to an inactive
 * object, configured and then activated. Detectors are observed through counting LogicTriggers put
 * in their trigger lists, and random behaviour is checked by its bounds, by repeated draws or with
 * a fixed seed.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <set>

#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/RenderTestSupport.h"
#include "engine/video/VideoPlayer.h"
#include "foundation/AutoSetMainCamera.h"
#include "foundation/ChangeMaterialColor.h"
#include "foundation/CollectionExtensions.h"
#include "foundation/ColliderDetector.h"
#include "foundation/LogicTrigger.h"
#include "foundation/MovingLoop.h"
#include "foundation/RotationLoop.h"
#include "foundation/UIColliderDetector.h"
#include "foundation/WorldObjectPositionController.h"

namespace starcue {
namespace {

class SmallSceneComponentsTest : public engine::testing::EngineTest {
protected:
    // A logic trigger on `object` that counts its firings in `count`.
    static engine::Ref<DoTrigger> Counter(engine::GameObject* object, int& count) {
        // The listener refers to `count`, so the caller's variable has to outlive the firings.
        auto* t = object->AddComponent<LogicTrigger>();
        t->OnTrigger.AddListener([&count] { ++count; });
        return engine::Ref<DoTrigger>(t);
    }
};

TEST_F(SmallSceneComponentsTest, ColliderDetectorFiresOnlyForListedPartners) {
    auto* a = engine::GameObject::Create("a")->AddComponent<ColliderDetector>();
    auto* b = engine::GameObject::Create("b")->AddComponent<ColliderDetector>();
    auto* stranger = engine::GameObject::Create("plain")->AddComponent<engine::BoxCollider2D>();
    int aFired = 0, bFired = 0;
    a->myID = "A";
    a->otherIDs = {"B"};
    a->triggers = {Counter(a->gameObject(), aFired)};
    b->myID = "B";
    // `a` lists B but `b` does not list A. A meeting fires on the side that lists the other's
    // myID, so one contact gives aFired 1 and bFired 0.
    b->otherIDs = {"C"};
    b->triggers = {Counter(b->gameObject(), bFired)};

    // The engine hands each side the other's collider.
    a->OnTriggerEnter(b);
    b->OnTriggerEnter(a);
    a->OnTriggerEnter(stranger);  // no detector on it
    a->OnTriggerEnter(nullptr);
    EXPECT_EQ(aFired, 1);
    EXPECT_EQ(bFired, 0);
}

class UIColliderTest : public SmallSceneComponentsTest {
protected:
    // `at` is the centre of the box and `size` its full width and height: {0, 0} with {1, 1}
    // covers -0.5 to 0.5 on both axes.
    UIColliderDetector* Make(const char* name, const char* id, engine::Vector2 at, engine::Vector2 size) {
        auto* go = engine::GameObject::Create(name);
        go->transform()->SetPosition(engine::Vector3(at.x, at.y, 0.f));
        auto* box = go->AddComponent<engine::BoxCollider2D>();
        box->size = size;
        auto* d = go->AddComponent<UIColliderDetector>();
        d->boxCollider.Reset(box);
        d->myID = id;
        return d;
    }
    // A frame as long as the fixed time step, so one call moves the fixed-rate update on by one
    // step.
    static void Step() { engine::Engine::RunFrames(1, engine::Time::fixedDeltaTime()); }
};

TEST_F(UIColliderTest, FiresOncePerOverlapAndAgainAfterSeparating) {
    int fired = 0;
    auto* hand = Make("hand", "hand", {0, 0}, {1, 1});
    // Covers x from 0 to 1 and overlaps the hand from 0 to 0.5. Moved to x = 5 it starts at 4.5
    // and is clear of the hand; the later move brings it back, which counts as a new overlap.
    auto* target = Make("target", "target", {0.5f, 0}, {1, 1});
    hand->otherIDs = {"target"};
    hand->triggers = {Counter(hand->gameObject(), fired)};
    for (int i = 0; i < 5; ++i) Step();
    EXPECT_EQ(fired, 1);
    target->transform()->SetPosition({5, 0, 0});
    Step();
    target->transform()->SetPosition({0.5f, 0.5f, 0});
    Step();
    Step();
    EXPECT_EQ(fired, 2);
}

TEST_F(UIColliderTest, DisabledDetectorsAndUnlistedPartnersDoNotFire) {
    int fired = 0;
    auto* hand = Make("hand", "hand", {0, 0}, {1, 1});
    auto* other = Make("other", "other", {0, 0}, {1, 1});
    hand->otherIDs = {"target"};
    hand->triggers = {Counter(hand->gameObject(), fired)};
    Step();
    EXPECT_EQ(fired, 0);
    // The ID now matches, so the inactive object is the reason that nothing fires; the manager's
    // list has dropped it and holds just the hand. Once active again it counts as a new overlap.
    other->myID = "target";
    other->gameObject()->SetActive(false);
    Step();
    EXPECT_EQ(fired, 0);
    EXPECT_EQ(UIColliderDetectorManager::Instance()->detectors.size(), 1u);
    other->gameObject()->SetActive(true);
    Step();
    EXPECT_EQ(fired, 1);
}

TEST_F(UIColliderTest, RectanglesTouchingAtAnEdgeDoNotOverlap) {
    auto* a = Make("a", "a", {0, 0}, {1, 1});
    auto* b = Make("b", "b", {1, 0}, {1, 1});      // shares the edge x = 0.5
    // Its left edge is 0.99 - 0.5 = 0.49, which is 0.01 inside `a`; `b` starts at exactly 0.5, and
    // `d` at y = 0.5, where `a` ends.
    auto* c = Make("c", "c", {0.99f, 0}, {1, 1});  // a sliver inside
    auto* d = Make("d", "d", {0, 1}, {1, 1});      // shares the top edge
    EXPECT_FALSE(UIColliderDetectorManager::Overlaps(*a, *b));
    EXPECT_TRUE(UIColliderDetectorManager::Overlaps(*a, *c));
    EXPECT_TRUE(UIColliderDetectorManager::Overlaps(*c, *a));
    EXPECT_FALSE(UIColliderDetectorManager::Overlaps(*a, *d));
}

TEST_F(SmallSceneComponentsTest, MovingLoopStaysWithinRangeOnXOnly) {
    auto* go = engine::GameObject::Create("deco");
    go->transform()->SetPosition({0, 4, 7});
    auto* loop = go->AddComponent<MovingLoop>();
    EXPECT_EQ(loop->range, 3.f);
    // Both start outside the range on the wrong side, so the first position replaces them.
    float lo = 100, hi = -100;
    // 600 frames of 1/30 s make 20 s, enough to come near both ends whichever direction the enable
    // drew.
    for (int i = 0; i < 600; ++i) {
        engine::Engine::RunFrames(1, 1.0 / 30.0);
        const engine::Vector3 p = go->transform()->position();
        lo = std::min(lo, p.x);
        hi = std::max(hi, p.x);
        ASSERT_EQ(p.y, 4.f);
        ASSERT_EQ(p.z, 7.f);
    }
    EXPECT_GE(lo, -3.f);
    EXPECT_LE(hi, 3.f);
    EXPECT_LT(lo, -2.5f);  // it really swings
    EXPECT_GT(hi, 2.5f);
    EXPECT_EQ(std::abs(loop->speed), 2.f);  // the enable draws a direction, not a magnitude
}

TEST_F(SmallSceneComponentsTest, MovingLopUIMovesTheAnchoredXOnly) {
    auto* go = engine::GameObject::Create("ui", nullptr, engine::TransformKind::Rect);
    auto* rect = go->GetComponent<engine::RectTransform>();
    // x = 10 lies outside the range, yet it must be within 3 from the first frame on: the
    // component sets x itself and does not add to the starting value.
    rect->anchoredPosition = {10, 20};
    go->AddComponent<MovingLopUI>();
    for (int i = 0; i < 100; ++i) {
        engine::Engine::RunFrames(1, 1.0 / 30.0);
        ASSERT_LE(std::abs(rect->anchoredPosition.x), 3.f);
        ASSERT_EQ(rect->anchoredPosition.y, 20.f);
    }
}

TEST_F(SmallSceneComponentsTest, RotationLoopTurnsAFullCircleEachLoop) {
    auto* go = engine::GameObject::Create("spinner");
    auto* spin = go->AddComponent<RotationLoop>();
    spin->timePerLoop = 2.f;
    // 2 s per loop is 180 degrees a second, or 3 degrees a frame, so the tolerance of 2 is less
    // than one frame's turn.
    engine::Engine::RunFrames(31, 1.0 / 60.0);  // start, then 0.5 s: a quarter turn
    EXPECT_NEAR(go->transform()->localEulerAngles().z, 90.f, 2.f);
    // 120 frames are 2 s, one more full circle, which ends at 90 again. A spinner that stopped
    // after its first loop would stand at 0.
    engine::Engine::RunFrames(120, 1.0 / 60.0);  // still turning after a whole loop
    EXPECT_NEAR(go->transform()->localEulerAngles().z, 90.f, 2.f);
}

class PositionControllerTest : public engine::testing::RenderTest {
protected:
    engine::GameObject* Place(ScreenAnchor anchor, engine::Vector3 offset) {
        auto* go = engine::GameObject::Create("pinned");
        go->SetActive(false);  // fields set before it wakes, as a scene load does
        go->transform()->SetPosition({1, 2, 3});
        auto* c = go->AddComponent<WorldObjectPositionController>();
        c->anchor = anchor;
        c->SetOffsetPosition(offset.x, offset.y, offset.z);
        go->SetActive(true);
        return go;
    }
};

TEST_F(PositionControllerTest, PinsToScreenEdgesThroughTheMainCamera) {
    engine::testing::MakeCamera();  // 720 x 1280 at 128 px per unit: corners at (+-2.8125, +-5)
    struct Case {
        ScreenAnchor anchor;
        engine::Vector3 offset;
        engine::Vector3 expected;
    };
    // The offset is subtracted on an axis that is pinned to an edge and ignored on one that is
    // not. TOP_LEFT with {0.5, 1} gives x = -2.8125 - 0.5 = -3.3125 and y = 5 - 1 = 4; TOP_CENTER
    // keeps the object's own x = 1, and z stays 3 throughout.
    const Case cases[] = {
        {ScreenAnchor::MIDDLE_CENTER, {9, 9, 9}, {1, 2, 3}},
        {ScreenAnchor::TOP_RIGHT, {0, 0, 0}, {2.8125f, 5, 3}},
        {ScreenAnchor::TOP_LEFT, {0.5f, 1, 0}, {-3.3125f, 4, 3}},
        {ScreenAnchor::TOP_CENTER, {0.5f, 1, 0}, {1, 4, 3}},
        {ScreenAnchor::MIDDLE_LEFT, {-0.5f, 1, 0}, {-2.3125f, 2, 3}},
        {ScreenAnchor::MIDDLE_RIGHT, {0.5f, 1, 0}, {2.3125f, 2, 3}},
        {ScreenAnchor::BOTTOM_LEFT, {0, 0, 0}, {-2.8125f, -5, 3}},
        {ScreenAnchor::BOTTOM_CENTER, {0, 1, 0}, {1, -6, 3}},
        {ScreenAnchor::BOTTOM_RIGHT, {1, 1, 0}, {1.8125f, -6, 3}},
    };
    for (const Case& c : cases) {
        // Adds the anchor's number to a failure message, since the checks are shared by the whole
        // table.
        SCOPED_TRACE(static_cast<int>(c.anchor));
        const engine::Vector3 p = Place(c.anchor, c.offset)->transform()->position();
        EXPECT_NEAR(p.x, c.expected.x, 1e-3f);
        EXPECT_NEAR(p.y, c.expected.y, 1e-3f);
        EXPECT_NEAR(p.z, c.expected.z, 1e-3f);
    }
}

TEST_F(PositionControllerTest, WithoutMainCameraLogsAndStays) {
    engine::LogCapture log;
    EXPECT_EQ(Place(ScreenAnchor::TOP_RIGHT, {})->transform()->position(), engine::Vector3(1, 2, 3));
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
}

TEST_F(SmallSceneComponentsTest, ChangeMaterialColorDrawsEveryListedColour) {
    const std::vector<engine::Color> colors = {{1, 0, 0, 1}, {0, 1, 0, 1}, {0, 0, 1, 1}};
    auto material = std::make_shared<engine::Material>();
    auto* changer = engine::GameObject::Create("tint")->AddComponent<ChangeMaterialColor>();
    changer->colors = colors;
    changer->ChangeColor();  // no material yet: nothing to change
    changer->targetMaterial = material;
    std::set<size_t> drawn;
    // With even draws, a given one of the three colours stays away for 60 rounds with probability
    // (2/3)^60, about 3 in 10^11.
    for (int i = 0; i < 60; ++i) {
        changer->ChangeColor();
        const auto at = std::find(colors.begin(), colors.end(), material->color);
        ASSERT_NE(at, colors.end());
        drawn.insert(static_cast<size_t>(at - colors.begin()));
    }
    EXPECT_EQ(drawn.size(), colors.size());

    const engine::Color kept = material->color;
    changer->colors.clear();
    changer->ChangeColor();
    EXPECT_EQ(material->color, kept);
}

TEST_F(SmallSceneComponentsTest, AutoSetMainCameraPointsTheVideoAtTheMainCamera) {
    engine::Camera* main = engine::testing::MakeCamera();
    auto* screen = engine::GameObject::Create("video");
    screen->SetActive(false);  // fields set before it wakes, as a scene load does
    auto* video = screen->AddComponent<engine::VideoPlayer>();
    // Keeps the waking object from starting playback; the test needs just the camera assignment.
    video->playOnAwake = false;
    screen->AddComponent<AutoSetMainCamera>()->videoPlayer = video;
    screen->SetActive(true);
    EXPECT_EQ(video->targetCamera.get(), main);

    engine::GameObject::Create("no video")->AddComponent<AutoSetMainCamera>();  // nothing to point
}

TEST_F(SmallSceneComponentsTest, ShuffleAndTakeRandomKeepEveryEntry) {
    std::vector<int> values(20);
    std::iota(values.begin(), values.end(), 0);
    std::mt19937_64 mine(7);
    std::vector<int> shuffled = values;
    CollectionExtensions::Shuffle(shuffled, &mine);
    // The seed is fixed, so the order is the same on each run and this check does not depend on
    // chance.
    EXPECT_NE(shuffled, values);
    EXPECT_TRUE(std::is_permutation(shuffled.begin(), shuffled.end(), values.begin()));

    // The same seed gives the same order, with the caller's source or the shared one.
    std::mt19937_64 again(7);
    std::vector<int> twice = values;
    CollectionExtensions::Shuffle(twice, &again);
    EXPECT_EQ(twice, shuffled);

    // A request above the size gives the 20 entries once each, and one below zero gives none.
    const std::vector<int> all = CollectionExtensions::TakeRandom(values, 50);
    EXPECT_EQ(all.size(), values.size());
    EXPECT_TRUE(std::is_permutation(all.begin(), all.end(), values.begin()));
    const std::vector<int> three = CollectionExtensions::TakeRandom(values, 3);
    // The values are distinct, so a set of three shows that no entry was taken twice.
    EXPECT_EQ(std::set<int>(three.begin(), three.end()).size(), 3u);
    EXPECT_TRUE(CollectionExtensions::TakeRandom(values, -1).empty());
    std::vector<int> none;
    CollectionExtensions::Shuffle(none);
    EXPECT_TRUE(CollectionExtensions::TakeRandom(none, 2).empty());
}

}  // namespace
}  // namespace starcue
