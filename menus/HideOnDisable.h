#pragma once
#include "engine/core/Component.h"

namespace starcue {

// Keeps its object hidden: when the object is disabled (also through a parent) it deactivates
// itself, so showing the parent again leaves it hidden.
class HideOnDisable final : public engine::Component {
    ENGINE_COMPONENT(HideOnDisable)

public:
    void OnDisable() override;
};

}  // namespace starcue
