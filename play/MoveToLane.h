#pragma once
// Moves an object of a stage to a lane of the running play, for events and animations set on
// stage objects: only the axes switched on in `isMoved` (x by default) follow.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/tween/Ease.h"

namespace engine {
class Transform;
}

namespace starcue {

class MoveToLane : public engine::Component {
    ENGINE_COMPONENT(MoveToLane)

public:
    void MoveToTarget(engine::Transform* target);
    // Nothing without a live game controller.
    void MoveToLaneX(int lane);
    void Reflect(engine::Reflector& r) override;

    float timeMove = 0.f;
    engine::Ease ease = engine::Ease::Linear;
    engine::Vector3 isMoved{1.f, 0.f, 0.f};
};

}  // namespace starcue
