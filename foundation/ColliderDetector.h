#pragma once
// Fires its triggers when a collider of a listed partner starts to touch its own. Each detector
// decides for itself: partners that list each other both fire.
#include <string>
#include <vector>

#include "foundation/DoTrigger.h"

namespace starcue {

class ColliderDetector : public engine::Component {
    ENGINE_COMPONENT(ColliderDetector)

public:
    std::vector<engine::Ref<DoTrigger>> triggers;
    std::string myID;
    std::vector<std::string> otherIDs;

    void TriggerAll();
    void OnTriggerEnter(engine::Component* otherCollider) override;
    void Reflect(engine::Reflector& r) override;
};

}  // namespace starcue
