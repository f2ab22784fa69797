#pragma once
// 2D colliders: shapes in the x/y plane of their object, placed by its transform (position,
// z rotation and scale). An enabled collider on an active object takes part in the queries of
// Physics2D and in trigger contacts; z only matters for rays that cross the plane.
#include "engine/core/Component.h"
#include "engine/physics/Bounds.h"

namespace engine {

class Rigidbody2D;

class Collider2D : public Component {
public:
    Vector2 offset;        // local centre of the shape
    bool isTrigger = false;

    // World-space box around the shape (z extent 0, at the object's z).
    virtual Bounds bounds() const = 0;
    // Whether the world point lies in the shape (edges included).
    virtual bool OverlapPoint(Vector2 point) const = 0;
    Rigidbody2D* attachedRigidbody() const;

    void OnEnable() override;
    void OnDisable() override;
    void Reflect(Reflector& r) override;
};

class BoxCollider2D final : public Collider2D {
    ENGINE_COMPONENT(BoxCollider2D)

    Vector2 size{1.f, 1.f};

    Bounds bounds() const override;
    bool OverlapPoint(Vector2 point) const override;
    void Reflect(Reflector& r) override;
};

class CircleCollider2D final : public Collider2D {
    ENGINE_COMPONENT(CircleCollider2D)

    float radius = 0.5f;  // scaled by the larger of the object's x and y scale

    Bounds bounds() const override;
    bool OverlapPoint(Vector2 point) const override;
    void Reflect(Reflector& r) override;
};

}  // namespace engine
