#pragma once
// Bodies moved by the physics step. Each fixed step a body that is not kinematic gains gravity
// (scaled) in its velocity and moves its object by velocity x step (semi-implicit Euler). There
// is no collision response: colliders only report trigger contacts and answer queries. A
// kinematic body is left where the game puts it; its velocity is kept but not applied.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class Rigidbody final : public Component {
    ENGINE_COMPONENT(Rigidbody)

    bool isKinematic = false;
    bool useGravity = true;
    Vector3 velocity;  // units per second, world space

    void OnEnable() override;
    void OnDisable() override;
    void Reflect(Reflector& r) override;
};

class Rigidbody2D final : public Component {
    ENGINE_COMPONENT(Rigidbody2D)

    bool isKinematic = false;
    float gravityScale = 1.f;
    Vector2 velocity;  // units per second; the object's z stays

    void OnEnable() override;
    void OnDisable() override;
    void Reflect(Reflector& r) override;
};

}  // namespace engine
