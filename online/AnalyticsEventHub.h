#pragma once
// Only what the custom-music screen needs so far; its own issue fills it in.
// The game's analytics trackers. Here only the custom-game-event tracker, which sends design
// events to the platform analytics service.
#include <string>

namespace starcue {

class ICustomGameEvent {
public:
    virtual ~ICustomGameEvent() = default;
    virtual void OnDesignEvent(const std::string& eventId) = 0;
};

class AnalyticsEventHub {
public:
    static AnalyticsEventHub& Instance();
    ICustomGameEvent& CustomGameEvents();
};

}  // namespace starcue
