#pragma once
// The root of an interface: its rect transform is sized to the screen (divided by the scale
// factor) so children lay out in reference units. Overlay canvases draw after every camera, in
// sorting order; camera canvases draw in their camera's pass, sorted like renderers by sorting
// layer and order; world canvases sit in the scene like any object.
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/Affine.h"

namespace engine {

class Camera;
class RectTransform;
class Transform;

enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };

class Canvas final : public Component {
    ENGINE_COMPONENT(Canvas)

    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    Ref<Camera> worldCamera;      // camera mode: the camera that draws it (none: drawn as overlay)
    float planeDistance = 100.f;  // camera mode: distance from the camera, for sorting against sprites
    int sortingLayerID = 0;
    int sortingOrder = 0;

    float scaleFactor() const { return scale; }
    void SetScaleFactor(float factor);  // without a scaler
    bool isRootCanvas() const;
    Canvas* rootCanvas() const;
    // The screen rectangle it covers, in pixels.
    Rect pixelRect() const;
    RectTransform* rectTransform() const;

    // Brings every canvas up to date now (layout included).
    static void ForceUpdateCanvases();

    // Engine side: size and place the root for the current screen.
    void FitToScreen();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Reflect(Reflector& r) override;

private:
    float scale = 1.f;
};

enum class CanvasScaleMode { ConstantPixelSize, ScaleWithScreenSize, ConstantPhysicalSize };
enum class ScreenMatchMode { MatchWidthOrHeight, Expand, Shrink };

// Sets its canvas's scale factor from the screen size.
class CanvasScaler final : public Component {
    ENGINE_COMPONENT(CanvasScaler)

    CanvasScaleMode uiScaleMode = CanvasScaleMode::ConstantPixelSize;
    float scaleFactor = 1.f;                 // constant pixel size
    Vector2 referenceResolution{800, 600};   // scale with screen size
    ScreenMatchMode screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
    float matchWidthOrHeight = 0.f;          // 0 matches width, 1 height
    float referencePixelsPerUnit = 100.f;
    float physicalUnitDpi = 96.f;            // constant physical size: pixels per reference inch

    float ScaleFor(int screenWidth, int screenHeight, float dpi) const;
    void Reflect(Reflector& r) override;
};

// Fades and blocks a whole branch of an interface.
class CanvasGroup final : public Component {
    ENGINE_COMPONENT(CanvasGroup)

    float alpha = 1.f;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

    void Reflect(Reflector& r) override;
};

// Keeps its rect transform on the screen's safe area (anchors follow the area, no offsets).
class SafeArea final : public Component {
    ENGINE_COMPONENT(SafeArea)

    void Awake() override { Apply(); }
    void LateUpdate() override { Apply(); }
    void Apply();
};

// Clips the graphics below it to its rectangle, for drawing and for pointer hits.
class RectMask2D final : public Component {
    ENGINE_COMPONENT(RectMask2D)

    // Screen rectangle it lets through.
    Rect ScreenRect() const;
};

// A rect mask that can hide its own graphic (the shape itself is the rectangle).
class Mask final : public Component {
    ENGINE_COMPONENT(Mask)

    bool showMaskGraphic = true;
    Rect ScreenRect() const;
    void Reflect(Reflector& r) override;
};

// Screen pixels from the local space of an interface object, as its canvas draws it (overlay
// and camera canvases in screen pixels, world canvases through their camera).
Affine ScreenFromLocal(const Transform& t, const Camera* worldCanvasCamera = nullptr);

}  // namespace engine
