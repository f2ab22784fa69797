#pragma once
// Only what the song catalogue needs so far; its own issue fills it in.
// The settings of a week event, delivered with the song catalogue that carries it.
#include <string>

#include "engine/core/Reflection.h"

namespace starcue {

struct EventData {
    void Reflect(engine::Reflector& r) {
        r.Field("eventId", eventId);
        r.Field("eventName", eventName);
    }

    std::string eventId;  // also the event scene's name and the prefix of its stored keys
    std::string eventName;
};

}  // namespace starcue
