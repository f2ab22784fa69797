/*
 * Tests the 2D colliders, queries, trigger contacts and bodies through the public interface, on
 * objects spawned into the engine. The query tests call Physics2D straight after spawning, while
 * the trigger and body tests set the fixed step and then run the engine for a stretch of time.
 * Expected numbers follow from the default shapes, a 1 by 1 box and a circle of radius 0.5.
 */
#include <gtest/gtest.h>

#include "engine/core/TestSupport.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsTestSupport.h"
#include "engine/physics/Rigidbody.h"

namespace engine {
namespace {

using testing::Spawn;
using testing::TriggerLog;

class Physics2DTest : public testing::EngineTest {};

// Compares the x/y part only; the depth of a box has to be checked apart.
void ExpectBounds(const Bounds& b, Vector2 centre, Vector2 size, const char* what) {
    EXPECT_NEAR(b.center.x, centre.x, 1e-5f) << what;
    EXPECT_NEAR(b.center.y, centre.y, 1e-5f) << what;
    EXPECT_NEAR(b.size().x, size.x, 1e-5f) << what;
    EXPECT_NEAR(b.size().y, size.y, 1e-5f) << what;
}

TEST_F(Physics2DTest, BoundsAndPointsFollowTheTransform) {
    auto* box = Spawn<BoxCollider2D>("box", {2, 3, 0});
    box->offset = {0.5f, 0};
    box->transform()->SetLocalScale({2, 1, 1});
    // The offset is scaled with the shape: 0.5 * 2 moves the centre from x = 2 to 3, and the width
    // becomes 2, so the box spans x 2 to 4 and y 2.5 to 3.5.
    ExpectBounds(box->bounds(), {3, 3}, {2, 1}, "scaled box");
    EXPECT_TRUE(box->OverlapPoint({3.9f, 3.4f}));
    EXPECT_FALSE(box->OverlapPoint({1.9f, 3.f}));

    box->transform()->SetEulerAngles({0, 0, 90});
    // The quarter turn swings the scaled offset (1, 0) round to (0, 1), putting the centre at (2,
    // 4), and swaps width and height.
    ExpectBounds(box->bounds(), {2, 4}, {1, 2}, "turned box");
    EXPECT_TRUE(box->OverlapPoint({2.f, 4.9f}));
    EXPECT_FALSE(box->OverlapPoint({2.9f, 4.f}));

    auto* circle = Spawn<CircleCollider2D>("circle", {-1, 0, 5});
    circle->transform()->SetLocalScale({3, 1, 1});
    // The larger scale applies to the whole circle, so the radius is 0.5 * 3 = 1.5 in y as well as
    // in x.
    ExpectBounds(circle->bounds(), {-1, 0}, {3, 3}, "circle");
    EXPECT_FLOAT_EQ(circle->bounds().center.z, 5.f);
    EXPECT_TRUE(circle->OverlapPoint({-1, 1.4f}));
    // Inside the bounds but outside the circle: the point is about 1.56 from the centre, against a
    // radius of 1.5.
    EXPECT_FALSE(circle->OverlapPoint({0.1f, 1.1f}));
}

TEST_F(Physics2DTest, OverlapPointHonoursLayersAndActivity) {
    Spawn<BoxCollider2D>("back", {0, 0, 0}, 8);
    Spawn<CircleCollider2D>("front", {0, 0, 0}, 9);
    Spawn<BoxCollider2D>("off", {0, 0, 0}, 8)->gameObject()->SetActive(false);
    Spawn<BoxCollider2D>("disabled", {0, 0, 0}, 8)->SetEnabled(false);

    ASSERT_NE(Physics2D::OverlapPoint({0.2f, 0.2f}), nullptr);
    // Both shapes contain the point; "back" wins because it was spawned first.
    EXPECT_EQ(Physics2D::OverlapPoint({0.2f, 0.2f})->gameObject()->name, "back");
    EXPECT_EQ(Physics2D::OverlapPoint({0.2f, 0.2f}, 1 << 9)->gameObject()->name, "front");
    EXPECT_EQ(Physics2D::OverlapPoint({0.45f, 0.45f}, 1 << 9), nullptr);  // box corner, outside the circle
    // Four colliders sit here, but the inactive object and the disabled component do not count.
    EXPECT_EQ(Physics2D::OverlapPointAll({0.2f, 0.2f}).size(), 2u);
    EXPECT_EQ(Physics2D::OverlapPoint({3, 3}), nullptr);
}

TEST_F(Physics2DTest, RayHitsComeNearestFirst) {
    Spawn<BoxCollider2D>("far", {5, 0, 0});
    Spawn<CircleCollider2D>("farthest", {8, 0.3f, 0});
    Spawn<BoxCollider2D>("near", {2, 0, 0});
    Spawn<BoxCollider2D>("aside", {4, 3, 0});
    Spawn<BoxCollider2D>("masked", {3, 0, 0}, 9);

    auto hits = Physics2D::RaycastAll({0, 0}, {2, 0}, Physics2D::Infinity, ~(1 << 9));
    ASSERT_EQ(hits.size(), 3u);
    const char* names[] = {"near", "far", "farthest"};
    // The boxes are entered half a unit before their centres. The ray passes 0.3 below the
    // circle's centre, so the half chord is sqrt(0.25 - 0.09) = 0.4 and the entry is at 7.6.
    const float distances[] = {1.5f, 4.5f, 8.f - std::sqrt(0.25f - 0.09f)};
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(hits[i].collider->gameObject()->name, names[i]) << i;
        EXPECT_NEAR(hits[i].distance, distances[i], 1e-4f) << i;
    }
    EXPECT_EQ(hits[0].normal, Vector2(-1, 0));
    // A limit of 4 keeps "near" at 1.5 and drops "far" at 4.5.
    EXPECT_EQ(Physics2D::RaycastAll({0, 0}, {1, 0}, 4.f, ~(1 << 9)).size(), 1u);
    EXPECT_FALSE(Physics2D::Raycast({0, 0}, {-1, 0}));

