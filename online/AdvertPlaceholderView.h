#pragma once
// Draws the advertising service's placeholder (the desktop stand-in for adverts): a dark panel
// over everything, with the advert's label and the seconds left, while a full-screen advert
// shows, which takes every tap; and a labelled strip of the banner's size at the bottom centre
// while the banner is visible. A platform service has no placeholder, so nothing is drawn there.
// One instance, kept across scenes; the advert managers make it when they wake.
#include "engine/core/Object.h"
#include "foundation/SingletonComponent.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace starcue {

class AdvertPlaceholderView final : public SingletonComponent<AdvertPlaceholderView> {
    ENGINE_COMPONENT(AdvertPlaceholderView)

public:
    void Awake() override;
    // After the updates, where the service closes an advert that has run its time, so the
    // next frame's taps already reach the screen again.
    void LateUpdate() override;

private:
    void Build();

    engine::Ref<engine::GameObject> panel, banner;
    engine::Ref<engine::Text> label, seconds, bannerLabel;
};

}  // namespace starcue
