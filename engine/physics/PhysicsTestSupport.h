#pragma once
// Helpers of the physics tests: objects with one collider, and a component that records the
// trigger contacts its object receives, and one that counts fixed steps.
#include <string>
#include <vector>

#include "engine/core/GameObject.h"

namespace engine::testing {

class TriggerLog : public Component {
    ENGINE_COMPONENT(TriggerLog)

    std::vector<std::string> entered;  // names of the other colliders' objects
    void OnTriggerEnter(Component* other) override { entered.push_back(other->gameObject()->name); }
};

// Counts the fixed steps its object took part in.
class StepCounter : public Component {
    ENGINE_COMPONENT(StepCounter)

    int steps = 0;
    void FixedUpdate() override { ++steps; }
};

template <class C>
C* Spawn(const char* name, Vector3 position, int layer = 0) {
    GameObject* g = GameObject::Create(name);
    g->layer = layer;
    g->transform()->SetPosition(position);
    return g->AddComponent<C>();
}

}  // namespace engine::testing
