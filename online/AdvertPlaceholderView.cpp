#include "online/AdvertPlaceholderView.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Canvas.h"
#include "engine/render/Image.h"
#include "engine/render/Screen.h"
#include "engine/render/Text.h"
#include "engine/services/Services.h"
#include "menus/UiPrefabs.h"

namespace starcue {

namespace {
// Above every screen and overlay of the game (the toasts draw at 32000).
constexpr int kPlaceholderOrder = 32700;
constexpr engine::Color kPanelColor{0.02f, 0.02f, 0.04f, 0.97f};
constexpr engine::Color kBannerColor{0.25f, 0.25f, 0.28f, 1.f};
}  // namespace

void AdvertPlaceholderView::Awake() {
    if (CheckInstance()) Build();
}

void AdvertPlaceholderView::Build() {
    if (panel) return;
    // Without a scaler the canvas counts in screen pixels, the unit of the banner's size.
    engine::GameObject* root = engine::GameObject::Create("AdvertPlaceholder", transform(), engine::TransformKind::Rect);
    root->AddComponent<engine::Canvas>()->sortingOrder = kPlaceholderOrder;

    engine::GameObject* strip = UiPrefabs::Rect("AdvertBanner", root->transform(), {0.5f, 0.f}, {0, 0}, {0, 0});
    strip->AddComponent<engine::Image>()->color = kBannerColor;
    bannerLabel = UiPrefabs::Label("AdvertBannerLabel", strip->transform(), "advert banner", {0, 0}, {0, 0}, 16);
    // Anchored to the strip's opposite corners, the label follows its size without being resized
    // in `LateUpdate`.
    bannerLabel->rectTransform()->anchorMin = {0, 0};
    bannerLabel->rectTransform()->anchorMax = {1, 1};
    banner = strip;

    // The panel's image is a raycast target over the whole screen: taps stop there.
    engine::GameObject* shade = UiPrefabs::Stretch("AdvertPanel", root->transform());
    shade->AddComponent<engine::Image>()->color = kPanelColor;
    label = UiPrefabs::Label("AdvertLabel", shade->transform(), "", {0, 0}, {0, 0}, 32);
    seconds = UiPrefabs::Label("AdvertSeconds", shade->transform(), "", {0, 0}, {0, 0}, 24);
    panel = shade;

    panel->SetActive(false);
    banner->SetActive(false);
    // Applies the service's current state at once, so an advert already showing does not wait for
    // the next frame.
    LateUpdate();
}

void AdvertPlaceholderView::LateUpdate() {
    if (!panel || !banner) return;
    const engine::AdvertPlaceholder shown = engine::Services::adverts().placeholder();

    // A banner reported visible but without a size stays hidden.
    banner->SetActive(shown.bannerVisible && shown.bannerWidth > 0 && shown.bannerHeight > 0);
    if (banner->activeSelf()) {
        const auto w = static_cast<float>(shown.bannerWidth), h = static_cast<float>(shown.bannerHeight);
        banner->rectTransform()->sizeDelta = {w, h};
        // Raised by half its height, 50 for a banner 100 pixels high, so that a strip with a
        // centred pivot rests its lower edge on its anchor.
        banner->rectTransform()->anchoredPosition = {0, h / 2};
        // Two fifths of the height in whole numbers: 50 pixels give 20, while 16 give 6 and are
        // raised to 8.
        bannerLabel->fontSize = std::max(8, shown.bannerHeight * 2 / 5);
    }

    panel->SetActive(shown.fullScreen);
    if (shown.fullScreen) {
        const float width = static_cast<float>(engine::Screen::width());
        // Text scales with the screen: a width of 1080 gives size 60, with the label 60 above the
        // middle and the countdown, at size 45, 60 below it. A width of 270 would give 15 and is
        // raised to 16.
        const int size = std::max(16, engine::Screen::width() / 18);
        label->text = shown.label;
        label->fontSize = size;
        label->rectTransform()->sizeDelta = {width * 0.9f, size * 2.f};
        label->rectTransform()->anchoredPosition = {0, size * 1.f};
        // Rounded up, so 4.2 seconds read "5 s" and zero appears only once the time is up.
        seconds->text = std::to_string(static_cast<int>(std::ceil(shown.secondsLeft))) + " s";
        seconds->fontSize = size * 3 / 4;
        seconds->rectTransform()->sizeDelta = {width * 0.9f, size * 1.5f};
        seconds->rectTransform()->anchoredPosition = {0, -size * 1.f};
    }
}

}  // namespace starcue
