#pragma once
// Only what the custom-music screen needs so far; its own issue fills it in.
// The loading screen shown over scene changes. Here it keeps whether it is up; ending it also
// ends the fading overlay, which is the part of it that screens start.
#include "foundation/LoadingOverlay.h"
#include "foundation/Singleton.h"

namespace starcue {

class SceneLoading final : public Singleton<SceneLoading> {
    ENGINE_COMPONENT(SceneLoading)

public:
    void StartLoading() { shown = true; }
    void EndLoading() {
        shown = false;
        if (ILoadingOverlay* overlay = ILoadingOverlay::Current()) overlay->EndLoading(0.f);
    }
    bool isShown() const { return shown; }

private:
    bool shown = false;
};

}  // namespace starcue
