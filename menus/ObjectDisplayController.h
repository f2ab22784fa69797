#pragma once
// Switches between two groups: Show activates its own object and the first group and hides the
// second; Hide does the opposite.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "stage/SelectionPorts.h"

namespace engine {
class GameObject;
}

namespace starcue {

// It is also the display group of a selection list (IDisplayGroup).
class ObjectDisplayController final : public engine::Component, public IDisplayGroup {
    ENGINE_COMPONENT(ObjectDisplayController)

public:
    void Show() override { Switch(true); }
    void Hide() { Switch(false); }

    void Reflect(engine::Reflector& r) override;

    std::vector<engine::Ref<engine::GameObject>> listObjectsEnable;
    std::vector<engine::Ref<engine::GameObject>> listObjectsDisable;

private:
    void Switch(bool shown);
};

}  // namespace starcue
