#pragma once
// 3D colliders, placed by their object's transform. An enabled collider on an active object takes
// part in the queries of Physics and in trigger contacts.
#include "engine/core/Component.h"
#include "engine/physics/Bounds.h"

namespace engine {

class Rigidbody;

class Collider : public Component {
public:
    Vector3 center;        // local centre of the shape
    bool isTrigger = false;

    virtual Bounds bounds() const = 0;  // world-space box around the shape
    Rigidbody* attachedRigidbody() const;

    void OnEnable() override;
    void OnDisable() override;
    void Reflect(Reflector& r) override;
};

class SphereCollider final : public Collider {
    ENGINE_COMPONENT(SphereCollider)

    float radius = 0.5f;  // scaled by the largest of the object's scale components

    Bounds bounds() const override;
    void Reflect(Reflector& r) override;
};

class BoxCollider final : public Collider {
    ENGINE_COMPONENT(BoxCollider)

    Vector3 size = Vector3::one();

    Bounds bounds() const override;
    void Reflect(Reflector& r) override;
};

}  // namespace engine
