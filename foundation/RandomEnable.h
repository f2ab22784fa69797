#pragma once
// Shows one object of a set, drawn at random; scene authors bind its two entry points to events.
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/routine/Routine.h"

namespace starcue {

class RandomEnable : public engine::Component {
    ENGINE_COMPONENT(RandomEnable)

public:
    std::vector<engine::Ref<engine::GameObject>> objects;
    std::vector<float> timeDelays;  // one per entry of objects

    // Activates the drawn object and deactivates the others.
    void RandomEnableObject();
    // Deactivates the others at once; the drawn one is activated after its delay (game time).
    // The wait lives on this component, so disabling it first cancels the activation.
    void RandomEnableObjectDelay();
    engine::Routine EnableAfterRoutine(engine::Ref<engine::GameObject> target, float seconds);

    void Reflect(engine::Reflector& r) override;
};

}  // namespace starcue
