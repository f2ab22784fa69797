#pragma once
// Engine-internal: the running world's colliders and bodies, the fixed-step integration and the
// trigger contacts. Colliders and bodies register themselves while enabled.
#include <set>
#include <utility>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

class PhysicsWorld final : public FrameSystem {
public:
    static PhysicsWorld& Get();
    // Registration from OnEnable / OnDisable; removal is safe while the world is torn down.
    static void Add(Collider2D* c);
    static void Remove(Collider2D* c);
    static void Add(Collider* c);
    static void Remove(Collider* c);
    static void Add(Rigidbody* b);
    static void Remove(Rigidbody* b);
    static void Add(Rigidbody2D* b);
    static void Remove(Rigidbody2D* b);

    void OnPhase(FramePhase phase) override;

    // Live colliders in registration order.
    std::vector<Collider2D*> Colliders2D();
    std::vector<Collider*> Colliders3D();

    Vector3 gravity{0.f, -9.81f, 0.f};
    Vector2 gravity2D{0.f, -9.81f};

private:
    void Integrate(float dt);
    void DetectTriggers();
    template <class C>
    void DetectTriggers(std::vector<Ref<C>>& list, std::set<std::pair<int, int>>& contacts);

    std::vector<Ref<Collider2D>> colliders2D;
    std::vector<Ref<Collider>> colliders3D;
    std::vector<Ref<Rigidbody>> bodies;
    std::vector<Ref<Rigidbody2D>> bodies2D;
    std::set<std::pair<int, int>> contacts2D, contacts3D;  // instance ids, smaller first
};

}  // namespace engine
