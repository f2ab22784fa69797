/*
 * Turns game actions into event identifiers and sends them to the analytics service. A single hub
 * owns one tracker per kind of event, and callers reach the service through the tracker
 * interfaces. The default trackers have no state and look the service up on each call. The
 * constructor fills all slots and the setters refuse null, which lets the accessors dereference
 * them without a check.
 */
#include "foundation/AnalyticsEventHub.h"

#include <utility>

#include "engine/services/Services.h"

namespace starcue {

namespace {

void Design(const std::string& eventId) { engine::Services::analytics().DesignEvent(eventId); }

class CustomGameEventTracker final : public ICustomGameEvent {
public:
    void OnDesignEvent(const std::string& eventId) override { Design(eventId); }
    void OnDesignEvent(const std::string& eventId, int value) override {
        // Goes to the service directly because the Design helper carries no value.
        engine::Services::analytics().DesignEvent(eventId, value);
    }
    void OnCollectedAchievement(const std::string& achievementId) override {
        Design("ICustomGameEvent:OnCollectedAchievement:" + achievementId);
    }
    void OnProgressionStart(const std::string& progressionId) override {
        engine::Services::analytics().ProgressionEvent(engine::ProgressionStatus::Start, progressionId);
    }
    void OnProgressionComplete(const std::string& progressionId, int score) override {
        // The two empty arguments fill the places between the progression id and the score, so the
        // score lands in its own parameter.
        engine::Services::analytics().ProgressionEvent(engine::ProgressionStatus::Complete, progressionId, {}, {}, score);
    }
    void OnProgressionFail(const std::string& progressionId, int score) override {
        engine::Services::analytics().ProgressionEvent(engine::ProgressionStatus::Fail, progressionId, {}, {}, score);
    }
};

class BannerAdsEventTracker final : public IBannerAdsEvent {
public:
    // The kind follows a hyphen, not a colon, so it belongs to the second part of the identifier:
    // "top" gives "BannerAds:Click-top".
    void OnBannerClick(const std::string& bannerKind) override { Design("BannerAds:Click-" + bannerKind); }
};

// All challenge events share one layout, built by Send; the methods differ only in the event name
// and suffix.
class ChallengeEventTracker final : public IChallengeEvent {
public:
    void OnStartedChallenge(const std::string& challengeId, const std::string& achievementId) override {
        Send("OnStartedChallenge", challengeId, achievementId, "");
    }
    void OnChallengeCollected(const std::string& challengeId, const std::string& achievementId) override {
        Send("OnChallengeCollected", challengeId, achievementId, "");
    }
    void OnWatchAdsToGetOver(const std::string& challengeId, const std::string& achievementId) override {
        Send("OnWatchAdsToGetOver", challengeId, achievementId, "");
    }
    void OnWatchAdsToPlay(const std::string& challengeId, const std::string& achievementId) override {
        Send("OnWatchAdsToPlay", challengeId, achievementId, "");
    }
    void OnChallengeFailed(const std::string& challengeId, const std::string& achievementId) override {
        Send("OnChallengeFailed", challengeId, achievementId, "");
    }
    void OnBrokeChallenge(const std::string& challengeId, const std::string& achievementId) override {
        Send("OnBrokeChallenge", challengeId, achievementId, ":playing");
    }
    void OnBrokeChallengeEndGame(const std::string& challengeId, const std::string& achievementId) override {
        // Uses the same event name as OnBrokeChallenge on purpose of the layout: only the suffix
        // tells the two apart.
        Send("OnBrokeChallenge", challengeId, achievementId, ":endGame");
    }

private:
    static void Send(const char* what, const std::string& challengeId, const std::string& achievementId,
                     const char* suffix) {
        // The suffix brings its own colon, so an empty one adds nothing. With ids c1 and a1, a
        // break at the end gives "IChallengeEvent:OnBrokeChallenge:c1:a1:endGame".
        Design(std::string("IChallengeEvent:") + what + ":" + challengeId + ":" + achievementId + suffix);
    }
};

class FreePlayEventTracker final : public IFreePlayEvent {
public:
    // The double colon leaves an empty part before the song name, as in "FreePlay:BotPlay::song1".
    // It is part of the identifier, so dropping it would report a different event.
    void OnBotPlay(const std::string& songName) override { Design("FreePlay:BotPlay::" + songName); }
    void OnCustomTime(const std::string& songName) override { Design("FreePlay:CustomTime::" + songName); }
};

class NavigationMenuEventTracker final : public INavigationMenu {
public:
    void OnClick(const std::string& label) override { Design("INavigationMenu:click:" + label); }
};

// A null tracker leaves the slot as it was. Otherwise the slot gives up its share of the old
// tracker, which is destroyed if nobody else holds it, so a reference taken earlier from an
// accessor should not be kept across a replacement.
template <class T>
void Replace(std::shared_ptr<T>& slot, std::shared_ptr<T> tracker) {
    if (tracker) slot = std::move(tracker);
}

}  // namespace

AnalyticsEventHub& AnalyticsEventHub::Instance() {
    // Built on the first call, with its trackers already in place, and kept until the process
    // ends.
    static AnalyticsEventHub hub;
    return hub;
}

AnalyticsEventHub::AnalyticsEventHub() { ResetTrackers(); }

// Makes new default trackers for all five slots, so it undoes every replacement at once, not just
// one kind.
void AnalyticsEventHub::ResetTrackers() {
    customGameEvents = std::make_shared<CustomGameEventTracker>();
    bannerAdsEvents = std::make_shared<BannerAdsEventTracker>();
    challengeEvents = std::make_shared<ChallengeEventTracker>();
    freePlayEvents = std::make_shared<FreePlayEventTracker>();
    navigationMenuEvents = std::make_shared<NavigationMenuEventTracker>();
}

void AnalyticsEventHub::SetCustomGameEvents(std::shared_ptr<ICustomGameEvent> t) { Replace(customGameEvents, std::move(t)); }
void AnalyticsEventHub::SetBannerAdsEvents(std::shared_ptr<IBannerAdsEvent> t) { Replace(bannerAdsEvents, std::move(t)); }
void AnalyticsEventHub::SetChallengeEvents(std::shared_ptr<IChallengeEvent> t) { Replace(challengeEvents, std::move(t)); }
void AnalyticsEventHub::SetFreePlayEvents(std::shared_ptr<IFreePlayEvent> t) { Replace(freePlayEvents, std::move(t)); }
void AnalyticsEventHub::SetNavigationMenuEvents(std::shared_ptr<INavigationMenu> t) {
    Replace(navigationMenuEvents, std::move(t));
}

}  // namespace starcue
