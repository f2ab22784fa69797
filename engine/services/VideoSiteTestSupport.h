#pragma once
// Tests: a video site that answers stream-address requests only when the test tells it to.
#include <string>
#include <utility>
#include <vector>

#include "engine/services/VideoSiteClient.h"

namespace engine::testing {

class ScriptedVideoSite final : public VideoSiteClient {
public:
    AsyncResult<VideoSearchResult> Search(std::string, int) override { return {}; }  // never answered
    AsyncResult<VideoDetailsResult> GetDetails(std::string) override { return {}; }
    AsyncResult<StreamAddressResult> GetStreamAddress(std::string videoId) override {
        asked.push_back(videoId);
        pending.emplace_back();
        return pending.back();
    }

    // Completes every open stream-address request with `url` (status Ok), or with `status`.
    void Answer(std::string url, VideoSiteStatus status = VideoSiteStatus::Ok) {
        StreamAddressResult r;
        r.status = status;
        if (status == VideoSiteStatus::Ok) r.url = std::move(url);
        else r.error = "scripted failure";
        auto open = std::move(pending);
        for (auto& op : open) op.Complete(r);
    }

    std::vector<std::string> asked;

private:
    std::vector<AsyncResult<StreamAddressResult>> pending;
};

}  // namespace engine::testing
