/*
 * Checks EaseValue against hand-computed points, then checks the ends and the clamping of the
 * whole enumeration.
 */
#include "engine/tween/Ease.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(Ease, KnownPoints) {
    struct Case { Ease ease; float t; float expected; const char* name; };
    const Case cases[] = {
        {Ease::Linear, 0.25f, 0.25f, "Linear"},
        {Ease::InQuad, 0.5f, 0.25f, "InQuad"},
        {Ease::OutQuad, 0.5f, 0.75f, "OutQuad"},
        {Ease::OutQuad, 0.25f, 0.4375f, "OutQuad"},
        {Ease::InOutQuad, 0.25f, 0.125f, "InOutQuad"},
        {Ease::InOutQuad, 0.75f, 0.875f, "InOutQuad"},
        {Ease::InCubic, 0.5f, 0.125f, "InCubic"},
        {Ease::OutCubic, 0.5f, 0.875f, "OutCubic"},
        {Ease::InOutCubic, 0.25f, 0.0625f, "InOutCubic"},
        {Ease::InOutCubic, 0.75f, 0.9375f, "InOutCubic"},
        {Ease::OutBack, 0.5f, 1.0876975f, "OutBack"},  // past the end before settling
        {Ease::InOutSine, 0.5f, 0.5f, "InOutSine"},
        {Ease::OutBounce, 0.5f, 0.765625f, "OutBounce"},
    };
    for (const auto& c : cases) {
        // The tolerance covers rounding in pow, sin and cos; the name in the message tells which
        // row failed.
        EXPECT_NEAR(EaseValue(c.ease, c.t), c.expected, 1e-5f) << c.name << " at " << c.t;
    }
}

TEST(Ease, EveryCurveRunsFromZeroToOne) {
    // Relies on the enumerators being consecutive, with Linear first and InOutBounce last. A curve
    // added after InOutBounce is not visited until this bound moves.
    for (int e = static_cast<int>(Ease::Linear); e <= static_cast<int>(Ease::InOutBounce); ++e) {
        Ease ease = static_cast<Ease>(e);
        // Exact equality holds because EaseValue returns constants at the ends and does not
        // evaluate the curve there.
        EXPECT_EQ(EaseValue(ease, 0.f), 0.f) << "ease " << e;
        EXPECT_EQ(EaseValue(ease, 1.f), 1.f) << "ease " << e;
        EXPECT_EQ(EaseValue(ease, -2.f), 0.f) << "ease " << e << " clamps below";
        EXPECT_EQ(EaseValue(ease, 3.f), 1.f) << "ease " << e << " clamps above";
    }
}

}  // namespace
}  // namespace engine
