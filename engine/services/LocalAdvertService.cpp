/*
 * Simulates adverts in memory: loads, shows and banners take their outcome from one shared State,
 * which the scripting setters change. The outcome is decided during the call, but callbacks and
 * events go through State::Post and run at a later frame start, not inside the call that caused
 * them. Adverts and banners hold the State weakly; the State holds banners weakly too, but keeps
 * the advert on screen alive until Finish or Destroy lets it go. OnPhase ends that advert once its
 * real time has passed.
 */
#include "engine/services/LocalAdvertService.h"

#include <algorithm>
#include <optional>

#include "engine/core/Log.h"
#include "engine/core/MainThread.h"
#include "engine/core/Time.h"

namespace engine {

const char* AdvertKindName(AdvertKind kind) {
    switch (kind) {
        case AdvertKind::Banner: return "banner";
        case AdvertKind::Interstitial: return "interstitial";
        case AdvertKind::Rewarded: return "rewarded";
        case AdvertKind::RewardedInterstitial: return "rewarded interstitial";
        case AdvertKind::AppOpen: return "app-open";
    }
    return "advert";
}

namespace {
// State holds only pointers to these two, so their names are enough here; their bodies follow it
// because they use its members.
class LocalAdvert;
class LocalBanner;
}  // namespace

// Must be owned by a shared_ptr: Post relies on weak_from_this, which would otherwise be empty and
// drop each callback.
struct LocalAdvertService::State : std::enable_shared_from_this<State> {
    bool initialized = false;
    float volume = 1.f;
    int loads = 0;
    // Loads still to fail; NextFill takes one off for each failure.
    int failLoads = 0;
    std::string failLoadMessage;
    // When set, the next Show that gets past the other checks fails with this message and clears
    // it.
    std::optional<std::string> failShow;
    double showSeconds = 3.0;
    bool grantReward = true;
    // Asked in this order; the flag tells whether the network fills.
    std::vector<std::pair<std::string, bool>> networks{{"local", true}};
    int bannerWidth = 320, bannerHeight = 50;

    std::shared_ptr<LocalAdvert> showing;
    double shownAt = 0;
    std::function<void(const AdvertReward&)> onReward;
    std::vector<std::weak_ptr<LocalBanner>> banners;

    // Runs `f` at the next frame start, unless the service is gone by then.
    void Post(std::function<void()> f) {
        // A strong capture would keep the State alive in the queue and let callbacks run after the
        // service was destroyed.
        MainThread::Post([weak = weak_from_this(), f = std::move(f)] {
            if (weak.lock()) f();
        });
    }

    // The scripted load outcome: the serving network, or an error.
    std::optional<std::string> NextFill(AdvertError& error) {
        // Counted before the outcome is known, so failed loads count too. Scripted failures come
        // before the networks: after FailNextLoads(2) two loads fail and the third asks the
        // networks.
        ++loads;
        if (failLoads > 0) {
            --failLoads;
            error = {3, failLoadMessage};
            return std::nullopt;
        }
        for (auto& [name, fills] : networks) {
            if (fills) return name;
        }
        error = {3, "No fill from any network"};
        return std::nullopt;
    }

    void Finish();
};

namespace {

// An advert can be shown once: `shown` never goes back to false. It must be created as a
// shared_ptr, since Show calls shared_from_this.
class LocalAdvert final : public Advert, public std::enable_shared_from_this<LocalAdvert> {
public:
    LocalAdvert(AdvertKind k, std::string unit, std::string net, std::weak_ptr<LocalAdvertService::State> s)
        : advertKind(k), unit(std::move(unit)), network(std::move(net)), state(std::move(s)) {}

    AdvertKind kind() const override { return advertKind; }
    const std::string& unitId() const override { return unit; }
    // Speaks for this advert alone; Show can still fail because another advert is on screen or a
    // failure is scripted.
    bool CanShowAd() const override { return !shown && !destroyed && !state.expired(); }
    std::string ResponseInfo() const override { return "mediation: " + network; }

