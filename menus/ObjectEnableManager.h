#pragma once
// Shows its object only when every one of its conditions holds (an empty list keeps it shown).
// Decided once, when it starts.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "foundation/BaseObjectEnableCondition.h"

namespace starcue {

class ObjectEnableManager final : public engine::Component {
    ENGINE_COMPONENT(ObjectEnableManager)

public:
    void Start() override;
    void Reflect(engine::Reflector& r) override;

    std::vector<engine::Ref<BaseObjectEnableCondition>> objectEnables;
};

}  // namespace starcue
