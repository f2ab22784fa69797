#pragma once
// The lighter loading overlay: it fades in over the current screen while something is fetched
// (an advert, a download, a conversion), shows a creeping percentage or a caller's text, and
// destroys itself once it has faded out; the next Instance() makes a new one from the packaged
// template "AlphaLoadingCanvas". It survives scene loads while shown. Fades and the end run on
// real time, so a paused game does not hold the overlay. Lower folders reach it through
// ILoadingOverlay.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/routine/Routine.h"
#include "foundation/LoadingOverlay.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace starcue {

class AlphaLoading final : public engine::Component, public ILoadingOverlay {
    ENGINE_COMPONENT(AlphaLoading)

public:
    // The overlay in use, made from its template when there is none.
    static AlphaLoading* Instance();

    // Fades in over `fadeSeconds`; also takes back an end still fading out.
    void StartLoading(float fadeSeconds) override;
    // Fades out over `fadeSeconds`, then the overlay's object is destroyed.
    void EndLoading(float fadeSeconds) override;
    // Shows `text` instead of the percentage from now on (the font stays).
    void ShowCustomLoadingText(const std::string& text) override;
    // Started and not ended.
    bool isShown() const { return shown; }

    void Awake() override;
    void Start() override;
    void Update() override;
    void Reflect(engine::Reflector& r) override;

    engine::Ref<engine::Text> loadingText;
    engine::Ref<engine::Image> bg;  // its alpha fades
    int maxTimeDestroy = 999999;    // seconds it may stay shown at most

    int progress = 0;
    std::string progressSuffix = "%";
    float shownTime = 0.f;
    bool isCustomText = false;

private:
    void Reset(bool writeProgress);
    void WriteProgress();
    engine::Routine DestroyAfter(float seconds);

    bool shown = false;
    engine::RoutineHandle ending;
};

}  // namespace starcue
