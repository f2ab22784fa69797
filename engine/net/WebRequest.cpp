/*
 * Carries requests from a handle through libcurl to a stored result. SendWebRequest checks the
 * address, opens a temporary file if there is a target, sets up a curl handle and passes the
 * shared Impl to NetSystem. NetSystem polls curl in the Input phase; curl's callbacks fill the
 * Impl during that poll, and Complete turns curl's code into a result. Every ending goes through
 * Impl::Finish, which frees the curl handle, so a transfer must leave the multi handle and the
 * active map before Finish runs.
 */
#include "engine/net/WebRequest.h"

#include <curl/curl.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <map>
#include <mutex>
#include <optional>
#include <system_error>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace engine {
namespace fs = std::filesystem;

namespace {

// The size test comes first because std::equal reads as many characters from b as a holds. The
// casts matter because tolower is undefined for a negative char.
bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

// The explicit length 3 keeps the NUL in the set; a plain literal would end before it.
bool HasLineBreakOrNul(std::string_view s) { return s.find_first_of(std::string_view("\r\n\0", 3)) != std::string_view::npos; }

// Text of nothing but blanks makes both searches return npos, and the result is then an empty
// string.
std::string Trim(std::string_view s) {
    size_t b = s.find_first_not_of(" \t\r\n"), e = s.find_last_not_of(" \t\r\n");
    return b == std::string_view::npos ? std::string() : std::string(s.substr(b, e - b + 1));
}

// The scheme of an address (RFC 3986: a letter, then letters, digits, "+", "-" or "."), lower case.
std::optional<std::string> SchemeOf(std::string_view url) {
    size_t colon = url.find(':');
    if (colon == std::string_view::npos || colon == 0 || !std::isalpha(static_cast<unsigned char>(url[0]))) return std::nullopt;
    std::string scheme;
    for (char ch : url.substr(0, colon)) {
        auto c = static_cast<unsigned char>(ch);
        if (!std::isalnum(c) && c != '+' && c != '-' && c != '.') return std::nullopt;
        scheme += static_cast<char>(std::tolower(c));
    }
    return scheme;
}

// Whether curl can make sense of the whole address.
bool WellFormed(const std::string& url) {
    // This only parses; nothing is sent. With flags 0 curl also rejects schemes it does not
    // support, so SendWebRequest checks the scheme first to give the clearer message.
    CURLU* u = curl_url();
    if (!u) return false;
    bool ok = curl_url_set(u, CURLUPART_URL, url.c_str(), 0) == CURLUE_OK;
    curl_url_cleanup(u);
    return ok;
}

class NetSystem;

}  // namespace

// State of one request, shared by its handles and, while it runs, by NetSystem::active. That last
// reference keeps it alive once the handles are gone, which curl needs because it holds raw
// pointers into this object.
struct WebRequest::Impl {
    // Stages only move forward. A refused request passes from Sending to Done within
    // SendWebRequest, and an abort before sending goes straight from Created to Done.
    enum class Stage { Created, Sending, Done };

    std::string url, method;
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;
    bool hasBody = false;
    double timeout = 0;
    fs::path target;
    AsyncOperation op;

    Stage stage = Stage::Created;
    bool remote = false;  // http or https
    CURL* easy = nullptr;
    // curl does not copy this list, so it must live as long as the easy handle.
    curl_slist* headerList = nullptr;
    std::string response;
    std::FILE* file = nullptr;
    fs::path tempFile;
    // Set by OnBody, so that Complete can tell a failed file write from other causes of curl's
    // write error.
    bool writeFailed = false;
    std::string statusLine;
    std::vector<std::pair<std::string, std::string>> responseHeaders;
    char errorBuffer[CURL_ERROR_SIZE] = {};
    // Last figures from OnProgress. They outlive the curl handle, so downloadedBytes() still
    // answers after the end.
    curl_off_t dlNow = 0, dlTotal = 0, ulNow = 0, ulTotal = 0;

    WebRequestResult result = WebRequestResult::InProgress;
    long code = 0;
    std::string error;

    ~Impl() {
        ReleaseTransfer();
        DropTempFile();
    }

