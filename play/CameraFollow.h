/*
 * Declares a component whose goal is the target's position plus a fixed offset, and whose spring
 * state lives in the object between frames.
 */
#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {
class Transform;
}

namespace starcue {

// Trails a target smoothly after each frame's updates.
class CameraFollow final : public engine::Component {
    ENGINE_COMPONENT(CameraFollow)

public:
    void Awake() override;
    void LateUpdate() override;
    void Reflect(engine::Reflector& r) override;

    engine::Ref<engine::Transform> target;
    float smoothDamp = 0.5f;
    engine::Vector3 offset;
    // Speed per axis, carried from one LateUpdate to the next; clearing it mid-move makes the
    // motion jerk.
    engine::Vector3 velocity;
};

}  // namespace starcue
