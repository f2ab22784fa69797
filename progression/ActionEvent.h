#pragma once
// An authored event that stage animations fire (through the animation tool); action-event
// filters compare its id.
#include <string>

#include "engine/core/Object.h"

namespace starcue {

class ActionEvent : public engine::Object {
public:
    const std::string& EventId() const { return eventId; }
    const char* TypeName() const override { return "ActionEvent"; }
    void Reflect(engine::Reflector& r) override {
        engine::Object::Reflect(r);
        r.Field("eventId", eventId);
    }

    std::string eventId;
};

}  // namespace starcue