    void ReleaseTransfer() {
        // The easy handle goes first because it still refers to the header list. Both pointers are
        // reset, so a second call does nothing.
        if (easy) curl_easy_cleanup(easy);
        easy = nullptr;
        if (headerList) curl_slist_free_all(headerList);
        headerList = nullptr;
    }

    void DropTempFile() {
        // The stream is closed before its file is removed. After a successful commit both members
        // are already empty and nothing is deleted.
        if (file) std::fclose(file);
        file = nullptr;
        if (!tempFile.empty()) {
            std::error_code ec;
            fs::remove(tempFile, ec);
            tempFile.clear();
        }
    }

    // Ends the request with a result; the operation completes (callbacks run) last.
    void Finish(WebRequestResult r, std::string message) {
        // The first ending stands; a later one changes neither result nor message and does not
        // complete the operation again.
        if (stage == Stage::Done) return;
        stage = Stage::Done;
        result = r;
        error = std::move(message);
        // Removes a partial body, or the whole body of an error answer. On success CommitTempFile
        // has already moved the file to the target.
        if (r != WebRequestResult::Success) DropTempFile();
        ReleaseTransfer();
        op.SetProgress(1.f);
        op.Complete();
    }

    bool OpenTempFile();
    bool CommitTempFile();
};

namespace {

// Receives the body in pieces. With a download file, the body of a 404 answer goes there too, so
// text() stays empty and the file is dropped in Finish.
size_t OnBody(char* data, size_t size, size_t count, void* user) {
    auto* r = static_cast<WebRequest::Impl*>(user);
    size_t n = size * count;
    if (r->file) {
        if (std::fwrite(data, 1, n, r->file) != n) {
            r->writeFailed = true;
            return 0;  // curl ends the transfer with a write error
        }
    } else {
        r->response.append(data, n);
    }
    return n;
}

// Gets one header line per call, not NUL-terminated, hence the view with a length. "X-Song:
// tutorial" is stored as "X-Song" and "tutorial"; the blank line that ends the headers has no
// colon and is skipped.
size_t OnHeader(char* data, size_t size, size_t count, void* user) {
    auto* r = static_cast<WebRequest::Impl*>(user);
    size_t n = size * count;
    std::string_view line(data, n);
    if (line.substr(0, 5) == "HTTP/") {  // a new response (after a redirect or 100-continue)
        r->statusLine = Trim(line);
        // Keeps only the headers of the last response, so a redirect's own headers do not mix with
        // those of the final answer.
        r->responseHeaders.clear();
    } else if (auto colon = line.find(':'); colon != std::string_view::npos) {
        r->responseHeaders.emplace_back(Trim(line.substr(0, colon)), Trim(line.substr(colon + 1)));
    }
    return n;
}

// Returning 0 lets the transfer go on; another value could make curl end it. A total of 0 means
// the size is not known.
int OnProgress(void* user, curl_off_t dlTotal, curl_off_t dlNow, curl_off_t ulTotal, curl_off_t ulNow) {
    auto* r = static_cast<WebRequest::Impl*>(user);
    r->dlTotal = dlTotal;
    r->dlNow = dlNow;
    r->ulTotal = ulTotal;
    r->ulNow = ulNow;
    return 0;
}

// Owns the curl multi handle and the running transfers. An easy handle is in multi exactly while
// it has an entry in active, so both must be changed together.
class NetSystem final : public FrameSystem {
public:
    NetSystem() {
        // curl's global setup belongs to the process, so it runs once however many NetSystem
        // objects are created.
        static std::once_flag once;
        std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
        multi = curl_multi_init();
    }

    ~NetSystem() override {
        // Finish runs callbacks, so the walk goes over a local map and not over the member they
        // might change.
        auto running = std::move(active);
        for (auto& [easy, r] : running) {
            // Must come before Finish, which frees the easy handle; curl requires a handle to
            // leave the multi handle first.
            curl_multi_remove_handle(multi, easy);
            r->Finish(WebRequestResult::ConnectionError, "Request aborted: the engine shut down");
        }
        curl_multi_cleanup(multi);
    }

