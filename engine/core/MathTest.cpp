/*
 * Checks the smoothing functions by simulating them frame by frame, and the random sphere points
 * by their statistics. The simulations feed each position and velocity into the next call, as
 * SmoothDamp requires, and most of them assert along the way or on where the motion ends. The
 * random test draws thousands of points from a fixed seed and compares averages with the values
 * for a uniformly filled ball.
 */
#include "engine/core/Math.h"

#include <gtest/gtest.h>

#include "engine/core/Random.h"

namespace engine {
namespace {

constexpr float kFrame = 1.f / 60.f;

TEST(SmoothDamp, SettlesOnTheTargetWithoutOvershootAndWithinTheSpeedLimit) {
    struct Case { float from, to, smoothTime, maxSpeed; };
    const Case cases[] = {
        {0.f, 10.f, 0.3f, Mathf::Infinity},
        {5.f, -3.f, 0.1f, Mathf::Infinity},
        {0.f, 10.f, 0.3f, 4.f},  // the limit keeps it slow: 10 units at 4 a second
        {2.f, 2.f, 0.5f, Mathf::Infinity},
        {0.f, 1.f, 0.f, Mathf::Infinity},  // no smoothing time: arrives at once, no division by zero
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.from << " -> " << c.to << " in " << c.smoothTime << " s, max " << c.maxSpeed);
        float at = c.from, velocity = 0.f;
        // Multiplying by the direction lets one pair of assertions serve rising and falling cases:
        // 5 to -3 gives -1. For 2 to 2, Sign(0) gives 1, so the factor never becomes zero.
        const float direction = Mathf::Sign(c.to - c.from);
        // 600 frames are 10 seconds; the slowest case needs at least 10 / 4 = 2.5.
        for (int frame = 0; frame < 600; ++frame) {
            float next = Mathf::SmoothDamp(at, c.to, velocity, c.smoothTime, c.maxSpeed, kFrame);
            ASSERT_TRUE(std::isfinite(next) && std::isfinite(velocity)) << "frame " << frame;
            ASSERT_GE((next - at) * direction, -1e-6f) << "never turns back, frame " << frame;
            ASSERT_LE((next - c.to) * direction, 1e-6f) << "never passes the target, frame " << frame;
            // At 4 units a second a frame may cover 0.0667 units, plus slack for rounding. An
            // infinite limit makes this bound infinite too.
            ASSERT_LE(std::fabs(next - at), c.maxSpeed * kFrame * 1.001f + 1e-6f) << "frame " << frame;
            at = next;
        }
        EXPECT_NEAR(at, c.to, 1e-3f);
    }
}

TEST(SmoothDamp, FollowsACriticallyDampedSpring) {
    // From rest, a critically damped spring with omega = 2 / smoothTime has covered
    // 1 - (1 + omega t) e^(-omega t) of the way at time t: 59.4 % after one smoothing time.
    float at = 0.f, velocity = 0.f;
    // 30 frames of 1/60 s make 0.5 s, exactly one smoothing time, so omega t is 2 and the expected
    // position is about 5.94.
    for (int frame = 0; frame < 30; ++frame) at = Mathf::SmoothDamp(at, 10.f, velocity, 0.5f, Mathf::Infinity, kFrame);
    EXPECT_NEAR(at, 10.f * (1.f - 3.f * std::exp(-2.f)), 0.05f);
    EXPECT_GT(velocity, 0.f);
}

TEST(SmoothDamp, NoTimeChangesNothing) {
    float velocity = 3.f;
    // Exact equality is right here, because the function returns its input untouched instead of
    // computing a new value.
    EXPECT_EQ(Mathf::SmoothDamp(1.f, 5.f, velocity, 0.2f, Mathf::Infinity, 0.f), 1.f);
    EXPECT_EQ(velocity, 3.f);
    Vector3 v3{1, 2, 3};
    EXPECT_EQ(Vector3::SmoothDamp({0, 0, 0}, {1, 1, 1}, v3, 0.2f, Mathf::Infinity, 0.f), Vector3(0, 0, 0));
    EXPECT_EQ(v3, Vector3(1, 2, 3));
}

TEST(SmoothDamp, VectorsFollowAStraightLineAndLimitTheirLength) {
    const Vector3 goal{3, 4, 0};  // 5 units away
    Vector3 at{}, velocity{};
    for (int frame = 0; frame < 600; ++frame) {
        Vector3 next = Vector3::SmoothDamp(at, goal, velocity, 0.2f, 6.f, kFrame);
        ASSERT_LE(Vector3::Distance(next, at), 6.f * kFrame * 1.001f) << "frame " << frame;
        // On the line to (3, 4), x / 3 equals y / 4; multiplying across avoids dividing near the
        // origin.
        ASSERT_NEAR(next.x * 4.f, next.y * 3.f, 1e-4f) << "stays on the line to the goal, frame " << frame;
        at = next;
    }
    EXPECT_NEAR(Vector3::Distance(at, goal), 0.f, 1e-3f);

    Vector2 at2{10, 0}, velocity2{};
    // Goes through the Vector2 overload, so this also covers copying the velocity to Vector3 and
    // back.
    for (int frame = 0; frame < 300; ++frame) at2 = Vector2::SmoothDamp(at2, {0, -2}, velocity2, 0.3f, Mathf::Infinity, kFrame);
    EXPECT_NEAR(at2.x, 0.f, 1e-3f);
    EXPECT_NEAR(at2.y, -2.f, 1e-3f);
}

TEST(RandomTest, PointsInsideTheUnitSphereFillItAndRepeatWithTheSeed) {
    // A fixed seed makes the statistics below the same on every run.
    Random::Seed(42);
    Vector3 first = Random::insideUnitSphere();
    double radiusSum = 0;
    Vector3 sum{};
    int outerShell = 0;
    constexpr int kPoints = 4000;
    for (int i = 0; i < kPoints; ++i) {
        Vector3 p = Random::insideUnitSphere();
        ASSERT_LE(p.magnitude(), 1.f + 1e-6f);
        radiusSum += p.magnitude();
        sum += p;
        if (p.magnitude() > 0.9f) ++outerShell;
    }
    // In a uniformly filled ball the mean distance from the centre is 3/4 of the radius; points on
    // the surface would average 1.
    EXPECT_NEAR(radiusSum / kPoints, 0.75, 0.02) << "uniform in the ball, not on its surface or at its centre";
    // Directions should cancel out, which a bias to one side would prevent.
    EXPECT_NEAR(sum.magnitude() / kPoints, 0.f, 0.05f);
    // A ball of radius 0.9 holds 0.9 cubed = 0.729 of the volume, so about 1084 of the 4000 points
    // should lie beyond it.
    EXPECT_NEAR(outerShell / double(kPoints), 1 - 0.729, 0.03) << "the shell beyond 0.9 holds 27 % of the volume";
    Random::Seed(42);
    EXPECT_EQ(Random::insideUnitSphere(), first);
}

}  // namespace
}  // namespace engine
