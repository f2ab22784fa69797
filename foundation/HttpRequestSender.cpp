/*
 * Turns a web call into a routine that sends one request, polls it frame by frame and yields its
 * outcome. Each call prepares a WebRequest with headers and time-out; Get then runs its own
 * polling loop with progress steps, while POST and PUT share SendBody. Both loops hold a
 * RequestGuard while they run, and log the outcome before they yield the final result.
 */
#include "foundation/HttpRequestSender.h"

#include "engine/core/AsciiText.h"
#include "engine/core/Log.h"
#include "engine/net/WebRequest.h"
#include "engine/services/UrlOpener.h"
#include "foundation/GameConfig.h"
#include "foundation/RequestResult.h"

namespace starcue {

namespace {

// Aborts a request whose routine is destroyed before it finished (its host went away).
class RequestGuard {
public:
    // The guard works on its own copy of the handle, so that copy has to refer to the same running
    // request as the routine's.
    explicit RequestGuard(engine::WebRequest r) : request(std::move(r)) {}
    // A copied guard would abort the request as soon as the first of the two went away, while the
    // routine still polls it.
    RequestGuard(const RequestGuard&) = delete;
    RequestGuard& operator=(const RequestGuard&) = delete;
    ~RequestGuard() {
        if (!request.isDone()) request.Abort();
    }

private:
    engine::WebRequest request;
};

engine::WebRequest Prepare(engine::WebRequest request, const HttpParams& headers) {
    for (const auto& [name, value] : headers) request.SetRequestHeader(name, value);
    request.SetTimeout(GameConfig::WEB_REQUEST_TIME_OUT);
    return request;
}

// Call it only once the request is done. A connection error has no status to report, so it returns
// early; an error status is logged with its code, but as a warning.
void LogOutcome(const engine::WebRequest& request) {
    std::string line = "web " + request.method() + " " + HttpRequestSender::PathOf(request.url()) + " -> ";
    if (request.result() == engine::WebRequestResult::ConnectionError) {
        engine::Log::Warning(line + "connection error (" + request.error() + ")");
        return;
    }
    line += std::to_string(request.responseCode()) + ", " + std::to_string(request.text().size()) + " bytes";
    if (request.result() == engine::WebRequestResult::Success) engine::Log::Info(line);
    else engine::Log::Warning(line);
}

// The false marks the response as not taken from a cache.
HttpResponseResult ResponseOf(const engine::WebRequest& request) {
    return HttpResponseResult(std::string(request.text()), request.responseCode(), false);
}

// POST and PUT: one result once the engine is done; an error status is still a response.
engine::Routine SendBody(engine::WebRequest request, const char* connectionError) {
    RequestGuard guard(request);
    request.SendWebRequest();
    // Polled rather than awaited, so a caller stepping by hand cannot resume it too early.
    while (!request.isDone()) co_yield engine::WaitForNextFrame{};
    LogOutcome(request);
    if (request.result() == engine::WebRequestResult::ConnectionError) {
        RequestErrorResult error(connectionError);
        co_yield error;
    } else {
        HttpResponseResult response = ResponseOf(request);
        co_yield response;
    }
}

}  // namespace

// The "?" is added without looking at the url, which should therefore carry no query or fragment
// of its own. The pairs song = "Rock & Roll" and week = "3" add "?song=Rock%20%26%20Roll&week=3".
std::string HttpRequestSender::FullUrl(std::string_view url, const std::optional<HttpParams>& queries) {
    std::string full(url);
    if (!queries) return full;
    full += '?';
    bool first = true;
    for (const auto& [key, value] : *queries) {
        if (!first) full += '&';
        first = false;
        // Keys are escaped too: a raw blank or "&" would break the address or add a parameter.
        full += engine::WebRequest::EscapeURL(key) + "=" + engine::WebRequest::EscapeURL(value);
    }
    return full;
}

std::string HttpRequestSender::PathOf(std::string_view url) {
    size_t start = url.find("://");
    start = start == std::string_view::npos ? 0 : start + 3;
    // The first of "/", "?" or "#" after the host decides. If the host is followed by
    // "/top?week=3" the result is "/top"; if it is followed by "?next=/a" the "?" comes first, so
    // the slash inside the query is not mistaken for a path and the result is "/".
    size_t path = url.find_first_of("/?#", start);
    if (path == std::string_view::npos || url[path] != '/') return "/";
    size_t end = url.find_first_of("?#", path);
    return std::string(url.substr(path, end == std::string_view::npos ? std::string_view::npos : end - path));
}

bool HttpRequestSender::IsSecureAddress(std::string_view url) { return engine::UrlOpener::IsSecurelyOpenable(url); }

// The arguments are taken by value because they are used on the first step, when the caller's own
// strings may be gone.
engine::Routine HttpRequestSender::Get(std::string url, HttpParams headers, std::optional<HttpParams> queries) {
    engine::WebRequest request = Prepare(engine::WebRequest::Get(FullUrl(url, queries)), headers);
    RequestGuard guard(request);
    request.SendWebRequest();
    while (!request.isDone()) {
        RequestProgressResult progress(request.downloadProgress());
        co_yield progress;
    }
    LogOutcome(request);
    if (request.result() == engine::WebRequestResult::ConnectionError) {
        RequestErrorResult error(kConnectionError);
        co_yield error;
    } else if (request.result() == engine::WebRequestResult::ProtocolError) {
        // Unlike a write, a GET with an error status passes on neither the code nor the body, just
        // this message.
        RequestErrorResult error(kProtocolError);
        co_yield error;
    } else {
        // A body the engine could not process comes back as far as it arrived.
        HttpResponseResult response = ResponseOf(request);
        co_yield response;
    }
}

// Not a coroutine itself: the request is built during the call, and SendBody sends it on the first
// step.
engine::Routine HttpRequestSender::PostJsonText(std::string url, std::string json, HttpParams headers) {
    engine::WebRequest request = Prepare(engine::WebRequest(std::move(url), "POST"), headers);
    request.SetBody(std::move(json));
    request.SetRequestHeader("Content-Type", kJsonContentType);  // replaces one given in the headers
    return SendBody(std::move(request), kConnectionError);
}

engine::Routine HttpRequestSender::PutJsonText(std::string url, std::string json, HttpParams headers) {
    // Header names are case-insensitive, so a caller's "CONTENT-TYPE" counts too. PUT keeps the
    // caller's type and adds the JSON one only when none was given, whereas POST overrides it.
    bool typed = false;
    for (const auto& header : headers) typed = typed || engine::ToLowerAscii(header.first) == "content-type";
    engine::WebRequest request = Prepare(engine::WebRequest(std::move(url), "PUT"), headers);
    request.SetBody(std::move(json));
    if (!typed) request.SetRequestHeader("Content-Type", kJsonContentType);
    return SendBody(std::move(request), kPutConnectionError);
}

}  // namespace starcue