    static NetSystem& Get() { return Engine::System<NetSystem>(); }

    void Start(const std::shared_ptr<WebRequest::Impl>& r) {
        // On failure the request ends here and never enters active.
        if (!multi || curl_multi_add_handle(multi, r->easy) != CURLM_OK) {
            r->Finish(WebRequestResult::ConnectionError, "cannot start the request");
            return;
        }
        active[r->easy] = r;
    }

    void Abort(WebRequest::Impl& r) {
        auto it = active.find(r.easy);
        // Also covers a request Poll has already taken out of the map but not yet completed: the
        // abort does nothing and its real result follows.
        if (it == active.end()) return;
        // Erasing the entry could drop the last reference, so this one keeps r alive through
        // Finish.
        auto keep = it->second;
        curl_multi_remove_handle(multi, r.easy);
        active.erase(it);
        r.Finish(WebRequestResult::ConnectionError, "Request aborted");
    }

    void OnPhase(FramePhase phase) override {
        if (phase == FramePhase::Input) Poll();
    }

    void Poll() {
        if (active.empty()) return;
        int running = 0;
        // Does what can be done without waiting and returns. The curl callbacks run inside this
        // call, on this thread, so the Impl fields need no lock.
        curl_multi_perform(multi, &running);
        std::vector<std::pair<std::shared_ptr<WebRequest::Impl>, CURLcode>> done;
        int left = 0;
        while (CURLMsg* msg = curl_multi_info_read(multi, &left)) {
            if (msg->msg != CURLMSG_DONE) continue;
            auto it = active.find(msg->easy_handle);
            if (it == active.end()) continue;
            // The result is copied out before the handle is removed, because removal invalidates
            // the memory msg points to.
            done.emplace_back(it->second, msg->data.result);
            curl_multi_remove_handle(multi, msg->easy_handle);
            active.erase(it);
        }
        for (auto& [easy, r] : active) {
            // With an unknown size the operation's progress stays as it was; Finish sets it to 1
            // at the end.
            if (r->dlTotal > 0) r->op.SetProgress(static_cast<float>(r->dlNow) / static_cast<float>(r->dlTotal));
        }
        // Completion waits until both loops are over, because callbacks may start or abort
        // requests and so change active. The shared pointers in done keep each Impl alive
        // meanwhile.
        for (auto& [r, code] : done) Complete(*r, code);
    }

    // Maps curl's code to a result. curl reports success for any complete answer, so a status of
    // 400 or above is checked separately; a file address has no status and skips that check.
    void Complete(WebRequest::Impl& r, CURLcode code) {
        curl_easy_getinfo(r.easy, CURLINFO_RESPONSE_CODE, &r.code);
        WebRequestResult result = WebRequestResult::Success;
        std::string message;
        if (code == CURLE_OK) {
            if (r.remote && r.code >= 400) {
                result = WebRequestResult::ProtocolError;
                // The message is the whole status line, such as "HTTP/1.1 404 Not Found".
                message = r.statusLine.empty() ? "HTTP error " + std::to_string(r.code) : r.statusLine;
            }
        } else if (code == CURLE_WRITE_ERROR && r.writeFailed) {
            result = WebRequestResult::DataProcessingError;
            message = "cannot write " + r.target.string();
        } else if (code == CURLE_BAD_CONTENT_ENCODING) {
            result = WebRequestResult::DataProcessingError;
            message = r.errorBuffer[0] ? r.errorBuffer : curl_easy_strerror(code);
        } else if (code == CURLE_OPERATION_TIMEDOUT) {
            result = WebRequestResult::ConnectionError;
            message = "Request timeout";
        } else {
            result = WebRequestResult::ConnectionError;
            message = r.errorBuffer[0] ? r.errorBuffer : curl_easy_strerror(code);
        }
        // The target is replaced only for a result that is still a success; a failed commit turns
        // it into a processing error.
        if (result == WebRequestResult::Success && r.file && !r.CommitTempFile()) {
            result = WebRequestResult::DataProcessingError;
            message = "cannot store the download as " + r.target.string();
        }
        // A 404 counts as connected, a timeout or a cut-off transfer does not. Abort goes straight
        // to Finish and leaves the value alone.
        if (r.remote) lastRemoteConnected = result != WebRequestResult::ConnectionError;
        if (result != WebRequestResult::Success && !r.target.empty()) {
            Log::Warning("download of " + r.url + " failed (" + message + "); " + r.target.string() + " left as it was");
        }
        r.Finish(result, message);
    }

