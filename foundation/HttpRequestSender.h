#pragma once
// The one sender of the game's web calls, over the engine's WebRequest. A call only builds a
// routine; the request is sent on its first step and each step yields one RequestResult
// (RequestResult.h). Step it by hand, forwarding its steps, or co_await it in a routine:
//
//     HttpRequestSender sender;
//     engine::Routine get = sender.Get(url, {{"Accept", "application/json"}}, HttpParams{{"week", "3"}});
//     // GET: a RequestProgressResult per step while it runs, then one HttpResponseResult
//     //      (a success) or RequestErrorResult "Connection error!!!" / "Protocol error, checking url again!!!"
//     engine::Routine post = sender.PostJson(url, scoreRecord);
//     // POST and PUT: one HttpResponseResult (also for an HTTP error status, which its
//     //      StatusCode tells) or RequestErrorResult "Connection error!!!" (PUT: "Connection error")
//
// Every request ends within GameConfig::WEB_REQUEST_TIME_OUT seconds (a time-out is a connection
// error). JSON bodies are UTF-8 and labelled "application/json; charset=utf-8". The engine log
// gets one line per request: method, path, status and byte count; never a query, header or body.
// A routine destroyed before its request finished aborts it. Main thread only; the sender holds
// nothing, so any number of routines may run at once.
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/routine/Routine.h"
#include "foundation/CommonUtils.h"

namespace starcue {

// Headers or query parameters, sent in this order.
using HttpParams = std::vector<std::pair<std::string, std::string>>;

class IHttpRequestSender {
public:
    virtual ~IHttpRequestSender() = default;

    // Without queries the url goes unchanged; with them (even none) "?" and "key=value" pairs
    // joined by "&", keys and values percent-escaped.
    virtual engine::Routine Get(std::string url, HttpParams headers = {}, std::optional<HttpParams> queries = std::nullopt) = 0;
    virtual engine::Routine PutJsonText(std::string url, std::string json, HttpParams headers = {}) = 0;
    virtual engine::Routine PostJsonText(std::string url, std::string json, HttpParams headers = {}) = 0;

    // The record as pretty-printed JSON (CommonUtils::ToJson).
    template <class Record>
    engine::Routine PutJson(std::string url, const Record& body, HttpParams headers = {}) {
        return PutJsonText(std::move(url), CommonUtils::ToJson(body), std::move(headers));
    }
    template <class Record>
    engine::Routine PostJson(std::string url, const Record& body, HttpParams headers = {}) {
        return PostJsonText(std::move(url), CommonUtils::ToJson(body), std::move(headers));
    }
};

class HttpRequestSender final : public IHttpRequestSender {
public:
    engine::Routine Get(std::string url, HttpParams headers = {}, std::optional<HttpParams> queries = std::nullopt) override;
    engine::Routine PutJsonText(std::string url, std::string json, HttpParams headers = {}) override;
    engine::Routine PostJsonText(std::string url, std::string json, HttpParams headers = {}) override;

    static std::string FullUrl(std::string_view url, const std::optional<HttpParams>& queries);
    // The path of an address, without scheme, host, query or fragment ("/" when it has none).
    static std::string PathOf(std::string_view url);
    // https, or http to this machine (127.0.0.1, ::1, localhost) for tests and local trials: the
    // only addresses that may receive credentials or come from remote configuration.
    static bool IsSecureAddress(std::string_view url);

    static constexpr const char* kConnectionError = "Connection error!!!";
    static constexpr const char* kPutConnectionError = "Connection error";
    static constexpr const char* kProtocolError = "Protocol error, checking url again!!!";
    static constexpr const char* kJsonContentType = "application/json; charset=utf-8";
};

}  // namespace starcue
