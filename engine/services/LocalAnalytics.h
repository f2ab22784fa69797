#pragma once
// The analytics service of desktop and test builds. Every event becomes one JSON line appended
// to "analytics.jsonl" in its folder (flushed per line, so a crash keeps what was sent):
//   {"time":"2026-01-02T03:04:05.678Z","category":"design","eventId":"Ads:ShowAds:NotMain","value":1}
// Remote values come from "remote_config.json" in the same folder (one JSON object: key to
// value; strings as they are, other values as their JSON text), or, when an address is given,
// from that address; the ready flag turns true once they were read. A missing or bad source is
// logged and leaves the flag false, so the game keeps its stored values. The fetch from an
// address ends after a time-out (30 s unless set). Initialize() starts it once; later calls do
// nothing.
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>

#include "engine/services/AnalyticsService.h"

namespace engine {

class JsonBuilder;

class LocalAnalytics final : public AnalyticsService {
public:
    explicit LocalAnalytics(std::filesystem::path folder, std::string remoteAddress = {});

    void Initialize() override;
    void SetRemoteTimeout(double seconds) { remoteTimeout = seconds; }
    void DesignEvent(std::string_view eventId) override;
    void DesignEvent(std::string_view eventId, double value) override;
    void ProgressionEvent(ProgressionStatus status, std::string_view progression01, std::string_view progression02 = {},
                          std::string_view progression03 = {}) override;
    void ProgressionEvent(ProgressionStatus status, std::string_view progression01, std::string_view progression02,
                          std::string_view progression03, int score) override;
    void ResourceEvent(ResourceFlow flow, std::string_view currency, double amount, std::string_view itemType,
                       std::string_view itemId) override;
    void AdEvent(AdAction action, AdType type, std::string_view network, std::string_view placement) override;

    bool IsRemoteConfigsReady() const override { return ready; }
    std::string GetRemoteConfigsValueAsString(std::string_view key, std::string_view defaultValue = "") const override;

    std::filesystem::path eventsFile() const { return folder / "analytics.jsonl"; }
    std::filesystem::path remoteConfigFile() const { return folder / "remote_config.json"; }

private:
    void Append(const JsonBuilder& event);
    void Progression(ProgressionStatus status, std::string_view p1, std::string_view p2, std::string_view p3, const int* score);
    bool ReadRemoteValues(std::string_view text, std::string_view source);

    std::filesystem::path folder;
    std::string remoteAddress;
    std::ofstream out;
    bool openFailed = false;
    bool ready = false;
    bool initialized = false;
    double remoteTimeout = 30.0;
    std::map<std::string, std::string, std::less<>> remote;
    std::shared_ptr<bool> alive = std::make_shared<bool>(true);  // for the remote fetch's callback
};

}  // namespace engine
