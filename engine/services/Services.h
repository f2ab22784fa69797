#pragma once
// Where the game finds its platform services. Each is made on first use as the local
// implementation (desktop and tests) and can be replaced, e.g. by a scripted one in a test or a
// platform one in a phone build. They belong to the running world and go with it. A service
// that is also a FrameSystem (the local adverts) gets the frame phases.
#include <memory>

#include "engine/core/Engine.h"

#include "engine/services/AdvertService.h"
#include "engine/services/AnalyticsService.h"
#include "engine/services/AudioOutputService.h"
#include "engine/services/Haptics.h"
#include "engine/services/ReviewPrompt.h"
#include "engine/services/TrackingConsent.h"
#include "engine/services/UrlOpener.h"
#include "engine/services/VideoSiteClient.h"

namespace engine {

class Services {
public:
    static AdvertService& adverts();                  // LocalAdvertService
    static AnalyticsService& analytics();             // LocalAnalytics in the data folder
    static HapticsService& haptics();                 // RecordedHaptics
    static ReviewPromptService& reviewPrompt();       // LocalReviewPrompt
    static TrackingConsentService& trackingConsent(); // LocalTrackingConsent
    static VideoSiteClient& videoSite();              // HttpVideoSiteClient with no address: unavailable
    static UrlOpener& urlOpener();                    // SystemUrlOpener (xdg-open)
    static AudioOutputService& audioOutputs();        // LocalAudioOutputs

    // Replacements; the returned reference stays valid until the next replacement or the world's end.
    template <class T>
    static T& SetAdverts(std::unique_ptr<T> s) { return Put<AdvertService>(Slot::Adverts, std::move(s)); }
    template <class T>
    static T& SetAnalytics(std::unique_ptr<T> s) { return Put<AnalyticsService>(Slot::Analytics, std::move(s)); }
    template <class T>
    static T& SetHaptics(std::unique_ptr<T> s) { return Put<HapticsService>(Slot::Haptics, std::move(s)); }
    template <class T>
    static T& SetReviewPrompt(std::unique_ptr<T> s) { return Put<ReviewPromptService>(Slot::ReviewPrompt, std::move(s)); }
    template <class T>
    static T& SetTrackingConsent(std::unique_ptr<T> s) { return Put<TrackingConsentService>(Slot::TrackingConsent, std::move(s)); }
    template <class T>
    static T& SetVideoSite(std::unique_ptr<T> s) { return Put<VideoSiteClient>(Slot::VideoSite, std::move(s)); }
    template <class T>
    static T& SetUrlOpener(std::unique_ptr<T> s) { return Put<UrlOpener>(Slot::UrlOpener, std::move(s)); }
    template <class T>
    static T& SetAudioOutputs(std::unique_ptr<T> s) { return Put<AudioOutputService>(Slot::AudioOutputs, std::move(s)); }

private:
    enum class Slot { Adverts, Analytics, Haptics, ReviewPrompt, TrackingConsent, VideoSite, UrlOpener, AudioOutputs, Count };

    // The slot keeps the owner, the interface pointer (converted here, where the types are
    // known) and the frame system view of the same object, if it is one.
    template <class Interface, class T>
    static T& Put(Slot slot, std::unique_ptr<T> s) {
        T& ref = *s;
        Interface* iface = s.get();
        FrameSystem* ticking = dynamic_cast<FrameSystem*>(s.get());
        PutAny(slot, std::shared_ptr<void>(std::move(s)), iface, ticking);
        return ref;
    }
    static void PutAny(Slot slot, std::shared_ptr<void> owner, void* iface, FrameSystem* ticking);
    static void* Find(Slot slot);
    friend struct ServiceHub;
};

}  // namespace engine