    // Through a screen point: a camera ray along z crosses stacked sprites at their depths.
    Spawn<BoxCollider2D>("deep", {10, 10, 4});
    Spawn<CircleCollider2D>("shallow", {10, 10, -2});
    Spawn<BoxCollider2D>("missed", {12, 10, 0});
    // Starting at z = -10, the ray meets "shallow" after 8 units and "deep" after 14, the reverse
    // of their spawn order. "missed" begins at x = 11.5, beyond the ray's 10.2.
    auto through = Physics2D::GetRayIntersectionAll(Ray({10.2f, 10.1f, -10}, Vector3::forward()));
    ASSERT_EQ(through.size(), 2u);
    EXPECT_EQ(through[0].collider->gameObject()->name, "shallow");
    EXPECT_NEAR(through[0].distance, 8.f, 1e-5f);
    EXPECT_EQ(through[1].collider->gameObject()->name, "deep");
}

TEST_F(Physics2DTest, TriggerEnterArrivesOncePerContact) {
    auto* pad = Spawn<BoxCollider2D>("pad", {0, 0, 0});
    pad->isTrigger = true;
    auto* padLog = pad->gameObject()->AddComponent<TriggerLog>();
    auto* coin = Spawn<CircleCollider2D>("coin", {0, 3, 0});
    auto* coinLog = coin->gameObject()->AddComponent<TriggerLog>();
    auto* body = coin->gameObject()->AddComponent<Rigidbody2D>();
    body->gravityScale = 0.f;
    body->velocity = {0, -4};
    auto* other = Spawn<CircleCollider2D>("bystander", {9, 9, 0});  // never touches
    (void)other;

    Time::SetFixedDeltaTime(0.02f);
    Engine::RunFor(1.25, 0.02);  // from y 3 to about -2: inside the pad for a while
    // The shapes touch from y = 1 down to -1, about 25 steps at this speed, so a report on each
    // step would leave many entries instead of one.
    EXPECT_EQ(padLog->entered, std::vector<std::string>{"coin"});
    EXPECT_EQ(coinLog->entered, std::vector<std::string>{"pad"});

    body->velocity = {0, 4};
    Engine::RunFor(1.25, 0.02);  // back up through it
    // Leaving ends the contact, so coming back adds a second entry.
    EXPECT_EQ(padLog->entered.size(), 2u);

    // Two solid colliders never report a contact.
    pad->isTrigger = false;
    body->velocity = {0, -4};
    Engine::RunFor(1.25, 0.02);
    // The coin crosses the pad a third time, yet the count stays at 2.
    EXPECT_EQ(padLog->entered.size(), 2u);
}

TEST_F(Physics2DTest, BodyFallsWithItsGravityScale) {
    Time::SetFixedDeltaTime(0.02f);
    auto* body = Spawn<Rigidbody2D>("body", {0, 0, 7});
    body->gravityScale = 2.f;
    Physics2D::SetGravity({0, -10});
    auto* counter = body->gameObject()->AddComponent<testing::StepCounter>();
    Engine::RunFrames(30, 1.0 / 60.0);
    // Half a second holds about 25 fixed steps. The expected values use the counted number, so
    // rounding at the frame boundaries does not matter.
    int steps = counter->steps;
    ASSERT_GT(steps, 20);
    double dt = 0.02;
    EXPECT_NEAR(body->velocity.y, -20 * dt * steps, 1e-3);
    // Velocity is updated before position, so step k moves the body by k * 20 * dt^2 and the sum
    // gives steps * (steps + 1) / 2. With 25 steps that is a fall of 2.6.
    EXPECT_NEAR(body->transform()->position().y, -20 * dt * dt * steps * (steps + 1) / 2, 1e-3);
    EXPECT_FLOAT_EQ(body->transform()->position().z, 7.f);
}

}  // namespace
}  // namespace engine
