#pragma once
// The fading loading overlay of the menus, as the layers below them reach it. The overlay shown
// now registers itself in the Current() slot when it wakes; the menus also provide a way to make
// one (ServicePort<ILoadingOverlay>, in their Register…() function), which Start() and ShowText()
// use when none is shown. With neither, nothing is shown.
#include <string>

#include "foundation/ServicePort.h"
#include "foundation/SingletonSlot.h"

namespace starcue {

class ILoadingOverlay {
public:
    virtual ~ILoadingOverlay() = default;
    virtual void StartLoading(float fadeSeconds) = 0;
    virtual void EndLoading(float fadeSeconds) = 0;
    // A line of text on the overlay instead of its own percentage (a progress figure).
    virtual void ShowCustomLoadingText(const std::string& text) = 0;

    static ILoadingOverlay* Current() { return singleton_detail::InstanceOf<ILoadingOverlay>().get(); }
    // `overlay` must be a scene object; it reads as none once destroyed.
    static void SetCurrent(ILoadingOverlay* overlay) { singleton_detail::InstanceOf<ILoadingOverlay>().Reset(overlay); }

    // The overlay shown now, else one made by the provided service; none without either.
    static ILoadingOverlay* CurrentOrNew() {
        if (ILoadingOverlay* shown = Current()) return shown;
        return ServicePort<ILoadingOverlay>::Get();
    }
    static void Start(float fadeSeconds) {
        if (ILoadingOverlay* overlay = CurrentOrNew()) overlay->StartLoading(fadeSeconds);
    }
    // Ends the overlay shown now; nothing when none is.
    static void End(float fadeSeconds) {
        if (ILoadingOverlay* overlay = Current()) overlay->EndLoading(fadeSeconds);
    }
    static void ShowText(const std::string& text) {
        if (ILoadingOverlay* overlay = CurrentOrNew()) overlay->ShowCustomLoadingText(text);
    }
};

}  // namespace starcue
