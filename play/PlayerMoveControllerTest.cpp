/*
 * Runs a table of single steps through one mover, target and pair of corner markers, comparing the
 * resulting position with the expected one. Step is called directly with stick values, so no
 * joystick is needed.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "foundation/FoundationTestSupport.h"
#include "play/PlayerMoveController.h"

namespace starcue {
namespace {

class PlayerMoveControllerTest : public testing::FoundationTest {};

// The stick sets a direction whose larger part is 1; five units a frame at any deflection, kept
// inside the corners (-20, -20) and (20, 20).
TEST_F(PlayerMoveControllerTest, OneFrameMovesAFullStepTowardsTheStickInsideTheCorners) {
    struct Case {
        float h, v;
        engine::Vector3 from, to;
        // Defaults to true so that only the case for a blocked mover has to name it.
        bool canMove = true;
    };
    // The first case gives direction (1, 0.5), which the default moveSpeed of 5 turns into (5,
    // 2.5). Every z starts and ends at 1, showing that a step leaves depth alone.
    const Case cases[] = {
        {0.1f, 0.05f, {0, 0, 1}, {5, 2.5f, 1}},
        {0.f, -0.3f, {0, 0, 1}, {0, -5, 1}},
        {-1.f, 1.f, {0, 0, 1}, {-5, 5, 1}},
        {0.f, 0.f, {3, 4, 1}, {3, 4, 1}},
        {1.f, 0.f, {18, 0, 1}, {20, 0, 1}},
        {0.f, 0.f, {30, -25, 1}, {20, -20, 1}},  // outside: back on the edge without input
        {1.f, 1.f, {0, 0, 1}, {0, 0, 1}, false},
    };
    auto* mover = engine::GameObject::Create("mover")->AddComponent<PlayerMoveController>();
    mover->target = engine::GameObject::Create("target")->transform();
    mover->boundaryTransform1 = engine::GameObject::Create("low")->transform();
    mover->boundaryTransform2 = engine::GameObject::Create("high")->transform();
    mover->boundaryTransform1->SetPosition({-20, -20, 0});
    mover->boundaryTransform2->SetPosition({20, 20, 0});
    for (const Case& c : cases) {
        mover->canMove = c.canMove;
        // The target is shared, so each case sets its own start and does not depend on where the
        // last one ended.
        mover->target->SetPosition(c.from);
        mover->Step(c.h, c.v);
        const engine::Vector3 at = mover->target->position();
        EXPECT_FLOAT_EQ(at.x, c.to.x) << c.h << "," << c.v;
        EXPECT_FLOAT_EQ(at.y, c.to.y) << c.h << "," << c.v;
        EXPECT_FLOAT_EQ(at.z, c.to.z);
    }
}

}  // namespace
}  // namespace starcue
