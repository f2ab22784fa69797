#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/tween/Tween.h"

namespace starcue {

// A rotation shake of `timeShake` seconds after every pause of one random length, for as long
// as the object lives.
class ShakeRandom final : public engine::Component {
    ENGINE_COMPONENT(ShakeRandom)

public:
    void Start() override;
    void OnDestroy() override;
    void Reflect(engine::Reflector& r) override;

    float minTime = 3.f;
    float maxTime = 6.f;
    float timeShake = 1.f;
    engine::Vector3 strengthRotate{0.f, 0.f, 70.f};
    float interval = 4.f;

private:
    engine::Sequence sequence;
};

}  // namespace starcue
