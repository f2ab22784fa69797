#pragma once
// Base of every web service client: it owns a sender, runs request routines on a host component
// (the web hub's, so they survive scene loads) and turns the response text into a typed record.
//
//     SendRequest<ScoreList>(sender().Get(url), [](const ScoreList& list) { ... }, [] { ... });
//
// Exactly one callback runs per request, always on a later frame:
// - onSuccess: a response with a status below 400 whose body reads as a JSON record of T
//   (missing fields keep their defaults, unknown keys are ignored);
// - onFailed: a transport error, an error status, a body that is not such a record, a routine that
//   ended without a result, or web calls switched off (GameConfig::IS_CALL_API_REQUEST at 0 or
//   less; then nothing is sent).
// A request that carries the player's identifiers waits until the platform's tracking consent
// was decided, and fails without being sent unless it was granted. A request cannot be cancelled:
// its callback may arrive after the screen that asked has closed. Main thread only.
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/json/JsonUtility.h"
#include "engine/routine/Routine.h"
#include "foundation/CommonUtils.h"
#include "foundation/HttpRequestSender.h"

namespace starcue {

// Marker of the web service clients the hub hands out.
class IWebApiClient {
public:
    virtual ~IWebApiClient() = default;
};

// A request record that keeps its own response.
template <class T>
class ICachableRequest {
public:
    virtual ~ICachableRequest() = default;
    virtual void Store(const T& response) = 0;
    virtual T CachedResponse() const = 0;
    virtual bool HasValidCache() const = 0;
};

enum class RequestPrivacy {
    Anonymous,
    CarriesIdentifiers,  // device id or player id: sent only with tracking consent
};

class WebApiClientBase : public IWebApiClient {
public:
    explicit WebApiClientBase(engine::Component* host);

    template <class T>
    void SendRequest(engine::Routine request, std::function<void(const T&)> onSuccess, std::function<void()> onFailed,
                     RequestPrivacy privacy = RequestPrivacy::Anonymous) {
        Send(std::move(request), ReaderOf<T>(std::move(onSuccess)), std::move(onFailed), privacy);
    }

    // With a valid cache and an onSuccess, onSuccess gets the cached response at once (web calls
    // on or off) and nothing is sent; otherwise as above, storing a fresh response first.
    template <class T>
    void SendRequest(std::shared_ptr<ICachableRequest<T>> cachable, engine::Routine request,
                     std::function<void(const T&)> onSuccess, std::function<void()> onFailed,
                     RequestPrivacy privacy = RequestPrivacy::Anonymous);

    // Consent as the platform reports it: none until it was asked and granted.
    static bool HasTrackingConsent();

protected:
    IHttpRequestSender& sender() const { return *requestSender; }
    engine::Component* host() const { return routineHost.get(); }

private:
    // Reads a body into the record and hands it on; false when the body is not such a record.
    using BodyReader = std::function<bool(const std::string& body)>;

    template <class T>
    static BodyReader ReaderOf(std::function<void(const T&)> onSuccess) {
        return [onSuccess = std::move(onSuccess)](const std::string& body) {
            T record{};
            if (!engine::JsonUtility::FromJsonOverwrite(body, record)) return false;
            if (onSuccess) onSuccess(record);
            return true;
        };
    }

    void Send(engine::Routine request, BodyReader read, std::function<void()> onFailed, RequestPrivacy privacy);
    static engine::Routine RunRequest(engine::Routine request, BodyReader read, std::function<void()> onFailed,
                                      RequestPrivacy privacy);
    static engine::Routine FailNextFrame(std::function<void()> onFailed);

    engine::Ref<engine::Component> routineHost;
    std::unique_ptr<IHttpRequestSender> requestSender;
};

template <class T>
void WebApiClientBase::SendRequest(std::shared_ptr<ICachableRequest<T>> cachable, engine::Routine request,
                                   std::function<void(const T&)> onSuccess, std::function<void()> onFailed,
                                   RequestPrivacy privacy) {
    if (cachable && onSuccess && cachable->HasValidCache()) {
        engine::Log::Info("LOAD RESPONSE FROM CACHE");
        onSuccess(cachable->CachedResponse());
        return;
    }
    SendRequest<T>(
        std::move(request),
        [cachable, onSuccess = std::move(onSuccess)](const T& response) {
            if (cachable) cachable->Store(response);
            if (onSuccess) onSuccess(response);
        },
        std::move(onFailed), privacy);
}

}  // namespace starcue
