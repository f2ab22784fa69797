#pragma once
// A busy indicator: turns `Progress` about its z axis at `RotationSpeed` degrees a second.
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Transform;
}

namespace starcue {

class Spinner final : public engine::Component {
    ENGINE_COMPONENT(Spinner)

public:
    void Update() override;
    void Reflect(engine::Reflector& r) override;

    engine::Ref<engine::Transform> Progress;
    float RotationSpeed = 100.f;
};

}  // namespace starcue
