/*
 * Polls the screen each frame and turns differences from the last seen values into events and new
 * anchors; it also fits canvas scaling and stage objects to the screen's shape. CanvasHelper
 * objects share their state through ScreenWatch, joining its list in Awake and leaving it in
 * OnDestroy. Update compares orientation, then size, then safe area, and each handler stores the
 * new value before it informs others. The two fitting components use none of that shared state.
 */
#include "menus/CanvasHelper.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Canvas.h"
#include "foundation/PlayOptions.h"

namespace starcue {

namespace {

// What the helpers share, for the running world.
struct ScreenWatch final : engine::FrameSystem {
    engine::Event<> onOrientationChange;
    engine::Event<> onResolutionChange;
    bool isLandscape = false;
    std::vector<engine::Ref<CanvasHelper>> instances;
    // Until the first Awake sets this, the `last` values below are placeholders and describe no
    // real screen.
    bool screenChangeVarsInitialized = false;
    engine::ScreenOrientation lastOrientation = engine::ScreenOrientation::Portrait;
    engine::Vector2 lastResolution{0, 0};
    engine::Rect lastSafeArea{0, 0, 0, 0};
};

ScreenWatch& Watch() { return engine::Engine::System<ScreenWatch>(); }

bool SameRect(const engine::Rect& a, const engine::Rect& b) {
    return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
}

const char* OrientationName(engine::ScreenOrientation o) {
    switch (o) {
        case engine::ScreenOrientation::Portrait: return "Portrait";
        case engine::ScreenOrientation::PortraitUpsideDown: return "PortraitUpsideDown";
        case engine::ScreenOrientation::LandscapeLeft: return "LandscapeLeft";
        case engine::ScreenOrientation::LandscapeRight: return "LandscapeRight";
        case engine::ScreenOrientation::AutoRotation: return "AutoRotation";
    }
    return "Unknown";
}

engine::Vector2 ScreenSize() { return {static_cast<float>(engine::Screen::width()), static_cast<float>(engine::Screen::height())}; }

}  // namespace

engine::Event<>& CanvasHelper::onOrientationChange() { return Watch().onOrientationChange; }
engine::Event<>& CanvasHelper::onResolutionChange() { return Watch().onResolutionChange; }
bool CanvasHelper::isLandscape() { return Watch().isLandscape; }

// Skips destroyed helpers and those without a rect transform, so the answer can come from a later
// entry; with no usable helper it is {0, 0}.
engine::Vector2 CanvasHelper::GetCanvasSize() {
    for (auto& helper : Watch().instances) {
        if (helper && helper->rectTransform) return helper->rectTransform->sizeDelta;
    }
    return {0, 0};
}

engine::Vector2 CanvasHelper::GetSafeAreaSize() {
    for (auto& helper : Watch().instances) {
        if (helper && helper->safeAreaTransform) return helper->safeAreaTransform->sizeDelta;
    }
    return GetCanvasSize();
}

void CanvasHelper::Awake() {
    ScreenWatch& watch = Watch();
    // Dead references go first, then this helper is added unless already listed. List order
    // matters, because the first live entry does the watching.
    std::erase_if(watch.instances, [](const engine::Ref<CanvasHelper>& h) { return !h; });
    if (std::none_of(watch.instances.begin(), watch.instances.end(), [this](auto& h) { return h.get() == this; })) {
        watch.instances.emplace_back(this);
    }
    canvas = GetComponent<engine::Canvas>();
    rectTransform = gameObject()->rectTransform();
    engine::Transform* safeArea = transform()->Find("SafeArea");
    safeAreaTransform = safeArea ? safeArea->gameObject()->rectTransform() : nullptr;
    // The baseline is taken once for all helpers. If each new canvas took it again, a change that
    // the watching helper had not yet reported would be lost.
    if (!watch.screenChangeVarsInitialized) {
        engine::Log::Info("CanvasHelper :: screenChangeVarsInitialized");
        watch.lastOrientation = engine::Screen::orientation();
        watch.lastResolution = ScreenSize();
        watch.lastSafeArea = engine::Screen::safeArea();
        watch.screenChangeVarsInitialized = true;
    }
}

// Update reacts only to differences from the baseline, so a canvas created on an unchanged screen
// needs this first placement.
void CanvasHelper::Start() { ApplySafeArea(); }

void CanvasHelper::OnDestroy() {
    std::erase_if(Watch().instances, [this](const engine::Ref<CanvasHelper>& h) { return !h || h.get() == this; });
}

void CanvasHelper::Update() {
    ScreenWatch& watch = Watch();
    // The watcher is looked up anew each frame, so when the first helper is destroyed the next
    // live one takes over without any handover.
    auto first = std::find_if(watch.instances.begin(), watch.instances.end(), [](auto& h) { return static_cast<bool>(h); });
    if (first == watch.instances.end() || first->get() != this) return;
    // A turn changes the size too; it is reported once, as a turn.
    if (engine::Screen::orientation() != watch.lastOrientation) OrientationChanged();
    // Must follow the orientation check: OrientationChanged also stores the new size, which makes
    // this comparison equal after a turn.
    if (ScreenSize() != watch.lastResolution) ResolutionChanged();
    if (!SameRect(engine::Screen::safeArea(), watch.lastSafeArea)) SafeAreaChanged();
}

void CanvasHelper::ResolutionChanged() {
    ScreenWatch& watch = Watch();
    const engine::Vector2 size = ScreenSize();
    if (size == watch.lastResolution) return;
    watch.lastResolution = size;
    // Judged by shape here, not by device orientation: 1280x720 is landscape, while a square
    // window is not. It is set before Invoke so that listeners read the new value.
    watch.isLandscape = size.y < size.x;
    watch.onResolutionChange.Invoke();
}

void CanvasHelper::OrientationChanged() {
    ScreenWatch& watch = Watch();
    const engine::ScreenOrientation now = engine::Screen::orientation();
    engine::Log::Info(std::string("Orientation changed from ") + OrientationName(watch.lastOrientation) + " to " +
                      OrientationName(now) + " at " + std::to_string(engine::Time::time()));
    watch.lastOrientation = now;
    watch.lastResolution = ScreenSize();
    watch.isLandscape = now == engine::ScreenOrientation::LandscapeLeft || now == engine::ScreenOrientation::LandscapeRight;
    watch.onOrientationChange.Invoke();
}

void CanvasHelper::SafeAreaChanged() {
    ScreenWatch& watch = Watch();
    const engine::Rect area = engine::Screen::safeArea();
    if (SameRect(area, watch.lastSafeArea)) return;
    watch.lastSafeArea = area;
    for (auto& helper : watch.instances) {
        if (helper) helper->ApplySafeArea();
    }
}

// Anchors are fractions of the canvas's pixel rectangle. On 1080x2400 with a safe area from y 84
// and 2180 high, anchorMin.y is 84 / 2400 = 0.035 and anchorMax.y is 2264 / 2400, about 0.943. The
// child's offsets are left as they are.
void CanvasHelper::ApplySafeArea() {
    if (!safeAreaTransform) return;
    const engine::Rect area = engine::Screen::safeArea();
    const engine::Rect pixels = canvas ? canvas->pixelRect() : engine::Rect{0, 0, ScreenSize().x, ScreenSize().y};
    // Guards the divisions below; the former anchors stay in place.
    if (pixels.width <= 0 || pixels.height <= 0) return;
    safeAreaTransform->anchorMin = {area.x / pixels.width, area.y / pixels.height};
    safeAreaTransform->anchorMax = {(area.x + area.width) / pixels.width, (area.y + area.height) / pixels.height};
}

engine::Vector2 CanvasScaleMatchModifier::GetScreenSize() { return ScreenSize(); }

void CanvasScaleMatchModifier::Awake() { UpdateScaleFactor(); }

void CanvasScaleMatchModifier::UpdateScaleFactor() {
    const engine::Vector2 size = GetScreenSize();
    // The width test makes the per-frame call cheap, and the second test keeps a zero width out of
    // the division below.
    if (size.x == lastScreenWidth || size.x <= 0) return;
    lastScreenWidth = size.x;
    auto* scaler = GetComponent<engine::CanvasScaler>();
    if (!scaler) return;
    // Compared as aspect ratios with a little room, so a screen of exactly 9:16 matches the width
    // although 1137.7778 is a rounded 640 * 16 / 9.
    const float aspect = size.y / size.x;
    const float reference = ReferenceResolution.y / ReferenceResolution.x;
    // 0 follows the width and 1 the height. With the default reference of about 1.778, 1080x2400
    // gives 2.22 and so 0, while 1536x2048 gives 1.33 and so 1.
    scaler->matchWidthOrHeight = aspect >= reference * (1.f - 1e-4f) ? 0.f : 1.f;
    engine::Canvas::ForceUpdateCanvases();
}

void CanvasScaleMatchModifier::Reflect(engine::Reflector& r) {
    engine::Component::Reflect(r);
    r.Field("ReferenceResolution", ReferenceResolution);
}

void FitLeftPointToScreen::Start() {
    const PlayOptions* options = PlayOptions::Current();
    if (options && options->IsPCMode()) return;
    engine::Camera* camera = engine::Camera::main();
    // Distance from world x = 0 to the left point, plus padding. A missing left point yields 0 and
    // so ends in the error branch below.
    const float reach = leftPoint ? padding + std::fabs(leftPoint->position().x) : 0.f;
    if (!camera || reach <= 0.f || engine::Screen::height() <= 0) {
        engine::Log::Error("FitLeftPointToScreen: " + gameObject()->name + " has no camera or left point to fit");
        return;
    }
    // Half the view's width divided by the reach. With orthographicSize 5 on 1080x1920 the half
    // width is 2.8125; a point at x = -4 with padding 0.5 gives a reach of 4.5 and a factor of
    // 0.625. The padding shrinks with the stage, to 0.3125 world units.
    const float f = camera->orthographicSize * static_cast<float>(engine::Screen::width()) /
                    static_cast<float>(engine::Screen::height()) / reach;
    // Multiplies the scale the object already has, so running this twice would apply the factor
    // twice.
    transform()->SetLocalScale(transform()->localScale() * f);
}

void FitLeftPointToScreen::Reflect(engine::Reflector& r) {
    engine::Component::Reflect(r);
    r.Field("leftPoint", leftPoint);
    r.Field("padding", padding);
}

}  // namespace starcue
