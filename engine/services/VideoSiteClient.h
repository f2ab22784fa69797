#pragma once
// A client of a public video site: search, video details and the address of a playable stream.
// The HTTP client speaks to a configurable base address (a gateway of our own in front of the
// site):
//   GET <base>/search?q=<query>&max=<n>  -> {"items": [<video>, ...]}
//   GET <base>/videos/<id>               -> <video> plus "description" and "views"
//   GET <base>/videos/<id>/stream        -> {"url": "https://..."}
// where <video> is {"id", "title", "channel", "duration" (seconds), "thumbnail"}. With no base
// address every call completes at once as Unavailable.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/AsyncOperation.h"

namespace engine {

enum class VideoSiteStatus {
    Ok,
    Unavailable,  // no site configured
    NotFound,     // no such video
    Failed,       // no connection, an error status or an answer that does not read
};

struct VideoSummary {
    std::string id, title, channel, thumbnailUrl;
    double durationSeconds = 0;
};

struct VideoDetails : VideoSummary {
    std::string description;
    int64_t viewCount = 0;
};

struct VideoSearchResult {
    VideoSiteStatus status = VideoSiteStatus::Failed;
    std::string error;
    std::vector<VideoSummary> videos;
};

struct VideoDetailsResult {
    VideoSiteStatus status = VideoSiteStatus::Failed;
    std::string error;
    VideoDetails details;
};

struct StreamAddressResult {
    VideoSiteStatus status = VideoSiteStatus::Failed;
    std::string error;
    std::string url;  // http or https only
};

class VideoSiteClient {
public:
    virtual ~VideoSiteClient() = default;
    virtual AsyncResult<VideoSearchResult> Search(std::string query, int maxResults = 10) = 0;
    virtual AsyncResult<VideoDetailsResult> GetDetails(std::string videoId) = 0;
    virtual AsyncResult<StreamAddressResult> GetStreamAddress(std::string videoId) = 0;
};

class HttpVideoSiteClient final : public VideoSiteClient {
public:
    explicit HttpVideoSiteClient(std::string baseAddress = {});
    void SetBaseAddress(std::string baseAddress);
    const std::string& baseAddress() const { return base; }

    AsyncResult<VideoSearchResult> Search(std::string query, int maxResults = 10) override;
    AsyncResult<VideoDetailsResult> GetDetails(std::string videoId) override;
    AsyncResult<StreamAddressResult> GetStreamAddress(std::string videoId) override;

private:
    std::string base;
};

}  // namespace engine