    void Show(std::function<void(const AdvertReward&)> onReward) override {
        auto s = state.lock();
        if (!s) return;
        auto self = shared_from_this();
        // The posted lambda copies `self` and the error, so the advert lives until its event is
        // delivered, even if the caller lets go of it.
        auto fail = [&](std::string message) {
            AdvertError error{0, std::move(message)};
            s->Post([self, error] { self->onFailedToShow.Invoke(error); });
        };
        if (destroyed) return fail("the advert was destroyed");
        if (shown) return fail("the advert was already shown");
        // This refusal leaves `shown` false, so the advert can be tried again later; the scripted
        // failure below uses it up.
        if (s->showing) return fail("another advert is on screen");
        if (s->failShow) {
            std::string message = *s->failShow;
            s->failShow.reset();
            shown = true;
            return fail(message);
        }
        // Set now and not in the posted event, so a second Show before the next frame is already
        // refused.
        shown = true;
        s->showing = self;
        s->shownAt = Time::realtimeSinceStartup();
        s->onReward = std::move(onReward);
        s->Post([self] { self->onOpened.Invoke(); });
        AdvertValue value{0, "USD"};
        s->Post([self, value] { self->onPaid.Invoke(value); });
    }

    // Destroying the advert on screen drops its pending reward and raises no onClosed, unlike
    // Finish.
    void Destroy() override {
        destroyed = true;
        if (auto s = state.lock(); s && s->showing.get() == this) {
            s->showing.reset();
            s->onReward = nullptr;
        }
    }

    AdvertKind advertKind;
    std::string unit, network;
    std::weak_ptr<LocalAdvertService::State> state;
    bool shown = false, destroyed = false;
};

class LocalBanner final : public BannerView, public std::enable_shared_from_this<LocalBanner> {
public:
    LocalBanner(std::string unit, std::weak_ptr<LocalAdvertService::State> s) : unitId(std::move(unit)), state(std::move(s)) {}

    void Load() override {
        auto s = state.lock();
        if (!s || destroyed) return;
        auto self = shared_from_this();
        AdvertError error;
        // Banners draw on the same script as other loads: they raise the load count and can use up
        // a scripted failure.
        if (!s->NextFill(error)) {
            s->Post([self, error] { self->onFailedToLoad.Invoke(error); });
            return;
        }
        loaded = true;
        s->Post([self] { self->onLoaded.Invoke(); });
        AdvertValue value{0, "USD"};
        s->Post([self, value] { self->onPaid.Invoke(value); });
    }
    // A Show before a successful Load leaves the banner hidden, and Load does not make it visible
    // afterwards; Show has to be called again.
    void Show() override { visible = loaded && !destroyed; }
    void Hide() override { visible = false; }
    void Destroy() override {
        visible = false;
        destroyed = true;
    }
    int widthInPixels() const override {
        auto s = state.lock();
        return loaded && s ? s->bannerWidth : 0;
    }
    int heightInPixels() const override {
        auto s = state.lock();
        return loaded && s ? s->bannerHeight : 0;
    }

