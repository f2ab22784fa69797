/*
 * Local versions of the review prompt and the tracking question; both hand the callback to
 * MainThread::Post instead of calling it directly.
 */
#include "engine/core/Log.h"
#include "engine/core/MainThread.h"
#include "engine/services/ReviewPrompt.h"
#include "engine/services/TrackingConsent.h"

namespace engine {

void LocalReviewPrompt::RequestReview(std::function<void()> done) {
    ++requests;
    Log::Info("review prompt requested (no store on this platform)");
    if (done) MainThread::Post(std::move(done));
}

void LocalTrackingConsent::RequestTracking(std::function<void(TrackingStatus)> done) {
    // A decided state is kept; the callback gets the state as of this call.
    if (current == TrackingStatus::NotDetermined) current = scripted;
    if (done) MainThread::Post([done = std::move(done), answer = current] { done(answer); });
}

}  // namespace engine
