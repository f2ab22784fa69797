#pragma once
// Only what the custom-music screen and picture downloads need so far; its own issue fills it in.
// The fading loading overlay over the screens, with an optional line of text (a progress
// figure). Here it keeps whether it is up and its text, which is all a screen without the
// overlay's art can show.
#include <string>

#include "foundation/LoadingOverlay.h"
#include "foundation/Singleton.h"

namespace starcue {

class AlphaLoading final : public Singleton<AlphaLoading>, public ILoadingOverlay {
    ENGINE_COMPONENT(AlphaLoading)

public:
    void Awake() override {
        Singleton<AlphaLoading>::Awake();
        ILoadingOverlay::SetCurrent(this);
    }

    void StartLoading(float /*fadeSeconds*/) override {
        shown = true;
        text.clear();
    }
    void EndLoading(float /*fadeSeconds*/) override {
        shown = false;
        text.clear();
    }
    void ShowCustomLoadingText(const std::string& value) { text = value; }

    bool isShown() const { return shown; }
    const std::string& loadingText() const { return text; }

private:
    bool shown = false;
    std::string text;
};

}  // namespace starcue