    CURLM* multi = nullptr;
    std::map<CURL*, std::shared_ptr<WebRequest::Impl>> active;
    // Empty until a first http or https transfer has been completed.
    std::optional<bool> lastRemoteConnected;
    std::optional<NetworkReachability> reachabilityOverride;
};

}  // namespace

bool WebRequest::Impl::OpenTempFile() {
    std::error_code ec;
    fs::path folder = target.parent_path();
    if (!folder.empty()) fs::create_directories(folder, ec);
    // The target "MusicData/song.mp3" gives "MusicData/.song.mp3.part-" plus six characters that
    // mkstemp writes into pattern itself. Sharing the target's folder keeps both on one file
    // system, as the later rename needs.
    std::string pattern = (folder / ("." + target.filename().string() + ".part-XXXXXX")).string();
    int fd = mkstemp(pattern.data());
    if (fd < 0) return false;
    file = fdopen(fd, "wb");
    if (!file) {
        ::close(fd);
        fs::remove(pattern, ec);
        return false;
    }
    tempFile = pattern;
    return true;
}

bool WebRequest::Impl::CommitTempFile() {
    // The data is pushed to disk before the rename, so the target name does not come to stand for
    // content that is not yet stored.
    bool ok = std::fflush(file) == 0 && fsync(fileno(file)) == 0;
    // fclose stands before "&& ok" so that it runs even after a failed flush.
    ok = std::fclose(file) == 0 && ok;
    file = nullptr;
    if (!ok) return false;
    std::error_code ec;
    fs::rename(tempFile, target, ec);
    // tempFile stays set on failure, so that Finish can delete the file.
    if (ec) return false;
    tempFile.clear();
    return true;
}

// --- WebRequest ----------------------------------------------------------------------------------

WebRequest::WebRequest(std::string url, std::string method) : impl(std::make_shared<Impl>()) {
    impl->url = std::move(url);
    impl->method = std::move(method);
    // Finish completes this copy of the base operation, so a handle's isDone() relies on copies of
    // an AsyncOperation sharing their state.
    impl->op = static_cast<const AsyncOperation&>(*this);
}

WebRequest WebRequest::Get(std::string url) { return WebRequest(std::move(url), "GET"); }

WebRequest WebRequest::Post(std::string url, std::string body, std::string_view contentType) {
    WebRequest r(std::move(url), "POST");
    r.SetBody(std::move(body));
    if (!contentType.empty()) r.SetRequestHeader("Content-Type", contentType);
    return r;
}

WebRequest WebRequest::Put(std::string url, std::string body) {
    WebRequest r(std::move(url), "PUT");
    r.SetBody(std::move(body));
    return r;
}

bool WebRequest::SetRequestHeader(std::string_view name, std::string_view value) {
    if (name.empty() || HasLineBreakOrNul(name) || HasLineBreakOrNul(value) || name.find(':') != std::string_view::npos) {
        Log::Error("web request " + impl->url + ": header \"" + std::string(name.substr(0, 64)) + "\" refused (empty name, colon, line break or NUL)");
        return false;
    }
    for (auto& [n, v] : impl->headers) {
        // A name set twice keeps its first spelling and takes the new value, so one line goes out.
        if (EqualsIgnoreCase(n, name)) {
            v = value;
            return true;
        }
    }
    impl->headers.emplace_back(name, value);
    return true;
}

void WebRequest::SetBody(std::string body) {
    impl->body = std::move(body);
    impl->hasBody = true;
}

void WebRequest::SetTimeout(double seconds) { impl->timeout = std::max(0.0, seconds); }
void WebRequest::SetDownloadFile(std::filesystem::path target) { impl->target = std::move(target); }

