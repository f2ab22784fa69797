/*
 * Reduces the platform's tracking status to a yes or no and leaves the consent query to
 * WebApiClientBase.
 */
#include "online/AppTrackingController.h"

#include "engine/services/Services.h"
#include "foundation/WebApiClientBase.h"

namespace starcue {

void AppTrackingController::StartTracking(std::function<void(bool)> done) {
    engine::Services::trackingConsent().RequestTracking([done = std::move(done)](engine::TrackingStatus status) {
        // Only Authorized is a yes; every other status arrives as false.
        if (done) done(status == engine::TrackingStatus::Authorized);
    });
}

bool AppTrackingController::HasConsent() { return WebApiClientBase::HasTrackingConsent(); }

}  // namespace starcue
