#pragma once
// The fading loading overlay of the menus, as the layers below them reach it. The menus'
// overlay registers itself when it wakes; while none is registered, nothing is shown.
#include <string>

#include "foundation/SingletonSlot.h"

namespace starcue {

class ILoadingOverlay {
public:
    virtual ~ILoadingOverlay() = default;
    virtual void StartLoading(float fadeSeconds) = 0;
    virtual void EndLoading(float fadeSeconds) = 0;
    // A line of text on the overlay (a progress figure); overlays without text ignore it.
    virtual void ShowCustomLoadingText(const std::string& /*text*/) {}

    static ILoadingOverlay* Current() { return singleton_detail::InstanceOf<ILoadingOverlay>().get(); }
    // `overlay` must be a scene object; it reads as none once destroyed.
    static void SetCurrent(ILoadingOverlay* overlay) { singleton_detail::InstanceOf<ILoadingOverlay>().Reset(overlay); }
};

}  // namespace starcue