// A request can be sent once; a second call logs an error and returns the same operation. Failures
// found here finish the request before the return, so the caller gets an operation that is already
// done.
AsyncOperation WebRequest::SendWebRequest() {
    Impl& r = *impl;
    if (r.stage != Impl::Stage::Created) {
        Log::Error("web request " + r.url + " was already sent");
        return r.op;
    }
    r.stage = Impl::Stage::Sending;

    auto scheme = SchemeOf(r.url);
    if (scheme && *scheme != "http" && *scheme != "https" && *scheme != "file") {
        Log::Error("web request refused: unsupported address scheme \"" + *scheme + "\" in " + r.url);
        r.Finish(WebRequestResult::ConnectionError, "unsupported address scheme \"" + *scheme + "\" (only http, https and file)");
        return r.op;
    }
    if (!scheme || !WellFormed(r.url)) {
        Log::Error("web request refused: malformed address \"" + r.url + "\"");
        r.Finish(WebRequestResult::ConnectionError, "malformed address");
        return r.op;
    }
    r.remote = *scheme != "file";

    // Opened before curl starts, so an unwritable target fails before anything is sent.
    if (!r.target.empty() && !r.OpenTempFile()) {
        Log::Error("web request " + r.url + ": cannot create a temporary file beside " + r.target.string());
        r.Finish(WebRequestResult::DataProcessingError, "cannot write " + r.target.string());
        return r.op;
    }

    r.easy = curl_easy_init();
    if (!r.easy) {
        r.Finish(WebRequestResult::ConnectionError, "cannot start the request");
        return r.op;
    }
    CURL* e = r.easy;
    curl_easy_setopt(e, CURLOPT_URL, r.url.c_str());
    curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https,file");
    // Narrower than the list above: a redirect may not lead to a file address.
    curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(e, CURLOPT_MAXREDIRS, 32L);
    // Keeps curl from using signals for its timeouts, as those would affect the whole process.
    curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(e, CURLOPT_ACCEPT_ENCODING, "");
    curl_easy_setopt(e, CURLOPT_ERRORBUFFER, r.errorBuffer);
    curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, OnBody);
    curl_easy_setopt(e, CURLOPT_WRITEDATA, &r);
    curl_easy_setopt(e, CURLOPT_HEADERFUNCTION, OnHeader);
    curl_easy_setopt(e, CURLOPT_HEADERDATA, &r);
    curl_easy_setopt(e, CURLOPT_XFERINFOFUNCTION, OnProgress);
    curl_easy_setopt(e, CURLOPT_XFERINFODATA, &r);
    // curl leaves progress calls off by default, and OnProgress would not run without this.
    curl_easy_setopt(e, CURLOPT_NOPROGRESS, 0L);
    // 0.3 seconds become 300 ms. At 0 the option stays unset and curl sets no limit on the
    // transfer.
    if (r.timeout > 0) curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, static_cast<long>(r.timeout * 1000.0));

    if (r.method == "HEAD") {
        curl_easy_setopt(e, CURLOPT_NOBODY, 1L);
    } else if (r.hasBody || r.method == "POST" || r.method == "PUT") {
        // curl keeps this pointer and does not copy the data, so body must not change until the
        // transfer ends. The option also turns the request into a POST, which is why other methods
        // put their name back below.
        curl_easy_setopt(e, CURLOPT_POSTFIELDS, r.body.data());
        curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(r.body.size()));
        if (r.method != "POST") curl_easy_setopt(e, CURLOPT_CUSTOMREQUEST, r.method.c_str());
    } else if (r.method != "GET") {
        curl_easy_setopt(e, CURLOPT_CUSTOMREQUEST, r.method.c_str());
    }

    bool hasContentType = false;
    for (auto& [name, value] : r.headers) {
        hasContentType = hasContentType || EqualsIgnoreCase(name, "Content-Type");
        std::string line = value.empty() ? name + ";" : name + ": " + value;  // "Name;" sends an empty value
        // curl copies the text, so the local line may go out of scope.
        r.headerList = curl_slist_append(r.headerList, line.c_str());
    }
    // curl would label a body as a form; a raw body is octets unless the caller says otherwise.
    if (r.hasBody && !hasContentType) r.headerList = curl_slist_append(r.headerList, "Content-Type: application/octet-stream");
    // A name without a value removes the header curl might add itself, so a larger body is sent
    // without first waiting for a 100-continue.
    r.headerList = curl_slist_append(r.headerList, "Expect:");
    curl_easy_setopt(e, CURLOPT_HTTPHEADER, r.headerList);

    NetSystem::Get().Start(impl);
    return r.op;
}

