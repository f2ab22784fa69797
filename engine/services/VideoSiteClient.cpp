/*
 * Turns calls for videos into GET requests and their JSON answers into typed results. Each public
 * call first checks for an empty base address and answers Unavailable without a request; otherwise
 * it builds the URL and gives Fetch a small reader for its kind of answer. Fetch sorts out
 * transport errors, 404 and unreadable JSON in one place, so a reader just fills its result and
 * returns false when the answer can't be used. Callers see failures as a status and an error text
 * in the result.
 */
#include "engine/services/VideoSiteClient.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/json/JsonNode.h"
#include "engine/net/WebRequest.h"
#include "engine/services/UrlOpener.h"

namespace engine {
namespace {

VideoSummary ReadSummary(const JsonNode& v) {
    VideoSummary s;
    s.id = v["id"].AsString();
    s.title = v["title"].AsString();
    s.channel = v["channel"].AsString();
    s.thumbnailUrl = v["thumbnail"].AsString();
    s.durationSeconds = v["duration"].AsDouble();
    return s;
}

// Fetches `url` and hands the parsed answer to `read`, which fills the result; failures become
// the result's status and error.
template <class R, class Read>
AsyncResult<R> Fetch(const std::string& url, Read read) {
    AsyncResult<R> out;
    WebRequest request = WebRequest::Get(url);
    request.SendWebRequest();
    // The lambda's copy of `out` completes the same operation that the caller receives from the
    // return below.
    request.OnCompleted([out, request, read, url]() mutable {
        R r;
        if (request.result() == WebRequestResult::ProtocolError && request.responseCode() == 404) {
            r.status = VideoSiteStatus::NotFound;
            r.error = "no such video";
        } else if (request.result() != WebRequestResult::Success) {
            r.status = VideoSiteStatus::Failed;
            r.error = request.error();
        } else {
            JsonNode root = JsonNode::Parse(request.text(), url);
            if (!root.IsObject() || !read(root, r)) {
                // The reader may have filled some fields before it gave up, such as a refused
                // stream address; starting afresh keeps them from reaching the caller.
                r = R{};
                r.status = VideoSiteStatus::Failed;
                r.error = "unreadable answer from the video site";
                Log::Error("video site: unreadable answer from " + url);
            } else {
                r.status = VideoSiteStatus::Ok;
            }
        }
        out.Complete(std::move(r));
    });
    return out;
}

template <class R>
AsyncResult<R> Unavailable() {
    AsyncResult<R> out;
    R r;
    r.status = VideoSiteStatus::Unavailable;
    r.error = "no video site is configured";
    out.Complete(std::move(r));
    return out;
}

}  // namespace

HttpVideoSiteClient::HttpVideoSiteClient(std::string baseAddress) { SetBaseAddress(std::move(baseAddress)); }

void HttpVideoSiteClient::SetBaseAddress(std::string baseAddress) {
    while (!baseAddress.empty() && baseAddress.back() == '/') baseAddress.pop_back();
    base = std::move(baseAddress);
}

AsyncResult<VideoSearchResult> HttpVideoSiteClient::Search(std::string query, int maxResults) {
    if (base.empty()) return Unavailable<VideoSearchResult>();
    // Escaping keeps a '&' in the query from starting a new parameter. The count is held to 1 to
    // 50, so 0 asks for 1 and 200 asks for 50.
    std::string url = base + "/search?q=" + WebRequest::EscapeURL(query) + "&max=" + std::to_string(std::clamp(maxResults, 1, 50));
    return Fetch<VideoSearchResult>(url, [](const JsonNode& root, VideoSearchResult& r) {
        JsonNode items = root["items"];
        if (!items.IsArray()) return false;
        for (JsonNode item : items) {
            VideoSummary s = ReadSummary(item);
            // Entries without an id are skipped, since the other calls need one; the search still
            // succeeds, even with no videos left.
            if (!s.id.empty()) r.videos.push_back(std::move(s));
        }
        return true;
    });
}

AsyncResult<VideoDetailsResult> HttpVideoSiteClient::GetDetails(std::string videoId) {
    if (base.empty()) return Unavailable<VideoDetailsResult>();
    return Fetch<VideoDetailsResult>(base + "/videos/" + WebRequest::EscapeURL(videoId), [](const JsonNode& root, VideoDetailsResult& r) {
        // Assigns just the base part of the details; the description and view count follow
        // separately.
        static_cast<VideoSummary&>(r.details) = ReadSummary(root);
        r.details.description = root["description"].AsString();
        r.details.viewCount = root["views"].AsInt64();
        return !r.details.id.empty();
    });
}

AsyncResult<StreamAddressResult> HttpVideoSiteClient::GetStreamAddress(std::string videoId) {
    if (base.empty()) return Unavailable<StreamAddressResult>();
    return Fetch<StreamAddressResult>(base + "/videos/" + WebRequest::EscapeURL(videoId) + "/stream",
                                      [](const JsonNode& root, StreamAddressResult& r) {
                                          r.url = root["url"].AsString();
                                          return UrlOpener::IsOpenable(r.url);  // a web address, nothing else
                                      });
}

}  // namespace engine
