/*
 * Each frame Update reads the stick's two axes and hands them to Step, which turns them into a
 * direction, adds the move to the target's position and clamps the result.
 */
#include "play/PlayerMoveController.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"
#include "engine/ui/Joystick.h"

namespace starcue {

engine::Vector2 PlayerMoveController::Direction(float h, float v) {
    if (h == 0.f && v == 0.f) return {};
    // Dividing by the larger part keeps the stick's angle: h 0.1 and v 0.05 give x = 1 and y =
    // 0.05 / 0.1 = 0.5. The zero check above keeps the divisor from being 0.
    if (std::fabs(h) >= std::fabs(v)) {
        const float x = h > 0.f ? 1.f : -1.f;
        return {x, x * v / h};
    }
    const float y = v > 0.f ? 1.f : -1.f;
    return {y * h / v, y};
}

void PlayerMoveController::Step(float h, float v) {
    if (!canMove || !target) return;
    const engine::Vector2 d = Direction(h, v);
    engine::Vector3 p = target->position();
    p.x += d.x * moveSpeed;
    p.y += d.y * moveSpeed;
    if (boundaryTransform1 && boundaryTransform2) {
        const engine::Vector3 low = boundaryTransform1->position();
        const engine::Vector3 high = boundaryTransform2->position();
        // Ordering the markers on each axis keeps std::clamp's bounds valid even if they are
        // swapped.
        p.x = std::clamp(p.x, std::min(low.x, high.x), std::max(low.x, high.x));
        p.y = std::clamp(p.y, std::min(low.y, high.y), std::max(low.y, high.y));
    }
    target->SetPosition(p);
}

void PlayerMoveController::Update() {
    if (!inputControl) return;
    Step(inputControl->Horizontal(), inputControl->Vertical());
}

void PlayerMoveController::Reflect(engine::Reflector& r) {
    engine::Component::Reflect(r);
    r.Field("inputControl", inputControl);
    r.Field("target", target);
    r.Field("moveSpeed", moveSpeed);
    r.Field("canMove", canMove);
    r.Field("boundaryTransform1", boundaryTransform1);
    r.Field("boundaryTransform2", boundaryTransform2);
}

}  // namespace starcue