void WebRequest::Abort() {
    Impl& r = *impl;
    // A running request must be taken out of NetSystem first. An unsent one just finishes, and
    // sending it later is refused; a finished one is left as it is.
    if (r.stage == Impl::Stage::Sending) NetSystem::Get().Abort(r);
    else if (r.stage == Impl::Stage::Created) r.Finish(WebRequestResult::ConnectionError, "Request aborted");
}

const std::string& WebRequest::url() const { return impl->url; }
const std::string& WebRequest::method() const { return impl->method; }
WebRequestResult WebRequest::result() const { return impl->result; }
long WebRequest::responseCode() const { return impl->code; }
const std::string& WebRequest::error() const { return impl->error; }

float WebRequest::downloadProgress() const {
    if (impl->stage == Impl::Stage::Done) return 1.f;
    return impl->dlTotal > 0 ? static_cast<float>(impl->dlNow) / static_cast<float>(impl->dlTotal) : 0.f;
}

float WebRequest::uploadProgress() const {
    if (impl->stage == Impl::Stage::Done) return 1.f;
    // A request without a body stays at 0 until it is done and then jumps to 1.
    return impl->ulTotal > 0 ? static_cast<float>(impl->ulNow) / static_cast<float>(impl->ulTotal) : 0.f;
}

uint64_t WebRequest::downloadedBytes() const { return static_cast<uint64_t>(std::max<curl_off_t>(0, impl->dlNow)); }
// The view points into the stored body. It ends with the last reference to the request, and a poll
// that appends more data can invalidate it.
std::string_view WebRequest::text() const { return impl->response; }
std::span<const uint8_t> WebRequest::data() const {
    return {reinterpret_cast<const uint8_t*>(impl->response.data()), impl->response.size()};
}

std::string WebRequest::GetResponseHeader(std::string_view name) const {
    for (auto& [n, v] : impl->responseHeaders) {
        // Returns the first match; repeated headers such as Set-Cookie have to be read from
        // responseHeaders().
        if (EqualsIgnoreCase(n, name)) return v;
    }
    return {};
}

const std::vector<std::pair<std::string, std::string>>& WebRequest::responseHeaders() const { return impl->responseHeaders; }

std::string WebRequest::EscapeURL(std::string_view text) {
    static const char* hex = "0123456789ABCDEF";
    std::string out;
    // Worst case, where each byte becomes three characters.
    out.reserve(text.size() * 3);
    for (unsigned char c : text) {
        if (std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~') {
            out += static_cast<char>(c);
        } else {
            out += '%';
            // High half first, then the low half: a space is 0x20 and becomes "%20".
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out;
}

// --- Network -------------------------------------------------------------------------------------

NetworkReachability Network::reachability() {
    auto& s = NetSystem::Get();
    // The override wins over the last outcome, and with neither the answer is reachable, so a
    // first request is not held back.
    if (s.reachabilityOverride) return *s.reachabilityOverride;
    if (s.lastRemoteConnected && !*s.lastRemoteConnected) return NetworkReachability::NotReachable;
    return NetworkReachability::ReachableViaLocalAreaNetwork;
}

void Network::SetReachabilityOverride(NetworkReachability value) { NetSystem::Get().reachabilityOverride = value; }
void Network::ClearReachabilityOverride() { NetSystem::Get().reachabilityOverride.reset(); }
// Refused requests never enter the map, and finished ones leave it before their callbacks run.
int Network::activeRequestCount() { return static_cast<int>(NetSystem::Get().active.size()); }

}  // namespace engine
