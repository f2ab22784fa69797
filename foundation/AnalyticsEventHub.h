#pragma once
// What players do, reported to the analytics service through five small trackers. Each call
// becomes one event whose identifier is a fixed prefix and the given ids joined by ":" (the ids
// are sent as they are, an empty one included). Every folder reads its tracker from the hub:
//
//     AnalyticsEventHub::Instance().NavigationMenuEvents().OnClick("FreePlay");
//
// The trackers hold nothing and send to the analytics service of the running world, so the hub
// is one per process. A tracker can be replaced (a silent one, a recording one in a test); later
// calls of that kind go to the replacement. Main thread only.
#include <memory>
#include <string>

namespace starcue {

class IAnalyticsTracker {
public:
    virtual ~IAnalyticsTracker() = default;
};

class ICustomGameEvent : public IAnalyticsTracker {
public:
    virtual void OnDesignEvent(const std::string& eventId) = 0;
    virtual void OnDesignEvent(const std::string& eventId, int value) = 0;
    virtual void OnCollectedAchievement(const std::string& achievementId) = 0;
    // Progression events of one play: start, complete and fail carry the same id.
    virtual void OnProgressionStart(const std::string& progressionId) = 0;
    virtual void OnProgressionComplete(const std::string& progressionId, int score) = 0;
    virtual void OnProgressionFail(const std::string& progressionId, int score) = 0;
};

class IBannerAdsEvent : public IAnalyticsTracker {
public:
    virtual void OnBannerClick(const std::string& bannerKind) = 0;
};

class IChallengeEvent : public IAnalyticsTracker {
public:
    virtual void OnStartedChallenge(const std::string& challengeId, const std::string& achievementId) = 0;
    virtual void OnChallengeCollected(const std::string& challengeId, const std::string& achievementId) = 0;
    virtual void OnWatchAdsToGetOver(const std::string& challengeId, const std::string& achievementId) = 0;
    virtual void OnWatchAdsToPlay(const std::string& challengeId, const std::string& achievementId) = 0;
    virtual void OnChallengeFailed(const std::string& challengeId, const std::string& achievementId) = 0;
    // Broken while playing (":playing") and at the end of the song (":endGame").
    virtual void OnBrokeChallenge(const std::string& challengeId, const std::string& achievementId) = 0;
    virtual void OnBrokeChallengeEndGame(const std::string& challengeId, const std::string& achievementId) = 0;
};

class IFreePlayEvent : public IAnalyticsTracker {
public:
    virtual void OnBotPlay(const std::string& songName) = 0;
    virtual void OnCustomTime(const std::string& songName) = 0;
};

class INavigationMenu : public IAnalyticsTracker {
public:
    virtual void OnClick(const std::string& label) = 0;
};

class AnalyticsEventHub {
public:
    static AnalyticsEventHub& Instance();

    ICustomGameEvent& CustomGameEvents() const { return *customGameEvents; }
    IBannerAdsEvent& BannerAdsEvents() const { return *bannerAdsEvents; }
    IChallengeEvent& ChallengeEvents() const { return *challengeEvents; }
    IFreePlayEvent& FreePlayEvents() const { return *freePlayEvents; }
    INavigationMenu& NavigationMenuEvents() const { return *navigationMenuEvents; }

    // Replacements; none is ignored (the hub always has a tracker of each kind).
    void SetCustomGameEvents(std::shared_ptr<ICustomGameEvent> tracker);
    void SetBannerAdsEvents(std::shared_ptr<IBannerAdsEvent> tracker);
    void SetChallengeEvents(std::shared_ptr<IChallengeEvent> tracker);
    void SetFreePlayEvents(std::shared_ptr<IFreePlayEvent> tracker);
    void SetNavigationMenuEvents(std::shared_ptr<INavigationMenu> tracker);
    // Back to the trackers that send to the analytics service.
    void ResetTrackers();

private:
    AnalyticsEventHub();

    std::shared_ptr<ICustomGameEvent> customGameEvents;
    std::shared_ptr<IBannerAdsEvent> bannerAdsEvents;
    std::shared_ptr<IChallengeEvent> challengeEvents;
    std::shared_ptr<IFreePlayEvent> freePlayEvents;
    std::shared_ptr<INavigationMenu> navigationMenuEvents;
};

}  // namespace starcue
