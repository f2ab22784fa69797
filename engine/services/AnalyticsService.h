#pragma once
// The analytics service: design, progression, resource and advert events, and remote
// configuration values (text by key) with a ready flag that turns true once values arrived.
#include <string>
#include <string_view>

namespace engine {

enum class ProgressionStatus { Start, Complete, Fail };
enum class ResourceFlow { Source, Sink };
enum class AdAction { Clicked, Show, FailedShow, RewardReceived, Request, Loaded };
enum class AdType { Video, RewardedVideo, Playable, Interstitial, OfferWall, Banner, AppOpen };

class AnalyticsService {
public:
    virtual ~AnalyticsService() = default;

    // Starts the service (and the fetch of remote values).
    virtual void Initialize() = 0;

    virtual void DesignEvent(std::string_view eventId) = 0;
    virtual void DesignEvent(std::string_view eventId, double value) = 0;
    // Up to three levels ("week1", "song3"); empty levels are left out.
    virtual void ProgressionEvent(ProgressionStatus status, std::string_view progression01,
                                  std::string_view progression02 = {}, std::string_view progression03 = {}) = 0;
    virtual void ProgressionEvent(ProgressionStatus status, std::string_view progression01, std::string_view progression02,
                                  std::string_view progression03, int score) = 0;
    virtual void ResourceEvent(ResourceFlow flow, std::string_view currency, double amount, std::string_view itemType,
                               std::string_view itemId) = 0;
    virtual void AdEvent(AdAction action, AdType type, std::string_view network, std::string_view placement) = 0;

    virtual bool IsRemoteConfigsReady() const = 0;
    // The remote value of the key as text; the default when none came (or not ready yet).
    virtual std::string GetRemoteConfigsValueAsString(std::string_view key, std::string_view defaultValue = "") const = 0;
};

}  // namespace engine
