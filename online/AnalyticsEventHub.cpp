#include "online/AnalyticsEventHub.h"

#include "engine/services/Services.h"

namespace starcue {

namespace {

// Holds nothing: every event goes to the analytics service of the running world.
class ServiceGameEvents final : public ICustomGameEvent {
public:
    void OnDesignEvent(const std::string& eventId) override { engine::Services::analytics().DesignEvent(eventId); }
};

}  // namespace

AnalyticsEventHub& AnalyticsEventHub::Instance() {
    static AnalyticsEventHub hub;
    return hub;
}

ICustomGameEvent& AnalyticsEventHub::CustomGameEvents() {
    static ServiceGameEvents events;
    return events;
}

}  // namespace starcue
