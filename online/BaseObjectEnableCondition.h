#pragma once
// A further condition an object switch asks before it shows its object (ObjectEnableController).
#include "engine/core/Component.h"

namespace starcue {

class BaseObjectEnableCondition : public engine::Component {
public:
    virtual bool IsEnabled() const = 0;
};

}  // namespace starcue
