#pragma once
// Moves an object with an on-screen joystick inside the rectangle of two corner markers. The
// stick's deflection sets only the direction: it is scaled until its larger part is 1, so a
// small push moves as fast as a full one, `moveSpeed` units a frame (not scaled by frame time).
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {
class Joystick;
class Transform;
}  // namespace engine

namespace starcue {

class PlayerMoveController : public engine::Component {
    ENGINE_COMPONENT(PlayerMoveController)

public:
    // The step direction of stick values h and v (zero at rest).
    static engine::Vector2 Direction(float h, float v);
    // One frame's move for stick values h and v, kept inside the corners.
    void Step(float h, float v);

    void Update() override;
    void Reflect(engine::Reflector& r) override;

    engine::Ref<engine::Joystick> inputControl;
    engine::Ref<engine::Transform> target;
    float moveSpeed = 5.f;
    bool canMove = true;
    engine::Ref<engine::Transform> boundaryTransform1;  // smallest x and y
    engine::Ref<engine::Transform> boundaryTransform2;  // largest x and y
};

}  // namespace starcue
