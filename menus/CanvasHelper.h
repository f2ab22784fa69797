#pragma once
// Keeps the child "SafeArea" of each interface canvas on the screen's safe area (clear of
// notches and rounded corners) and tells listeners when the orientation or the resolution
// changed. Only the first live helper watches the screen; a change of safe area re-anchors the
// safe-area children of every helper in the same frame. The screen is watched for all three
// changes on every platform, since desktop windows resize and report safe areas too.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/render/Screen.h"

namespace engine {
class Canvas;
class RectTransform;
}  // namespace engine

namespace starcue {

class CanvasHelper final : public engine::Component {
    ENGINE_COMPONENT(CanvasHelper)

public:
    static engine::Event<>& onOrientationChange();
    static engine::Event<>& onResolutionChange();
    static bool isLandscape();
    // The size of the first helper's placement; of the first safe-area child, else the same.
    static engine::Vector2 GetCanvasSize();
    static engine::Vector2 GetSafeAreaSize();

    // Anchors the safe-area child to the safe area; nothing without one.
    void ApplySafeArea();

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    static void ResolutionChanged();
    static void OrientationChanged();
    static void SafeAreaChanged();

    engine::Ref<engine::Canvas> canvas;
    engine::Ref<engine::RectTransform> rectTransform;
    engine::Ref<engine::RectTransform> safeAreaTransform;
};

// Picks, once per screen width, whether its canvas scales to the reference width (screens as
// tall as 9:16 or taller: phones) or the reference height (wider screens: tablets, landscape).
class CanvasScaleMatchModifier final : public engine::Component {
    ENGINE_COMPONENT(CanvasScaleMatchModifier)

public:
    void UpdateScaleFactor();
    static engine::Vector2 GetScreenSize();

    void Awake() override;
    // The screen can change width (a window, a rotation): checked each frame, acted on only
    // when the width changed.
    void Update() override { UpdateScaleFactor(); }
    void Reflect(engine::Reflector& r) override;

    engine::Vector2 ReferenceResolution{640.f, 1137.7778f};
    float lastScreenWidth = 0.f;
};

// Scales a stage object so that its marked left end sits `padding` inside the left edge of the
// camera's view; nothing in the landscape modes.
class FitLeftPointToScreen final : public engine::Component {
    ENGINE_COMPONENT(FitLeftPointToScreen)

public:
    void Start() override;
    void Reflect(engine::Reflector& r) override;

    engine::Ref<engine::Transform> leftPoint;
    float padding = 0.f;
};

}  // namespace starcue
