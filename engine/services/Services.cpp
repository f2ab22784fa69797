/*
 * Keeps one slot per service in ServiceHub, an engine system, and fills an empty slot on first
 * access with the local implementation. Each getter asks Find for the slot's pointer and, if it is
 * null, calls the matching setter, which ends in PutAny. The hub passes frame phases on to the
 * services that are frame systems themselves.
 */
#include "engine/services/Services.h"

#include <array>

#include "engine/core/Engine.h"
#include "engine/services/LocalAdvertService.h"
#include "engine/services/LocalAnalytics.h"
#include "engine/storage/DataFolder.h"

namespace engine {

struct ServiceHub final : FrameSystem {
    // All three fields refer to one object. Only `owner` keeps it alive; the shared_ptr<void>
    // remembers how to delete the concrete type.
    struct Entry {
        std::shared_ptr<void> owner;
        void* iface = nullptr;
        FrameSystem* ticking = nullptr;
    };
    // Sized by Slot::Count, so that enumerator has to stay last.
    std::array<Entry, static_cast<size_t>(Services::Slot::Count)> slots;

    void OnPhase(FramePhase phase) override {
        for (auto& s : slots) {
            if (s.ticking) s.ticking->OnPhase(phase);
        }
    }
};

namespace {
ServiceHub& Hub() { return Engine::System<ServiceHub>(); }
}  // namespace

void Services::PutAny(Slot slot, std::shared_ptr<void> owner, void* iface, FrameSystem* ticking) {
    auto& e = Hub().slots[static_cast<size_t>(slot)];
    // With several base classes the interface may sit at an offset within the object, so this
    // pointer can differ from the owner's and is stored separately.
    e.iface = iface;
    e.ticking = ticking;
    e.owner = std::move(owner);  // the old service dies last, after the slot points elsewhere
}

void* Services::Find(Slot slot) { return Hub().slots[static_cast<size_t>(slot)].iface; }

// Find gives the slot's interface pointer, stored as exactly that interface type.
AdvertService& Services::adverts() {
    if (void* f = Find(Slot::Adverts)) return *static_cast<AdvertService*>(f);
    return SetAdverts(std::make_unique<LocalAdvertService>());
}
AnalyticsService& Services::analytics() {
    if (void* f = Find(Slot::Analytics)) return *static_cast<AnalyticsService*>(f);
    // The data folder is read when the service is made, so changing it after the first access does
    // not move the service. Initialize is left to the caller.
    return SetAnalytics(std::make_unique<LocalAnalytics>(DataFolder::Path()));
}
HapticsService& Services::haptics() {
    if (void* f = Find(Slot::Haptics)) return *static_cast<HapticsService*>(f);
    return SetHaptics(std::make_unique<RecordedHaptics>());
}
ReviewPromptService& Services::reviewPrompt() {
    if (void* f = Find(Slot::ReviewPrompt)) return *static_cast<ReviewPromptService*>(f);
    return SetReviewPrompt(std::make_unique<LocalReviewPrompt>());
}
TrackingConsentService& Services::trackingConsent() {
    if (void* f = Find(Slot::TrackingConsent)) return *static_cast<TrackingConsentService*>(f);
    return SetTrackingConsent(std::make_unique<LocalTrackingConsent>());
}
VideoSiteClient& Services::videoSite() {
    if (void* f = Find(Slot::VideoSite)) return *static_cast<VideoSiteClient*>(f);
    return SetVideoSite(std::make_unique<HttpVideoSiteClient>());
}
UrlOpener& Services::urlOpener() {
    if (void* f = Find(Slot::UrlOpener)) return *static_cast<UrlOpener*>(f);
    return SetUrlOpener(std::make_unique<SystemUrlOpener>());
}
AudioOutputService& Services::audioOutputs() {
    if (void* f = Find(Slot::AudioOutputs)) return *static_cast<AudioOutputService*>(f);
    return SetAudioOutputs(std::make_unique<LocalAudioOutputs>());
}

}  // namespace engine
