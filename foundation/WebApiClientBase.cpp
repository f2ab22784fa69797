/*
 * Runs web requests as coroutines on a host component and reports their outcome through callbacks.
 * Send chooses the path: without a host it fails at once, with web calls off it fails one frame
 * later, and otherwise it starts RunRequest. That routine waits for a consent decision if the
 * request needs one, then steps the request until a response or an error settles it. The body
 * reader calls the success callback itself, so RunRequest only has to report failures.
 */
#include "foundation/WebApiClientBase.h"

#include "engine/services/Services.h"
#include "foundation/GameConfig.h"
#include "foundation/RequestResult.h"

namespace starcue {

WebApiClientBase::WebApiClientBase(engine::Component* host)
    : routineHost(host), requestSender(std::make_unique<HttpRequestSender>()) {}

bool WebApiClientBase::HasTrackingConsent() {
    // An undecided status and a denial both count as no consent.
    return engine::Services::trackingConsent().status() == engine::TrackingStatus::Authorized;
}

void WebApiClientBase::Send(engine::Routine request, BodyReader read, std::function<void()> onFailed,
                            RequestPrivacy privacy) {
    engine::Component* runner = host();
    if (!runner) {
        engine::Log::Error("web request dropped: the web client has no host to run on");
        if (onFailed) onFailed();
        return;
    }
    if (GameConfig::IS_CALL_API_REQUEST <= 0) {
        // The request routine is never stepped, so nothing is sent.
        engine::Log::Info("web request not sent: web calls are switched off");
        runner->StartCoroutine(FailNextFrame(std::move(onFailed)));
        return;
    }
    runner->StartCoroutine(RunRequest(std::move(request), std::move(read), std::move(onFailed), privacy));
}

// Waiting a frame keeps the failure out of the caller's own call to Send, so the caller can finish
// its work before the callback arrives.
engine::Routine WebApiClientBase::FailNextFrame(std::function<void()> onFailed) {
    co_yield engine::WaitForNextFrame{};
    if (onFailed) onFailed();
}

engine::Routine WebApiClientBase::RunRequest(engine::Routine request, BodyReader read, std::function<void()> onFailed,
                                             RequestPrivacy privacy) {
    bool ended = false;
    auto fail = [&] {
        ended = true;
        if (onFailed) onFailed();
    };
    // The wait has no time limit: the request stays unsent until the status is decided. The
    // service is looked up again at each check, so a replaced consent service is noticed.
    if (privacy == RequestPrivacy::CarriesIdentifiers) {
        co_await engine::WaitUntil(
            [] { return engine::Services::trackingConsent().status() != engine::TrackingStatus::NotDetermined; });
        if (!HasTrackingConsent()) {
            engine::Log::Info("web request not sent: it carries identifiers and tracking was not allowed");
            fail();
            co_return;
        }
    }
    while (!ended && request.MoveNext()) {
        const engine::Step& step = request.Current();
        if (const auto* response = step.As<HttpResponseResult>()) {
            // A status of 400 or more fails before the body is read, so an error page that happens
            // to be valid JSON cannot pass as a record.
            if (response->StatusCode >= 400) {
                engine::Log::Error("web request failed with status " + std::to_string(response->StatusCode));
                fail();
            } else if (!read(response->Text())) {
                engine::Log::Error("web request failed: the answer is not the expected JSON record");
                fail();
            } else {
                // The reader has already handed the record to onSuccess, so only the loop has to
                // be ended.
                ended = true;
            }
        } else if (const auto* error = step.As<RequestErrorResult>()) {
            engine::Log::Error(error->Message);
            fail();
        }
        // This must come after the last use of step, because the step is taken out of the request
        // here.
        co_yield request.TakeCurrent();
    }
    if (!ended) {
        engine::Log::Error("web request ended without an answer");
        fail();
    }
}

}  // namespace starcue
