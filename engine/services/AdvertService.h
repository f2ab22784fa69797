#pragma once
// The mobile advertising service with mediation, as the game sees it: banner views, and
// full-screen adverts (interstitial, rewarded, rewarded interstitial, app-open) that are loaded
// by unit id and then shown once. Every callback and event arrives on the main thread at the
// start of a later frame (through MainThread::Post), never inside the call that caused it.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Event.h"

namespace engine {

enum class AdvertKind { Banner, Interstitial, Rewarded, RewardedInterstitial, AppOpen };
const char* AdvertKindName(AdvertKind kind);  // "interstitial", "rewarded interstitial", ...

struct AdvertError {
    int code = 0;
    std::string message;
};

struct AdvertReward {
    std::string type;
    double amount = 0;
};

// An impression's estimated value ("paid" event).
struct AdvertValue {
    int64_t valueMicros = 0;
    std::string currencyCode;
};

// A loaded full-screen advert. It can be shown once.
class Advert {
public:
    virtual ~Advert() = default;
    virtual AdvertKind kind() const = 0;
    virtual const std::string& unitId() const = 0;
    virtual bool CanShowAd() const = 0;
    // onReward is called (on the main thread) when a rewarded kind grants its reward, before
    // onClosed; the other kinds never call it.
    virtual void Show(std::function<void(const AdvertReward&)> onReward = {}) = 0;
    virtual void Destroy() = 0;
    // Which network of the mediation served it, as text.
    virtual std::string ResponseInfo() const = 0;

    Event<> onOpened;
    Event<> onClosed;
    Event<> onClicked;
    Event<const AdvertError&> onFailedToShow;
    Event<const AdvertValue&> onPaid;
};

// A banner at the bottom of the screen, the full screen width.
class BannerView {
public:
    virtual ~BannerView() = default;
    virtual void Load() = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
    virtual void Destroy() = 0;
    virtual int widthInPixels() const = 0;   // 0 until loaded
    virtual int heightInPixels() const = 0;

    Event<> onLoaded;
    Event<const AdvertError&> onFailedToLoad;
    Event<> onClicked;
    Event<const AdvertValue&> onPaid;
};

// What a renderer draws for a local (desktop) advert: a labelled panel while a full-screen
// advert shows, and a labelled strip where the banner is.
struct AdvertPlaceholder {
    bool fullScreen = false;
    AdvertKind kind = AdvertKind::Interstitial;
    std::string label;          // "showing advert: interstitial"
    double secondsLeft = 0;     // until it closes by itself
    bool bannerVisible = false;
    int bannerWidth = 0, bannerHeight = 0;
};

class AdvertService {
public:
    virtual ~AdvertService() = default;

    // onInitialized runs on the main thread once the service is ready.
    virtual void Initialize(std::function<void()> onInitialized) = 0;
    virtual void SetApplicationVolume(float volume) = 0;  // 0..1, for adverts with sound

    virtual std::shared_ptr<BannerView> CreateBanner(std::string unitId) = 0;
    // Exactly one of the two is set when the callback runs.
    using LoadCallback = std::function<void(std::shared_ptr<Advert> advert, const AdvertError* error)>;
    virtual void Load(AdvertKind kind, std::string unitId, LoadCallback onLoaded) = 0;

    virtual AdvertPlaceholder placeholder() const { return {}; }
};

}  // namespace engine
