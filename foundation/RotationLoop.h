#pragma once
// Turns its object about its own z axis, a full turn every timePerLoop seconds, for ever.
#include "engine/core/Component.h"

namespace starcue {

class RotationLoop : public engine::Component {
    ENGINE_COMPONENT(RotationLoop)

public:
    float timePerLoop = 10.f;

    void Start() override;
    void Reflect(engine::Reflector& r) override;
};

}  // namespace starcue
