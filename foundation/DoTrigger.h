#pragma once
// Base of the scene triggers: scenes list triggers in other components' fields, and whatever
// decides the moment (a key, a contact, a music time, a beat) calls Trigger on each in order.
#include "engine/core/Component.h"

namespace starcue {

class DoTrigger : public engine::Component {
    ENGINE_COMPONENT(DoTrigger)

public:
    virtual void Trigger() {}
};

}  // namespace starcue