    std::string unitId;
    std::weak_ptr<LocalAdvertService::State> state;
    bool loaded = false, visible = false, destroyed = false;
};

bool GrantsReward(AdvertKind kind) { return kind == AdvertKind::Rewarded || kind == AdvertKind::RewardedInterstitial; }

}  // namespace

// Ends the advert on screen for both Close and the timer; with none showing it posts nothing. The
// slot is cleared before the events are posted, so their handlers can show the next advert. The
// reward is posted ahead of onClosed.
void LocalAdvertService::State::Finish() {
    auto advert = std::move(showing);
    showing.reset();
    auto reward = std::move(onReward);
    // A moved-from std::function has no specified content, so it is emptied by hand.
    onReward = nullptr;
    if (!advert) return;
    if (GrantsReward(advert->kind()) && grantReward && reward) {
        AdvertReward granted{"coins", 1};
        Post([reward, granted] { reward(granted); });
    }
    Post([advert] { advert->onClosed.Invoke(); });
}

LocalAdvertService::LocalAdvertService() : state(std::make_shared<State>()) {}
LocalAdvertService::~LocalAdvertService() = default;

void LocalAdvertService::Initialize(std::function<void()> onInitialized) {
    // A raw pointer is enough, since Post skips the callback once the State is gone; a shared_ptr
    // here would keep it alive. The flag is set first, so the callback already sees initialized()
    // as true.
    state->Post([s = state.get(), onInitialized = std::move(onInitialized)] {
        s->initialized = true;
        if (onInitialized) onInitialized();
    });
}

void LocalAdvertService::SetApplicationVolume(float volume) { state->volume = std::clamp(volume, 0.f, 1.f); }

std::shared_ptr<BannerView> LocalAdvertService::CreateBanner(std::string unitId) {
    auto banner = std::make_shared<LocalBanner>(std::move(unitId), state);
    // The list does not own banners, so entries of released ones are cleared whenever a new one is
    // made.
    std::erase_if(state->banners, [](const std::weak_ptr<LocalBanner>& b) { return b.expired(); });
    state->banners.push_back(banner);
    return banner;
}

void LocalAdvertService::Load(AdvertKind kind, std::string unitId, LoadCallback onLoaded) {
    // Without a callback the request is not counted and uses up no scripted failure. The banner
    // case below does not reach NextFill either.
    if (!onLoaded) return;
    AdvertError error;
    if (kind == AdvertKind::Banner) {
        Log::Error("adverts: banners are made with CreateBanner, not loaded");
        error = {0, "banners are made with CreateBanner"};
        state->Post([onLoaded, error] { onLoaded(nullptr, &error); });
        return;
    }
    auto network = state->NextFill(error);
    if (!network) {
        // The error lives inside the posted lambda, so the pointer is valid only during the
        // callback.
        state->Post([onLoaded, error] { onLoaded(nullptr, &error); });
        return;
    }
    std::shared_ptr<Advert> advert = std::make_shared<LocalAdvert>(kind, std::move(unitId), *network, state);
    state->Post([onLoaded, advert] { onLoaded(advert, nullptr); });
}

AdvertPlaceholder LocalAdvertService::placeholder() const {
    AdvertPlaceholder p;
    if (state->showing) {
        p.fullScreen = true;
        p.kind = state->showing->kind();
        p.label = std::string("showing advert: ") + AdvertKindName(p.kind);
        // With 3 seconds to show and 1.2 passed, 1.8 are left. The floor of 0 covers the time
        // between running out and the AfterUpdate phase that closes the advert.
        p.secondsLeft = std::max(0.0, state->showSeconds - (Time::realtimeSinceStartup() - state->shownAt));
    }
    for (auto& weak : state->banners) {
        if (auto b = weak.lock(); b && b->visible) {
            p.bannerVisible = true;
            p.bannerWidth = state->bannerWidth;
            p.bannerHeight = state->bannerHeight;
        }
    }
    return p;
}

void LocalAdvertService::FailNextLoads(int count, std::string message) {
    // Replaces what is left of an earlier count instead of adding to it.
    state->failLoads = std::max(0, count);
    state->failLoadMessage = std::move(message);
}
void LocalAdvertService::FailNextShow(std::string message) { state->failShow = std::move(message); }
void LocalAdvertService::SetShowSeconds(double seconds) { state->showSeconds = std::max(0.0, seconds); }
void LocalAdvertService::SetGrantReward(bool granted) { state->grantReward = granted; }
void LocalAdvertService::SetNetworks(std::vector<std::string> names) {
    // The new networks all start out filling; an empty list makes unscripted loads fail with no
    // fill.
    state->networks.clear();
    for (auto& n : names) state->networks.emplace_back(std::move(n), true);
}
void LocalAdvertService::SetNetworkFill(const std::string& name, bool fills) {
    for (auto& [n, f] : state->networks) {
        if (n == name) f = fills;
    }
}
void LocalAdvertService::SetBannerSize(int width, int height) {
    state->bannerWidth = std::max(0, width);
    state->bannerHeight = std::max(0, height);
}
void LocalAdvertService::Close() { state->Finish(); }

void LocalAdvertService::Click() {
    // The full-screen advert takes the click ahead of any banner. Without one, only the first
    // visible banner in order of creation gets it.
    if (auto advert = state->showing) {
        state->Post([advert] { advert->onClicked.Invoke(); });
        return;
    }
    for (auto& weak : state->banners) {
        if (auto b = weak.lock(); b && b->visible) {
            state->Post([b] { b->onClicked.Invoke(); });
            return;
        }
    }
}

bool LocalAdvertService::initialized() const { return state->initialized; }
float LocalAdvertService::applicationVolume() const { return state->volume; }
int LocalAdvertService::loadCount() const { return state->loads; }

void LocalAdvertService::OnPhase(FramePhase phase) {
    if (phase != FramePhase::AfterUpdate || !state->showing) return;
    // The duration is read anew each frame, so SetShowSeconds also affects an advert already
    // showing; with 0 it closes at the next AfterUpdate.
    if (Time::realtimeSinceStartup() - state->shownAt >= state->showSeconds) state->Finish();
}

}  // namespace engine
