/*
 * Tests the 3D queries, trigger contacts and bodies on objects spawned into the engine. The two
 * query tests run tables of cases against one fixed scene, so moving a spawned object changes the
 * expected values of several rows. The trigger and body tests set the fixed step to 0.02 and
 * compare what happened after running the engine with values worked out from speed and step count.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/TestSupport.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsTestSupport.h"
#include "engine/physics/Rigidbody.h"

namespace engine {
namespace {

using testing::Spawn;
using testing::TriggerLog;

// Sorting makes the comparison independent of registration order, so the expected lists in the
// cases must be alphabetical.
std::vector<std::string> Names(const std::vector<Collider*>& colliders) {
    std::vector<std::string> out;
    for (auto* c : colliders) out.push_back(c->gameObject()->name);
    std::sort(out.begin(), out.end());
    return out;
}

class PhysicsTest : public testing::EngineTest {};

TEST_F(PhysicsTest, OverlapSphereSeesOnlyTheMaskedLayers) {
    Spawn<SphereCollider>("ball", {0, 0, 0}, 8);
    Spawn<BoxCollider>("crate", {1.4f, 0, 0}, 8);  // face at x = 0.9
    Spawn<SphereCollider>("far", {0, 0, 3}, 9);
    auto* hidden = Spawn<SphereCollider>("hidden", {0.2f, 0, 0}, 8);
    hidden->gameObject()->SetActive(false);
    auto* plank = Spawn<BoxCollider>("plank", {3, 0, 0}, 10);
    // After the turn the plank spans y -2 to 2 but only x 2.9 to 3.1.
    plank->size = {4, 0.2f, 0.2f};
    plank->transform()->SetEulerAngles({0, 0, 90});  // now 4 units tall

    struct Case { Vector3 centre; float radius; int mask; std::vector<std::string> expected; };
    // Radius 1 reaches the crate's face at 0.9 and radius 0.85 does not. The last two rows check
    // the plank's rotation: unturned, it would miss the sphere at (3, 1.5) and touch the one at
    // (4.5, 0). "hidden" overlaps the ball but must not turn up in any row.
    const Case cases[] = {
        {{0, 0, 0}, 1.f, 1 << 8, {"ball", "crate"}},
        {{0, 0, 0}, 0.85f, 1 << 8, {"ball"}},
        {{0, 0, 0}, 1.f, 1 << 9, {}},
        {{0, 0, 0}, 3.f, Physics::AllLayers, {"ball", "crate", "far", "plank"}},
        {{3, 1.5f, 0}, 0.1f, 1 << 10, {"plank"}},
        {{4.5f, 0, 0}, 0.1f, 1 << 10, {}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Names(Physics::OverlapSphere(c.centre, c.radius, c.mask)), c.expected)
            << "sphere at (" << c.centre.x << ", " << c.centre.y << ") radius " << c.radius << " mask " << c.mask;
    }
}

TEST_F(PhysicsTest, RaycastReturnsTheNearestHitOnTheMask) {
    Spawn<SphereCollider>("ignored", {0, 0, -5}, 2);  // the "Ignore Raycast" layer
    Spawn<SphereCollider>("ball", {0, 0, 0}, 8);
    Spawn<BoxCollider>("wall", {0, 0, 5}, 9)->size = {10, 10, 1};

    struct Case { Vector3 origin; float maxDistance; int mask; const char* expected; float distance; };
    // Distances run from the origin to the near surface: from z = -10 the ball starts at -0.5,
    // giving 9.5, and the wall at 4.5, giving 14.5. A limit of 9 stops short of the ball, and a
    // ray at x = 3 passes beside it to the wall.
    const Case cases[] = {
        {{0, 0, -10}, 100.f, Physics::DefaultRaycastLayers, "ball", 9.5f},
        {{0, 0, -10}, 100.f, Physics::AllLayers, "ignored", 4.5f},
        {{0, 0, -10}, 100.f, 1 << 9, "wall", 14.5f},
        {{0, 0, -10}, 9.f, Physics::DefaultRaycastLayers, nullptr, 0.f},
        {{0, 0, 0}, 100.f, Physics::DefaultRaycastLayers, "ball", 0.f},  // starts inside
        {{3, 0, -10}, 100.f, Physics::DefaultRaycastLayers, "wall", 14.5f},
    };
    for (const auto& c : cases) {
        RaycastHit hit;
        bool found = Physics::Raycast(Ray(c.origin, Vector3::forward()), hit, c.maxDistance, c.mask);
        SCOPED_TRACE(c.expected ? c.expected : "no hit");
        ASSERT_EQ(found, c.expected != nullptr);
        if (!found) continue;
        EXPECT_EQ(hit.collider->gameObject()->name, c.expected);
        EXPECT_NEAR(hit.distance, c.distance, 1e-4f);
        // Holds because the rays run along +z at unit length, so distance adds directly to the
        // origin's z.
        EXPECT_NEAR(hit.point.z, c.origin.z + c.distance, 1e-4f);
    }
    auto all = Physics::RaycastAll(Ray({0, 0, -10}, Vector3::forward()), 100.f, Physics::AllLayers);
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[0].collider->gameObject()->name, "ignored");
    EXPECT_EQ(all[2].collider->gameObject()->name, "wall");
    // The normal points back against the ray, out of the face it enters.
    EXPECT_NEAR(all[2].normal.z, -1.f, 1e-5f);
}

TEST_F(PhysicsTest, TriggerEnterArrivesOncePerContact) {
    auto* zone = Spawn<SphereCollider>("zone", {0, 0, 0});
    zone->isTrigger = true;
    auto* zoneLog = zone->gameObject()->AddComponent<TriggerLog>();
    auto* ball = Spawn<SphereCollider>("ball", {-3, 0, 0});
    auto* ballLog = ball->gameObject()->AddComponent<TriggerLog>();
    auto* body = ball->gameObject()->AddComponent<Rigidbody>();
    body->useGravity = false;
    body->velocity = {5, 0, 0};

    Time::SetFixedDeltaTime(0.02f);
    // At 5 units per second the ball goes from x = -3 to about -0.5, so it is still inside the
    // zone when the logs are read.
    Engine::RunFor(0.5, 0.02);  // in contact from x = -1 for a while
    EXPECT_EQ(zoneLog->entered, std::vector<std::string>{"ball"});
    EXPECT_EQ(ballLog->entered, std::vector<std::string>{"zone"});

    Engine::RunFor(0.5, 0.02);  // out again at x > 1
    body->velocity = {-5, 0, 0};
    // The ball turns round at about x = 2, clear of the zone, and 0.6 s carries it some 3 units
    // back, which enters the zone once more.
    Engine::RunFor(0.6, 0.02);  // back through
    EXPECT_EQ(zoneLog->entered.size(), 2u);

    // A collider that is switched off and on while overlapping counts as a new contact.
    body->velocity = {};
    ball->transform()->SetPosition({0, 0, 0});
    Engine::RunFrames(2, 0.02);
    // Read only after the ball has rested at the centre for two frames, since the move there may
    // itself begin a contact.
    size_t before = zoneLog->entered.size();
    ball->SetEnabled(false);
    // The engine has to run while the collider is off; switching it off and on between frames
    // would not test the same thing.
    Engine::RunFrames(2, 0.02);
    ball->SetEnabled(true);
    Engine::RunFrames(2, 0.02);
    EXPECT_EQ(zoneLog->entered.size(), before + 1);
}

TEST_F(PhysicsTest, BodyFallsUnderGravityAtFixedSteps) {
    Time::SetFixedDeltaTime(0.02f);
    auto* ball = GameObject::Create("ball");
    ball->transform()->SetPosition({1, 10, 2});
    auto* body = ball->AddComponent<Rigidbody>();
    auto* held = GameObject::Create("held")->AddComponent<Rigidbody>();
    // Has a velocity but must stay where it is for as long as it is kinematic.
    held->isKinematic = true;
    held->velocity = {3, 0, 0};
    auto* counter = ball->AddComponent<testing::StepCounter>();

    Engine::RunFrames(60, 1.0 / 60.0);
    int n = counter->steps;
    // One second holds about 50 steps. The lower bound keeps the formulas below from passing
    // trivially with no steps taken.
    ASSERT_GT(n, 40);
    // Semi-implicit Euler: v_n = g n dt, y_n = y0 + g dt^2 n (n + 1) / 2.
    const double g = -9.81, dt = 0.02;
    EXPECT_NEAR(body->velocity.y, g * n * dt, 1e-3);
    // With n = 50 the fall is 9.81 * 0.0004 * 1275, about 5, leaving the ball near y = 5.
    EXPECT_NEAR(ball->transform()->position().y, 10 + g * dt * dt * n * (n + 1) / 2, 1e-3);
    EXPECT_FLOAT_EQ(ball->transform()->position().x, 1.f);
    EXPECT_EQ(held->transform()->position(), Vector3::zero());

    // Released: a kinematic body set free flies on with its velocity.
    held->isKinematic = false;
    held->useGravity = false;
    // Only steps after the release may move the body, so they are counted from here: 25 steps at 3
    // units per second make 1.5 units.
    int start = counter->steps;
    Engine::RunFrames(30, 1.0 / 60.0);
    EXPECT_NEAR(held->transform()->position().x, 3 * dt * (counter->steps - start), 1e-4);
}

}  // namespace
}  // namespace engine
