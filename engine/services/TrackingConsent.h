#pragma once
// The platform's tracking-consent request. Platforms without such a prompt answer Authorized.
#include <functional>

namespace engine {

enum class TrackingStatus { NotDetermined, Restricted, Denied, Authorized };

class TrackingConsentService {
public:
    virtual ~TrackingConsentService() = default;
    virtual TrackingStatus status() const = 0;
    // Asks once; later requests answer the status at hand. `done` runs on the main thread.
    virtual void RequestTracking(std::function<void(TrackingStatus)> done = {}) = 0;
};

// Desktop and tests: answers what it was set to (Authorized by default) at the next frame.
class LocalTrackingConsent final : public TrackingConsentService {
public:
    TrackingStatus status() const override { return current; }
    void RequestTracking(std::function<void(TrackingStatus)> done = {}) override;
    void SetAnswer(TrackingStatus answer) { scripted = answer; }

private:
    TrackingStatus current = TrackingStatus::NotDetermined;
    TrackingStatus scripted = TrackingStatus::Authorized;
};

}  // namespace engine
