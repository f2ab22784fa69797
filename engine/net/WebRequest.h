#pragma once
// An HTTP(S) or file request, run by libcurl's multi interface and polled once a frame at the
// start of the frame (Input phase): no thread is seen above the engine. A request is an
// AsyncOperation, so a routine waits for it with `co_await request.SendWebRequest()` (or
// `co_await request`); callers may also poll isDone().
//
// Only http, https and file addresses are accepted (redirects only to http and https); any
// other address fails at once with a connection error that says why. TLS peers are always
// verified. A download to a file goes to a temporary file beside the target and replaces the
// target only once the whole body arrived with a success status, so a failed or truncated
// download never touches an earlier good file.
//
// Copies share one request. A sent request runs to its end even when every handle is dropped;
// Abort() stops it.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/AsyncOperation.h"

namespace engine {

enum class WebRequestResult {
    InProgress,           // not sent, or not finished
    Success,
    ConnectionError,      // no connection, refused, dropped, truncated, timed out, aborted, bad address
    ProtocolError,        // the server answered with a status of 400 or above
    DataProcessingError,  // the answer arrived but could not be stored or decoded
};

class WebRequest : public AsyncOperation {
public:
    explicit WebRequest(std::string url, std::string method = "GET");
    static WebRequest Get(std::string url);
    // A raw body; the content type is sent as given (also when empty body).
    static WebRequest Post(std::string url, std::string body, std::string_view contentType = "application/octet-stream");
    static WebRequest Put(std::string url, std::string body);

    // Before sending. A header name or value holding a line break or NUL is refused (logged).
    bool SetRequestHeader(std::string_view name, std::string_view value);
    void SetBody(std::string body);  // any method, GET included
    void SetTimeout(double seconds);  // whole transfer; 0: none (the default)
    // The body goes to this file instead of memory (parent folders are created).
    void SetDownloadFile(std::filesystem::path target);

    AsyncOperation SendWebRequest();
    void Abort();  // a running request ends at once as a connection error "Request aborted"

    const std::string& url() const;
    const std::string& method() const;
    WebRequestResult result() const;
    long responseCode() const;          // 0 until a status arrived (and for file addresses)
    const std::string& error() const;   // empty on success
    float downloadProgress() const;     // 0..1; 0 while the size is unknown, 1 when done
    float uploadProgress() const;
    uint64_t downloadedBytes() const;
    std::string_view text() const;      // the body (memory downloads)
    std::span<const uint8_t> data() const;
    std::string GetResponseHeader(std::string_view name) const;  // case-insensitive; empty when absent
    const std::vector<std::pair<std::string, std::string>>& responseHeaders() const;

    // RFC 3986 escaping of text as URI data: every byte but letters, digits and "-._~".
    static std::string EscapeURL(std::string_view text);

    struct Impl;

private:
    std::shared_ptr<Impl> impl;
};

enum class NetworkReachability { NotReachable, ReachableViaCarrierDataNetwork, ReachableViaLocalAreaNetwork };

class Network {
public:
    // A hint, not a probe: not reachable after the last finished http(s) request failed to
    // connect (an abort does not count), reachable after it got any answer, and reachable
    // before the first request. An override (tests, an offline switch) wins.
    static NetworkReachability reachability();
    static void SetReachabilityOverride(NetworkReachability value);
    static void ClearReachabilityOverride();
    static int activeRequestCount();
};

}  // namespace engine
