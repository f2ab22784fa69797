/*
 * Sizes root canvases to their screen area, works out their scale, and gives the matrix from an
 * interface object to screen pixels. FitToScreen asks an enabled CanvasScaler for the scale, then
 * writes size, position and scale into the root's rect transform. ScreenFromLocal later reads
 * those values and multiplies the objects' matrices below the root. The masks and world canvases
 * measure their screen rectangles through that matrix, so they depend on the root having been
 * fitted or placed first.
 */
#include "engine/render/Canvas.h"

#include <cmath>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Affine.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"

namespace engine {

namespace {
// Gives the upright box around the four transformed corners, so a rotated object yields a box
// larger than itself. Without a rect transform the result is empty.
Rect ScreenRectOf(const GameObject* g) {
    RectTransform* rt = g ? g->rectTransform() : nullptr;
    if (!rt) return {};
    Rect r = rt->rect();
    Affine m = ScreenFromLocal(*rt);
    float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
    for (int i = 0; i < 4; ++i) {
        // Bit 0 of i picks right over left and bit 1 top over bottom: i = 2 is the top-left
        // corner.
        Vector3 p = m.Apply({i & 1 ? r.xMax() : r.x, i & 2 ? r.yMax() : r.y, 0});
        x0 = std::min(x0, p.x);
        x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y);
        y1 = std::max(y1, p.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}
}  // namespace

void Canvas::SetScaleFactor(float factor) {
    if (factor > 0) scale = factor;
}

bool Canvas::isRootCanvas() const {
    Transform* p = transform()->parent();
    // The search starts at the parent's object, so this canvas cannot count as its own ancestor.
    return !p || !p->gameObject()->GetComponentInParent<Canvas>(true);
}

Canvas* Canvas::rootCanvas() const {
    Canvas* root = const_cast<Canvas*>(this);
    for (Transform* p = transform()->parent(); p; p = p->parent()) {
        // The walk does not stop at the first hit; later ones overwrite it, so the outermost
        // canvas wins.
        if (auto* c = p->gameObject()->GetComponent<Canvas>()) root = c;
    }
    return root;
}

RectTransform* Canvas::rectTransform() const { return gameObject()->rectTransform(); }

Rect Canvas::pixelRect() const {
    // Camera mode without a camera falls through to the whole screen, like an overlay.
    if (renderMode == RenderMode::ScreenSpaceCamera && worldCamera) return worldCamera->pixelRect();
    if (renderMode == RenderMode::WorldSpace) return ScreenRectOf(gameObject());
    return {0, 0, static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
}

void Canvas::ForceUpdateCanvases() { RenderSystem::UpdateCanvases(); }

void Canvas::FitToScreen() {
    // World canvases keep the size and place they were given, and nested ones are laid out by
    // their parents.
    if (renderMode == RenderMode::WorldSpace || !isRootCanvas()) return;
    RectTransform* rt = rectTransform();
    if (!rt) return;
    Rect area = pixelRect();
    // The scale must be settled before the size below is divided by it. Without an enabled scaler
    // the value already held stays in force.
    if (auto* scaler = gameObject()->GetComponent<CanvasScaler>(); scaler && scaler->enabled()) {
        scale = scaler->ScaleFor(static_cast<int>(area.width), static_cast<int>(area.height), Screen::dpi());
    }
    if (scale <= 0) scale = 1.f;
    // With both anchors on one point, sizeDelta is the full size rather than an inset from a
    // parent.
    rt->anchorMin = rt->anchorMax = {0.5f, 0.5f};
    rt->pivot = {0.5f, 0.5f};
    // Size and local scale cancel out: 720x1280 at scale 2 gives 360x640 units, which the scale of
    // 2 brings back to 720x1280 pixels.
    rt->sizeDelta = {area.width / scale, area.height / scale};
    // The root's parent space counts as screen pixels, so its centre goes to the centre of the
    // area.
    rt->anchoredPosition = {area.x + area.width * 0.5f, area.y + area.height * 0.5f};
    rt->localZ = 0;
    rt->SetLocalRotation(Quaternion::identity());
    rt->SetLocalScale({scale, scale, scale});
}

void Canvas::Awake() {
    // FitToScreen gives up without a rect transform, so one is added before OnEnable calls it.
    if (!gameObject()->rectTransform()) gameObject()->AddComponent<RectTransform>();
}

void Canvas::OnEnable() {
    RenderSystem::Get().Add(this);
    FitToScreen();
}

void Canvas::OnDisable() { RenderSystem::Get().Remove(this); }

void Canvas::Reflect(Reflector& r) {
    r.Field("renderMode", renderMode);
    r.Field("worldCamera", worldCamera);
    r.Field("planeDistance", planeDistance);
    r.Field("sortingLayerID", sortingLayerID);
    r.Field("sortingOrder", sortingOrder);
}

float CanvasScaler::ScaleFor(int w, int h, float dpi) const {
    switch (uiScaleMode) {
        case CanvasScaleMode::ConstantPixelSize:
            return scaleFactor;
        case CanvasScaleMode::ConstantPhysicalSize:
            // A screen of 192 dpi against 96 gives 2; an unknown dpi falls back to 1.
            return dpi > 0 && physicalUnitDpi > 0 ? dpi / physicalUnitDpi : 1.f;
        case CanvasScaleMode::ScaleWithScreenSize:
            break;
    }
    // Besides the division, this protects the logarithms below, which need ratios above zero.
    if (referenceResolution.x <= 0 || referenceResolution.y <= 0 || w <= 0 || h <= 0) return 1.f;
    float sx = static_cast<float>(w) / referenceResolution.x, sy = static_cast<float>(h) / referenceResolution.y;
    switch (screenMatchMode) {
        case ScreenMatchMode::Expand:
            // The smaller ratio keeps the whole reference area visible: ratios 2 and 0.5 give 0.5.
            return std::min(sx, sy);
        case ScreenMatchMode::Shrink:
            return std::max(sx, sy);
        case ScreenMatchMode::MatchWidthOrHeight:
            break;
    }
    // Blend in log space, so matching halfway between a doubled width and a halved height is 1.
    float t = Mathf::Clamp01(matchWidthOrHeight);
    return std::exp2(Mathf::LerpUnclamped(std::log2(sx), std::log2(sy), t));
}

void CanvasScaler::Reflect(Reflector& r) {
    r.Field("uiScaleMode", uiScaleMode);
    r.Field("scaleFactor", scaleFactor);
    r.Field("referenceResolution", referenceResolution);
    r.Field("screenMatchMode", screenMatchMode);
    r.Field("matchWidthOrHeight", matchWidthOrHeight);
    r.Field("referencePixelsPerUnit", referencePixelsPerUnit);
    r.Field("physicalUnitDpi", physicalUnitDpi);
}

void CanvasGroup::Reflect(Reflector& r) {
    r.Field("alpha", alpha);
    r.Field("interactable", interactable);
    r.Field("blocksRaycasts", blocksRaycasts);
    r.Field("ignoreParentGroups", ignoreParentGroups);
}

void SafeArea::Apply() {
    RectTransform* rt = gameObject()->rectTransform();
    if (!rt || Screen::width() <= 0 || Screen::height() <= 0) return;
    Rect area = Screen::safeArea();
    float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
    // The anchors are fractions of the whole screen, so the fit holds when the parent covers the
    // screen. An area from y 100 to 1200 on a height of 1280 gives 0.078125 and 0.9375.
    rt->anchorMin = {area.x / w, area.y / h};
    rt->anchorMax = {area.xMax() / w, area.yMax() / h};
    rt->sizeDelta = {0, 0};
    rt->anchoredPosition = {0, 0};
}

Affine ScreenFromLocal(const Transform& t, const Camera* cam) {
    // Chain up to the root canvas; a screen canvas root ignores its own parents.
    std::vector<const Transform*> chain;
    const Canvas* root = nullptr;
    for (const Transform* p = &t; p; p = p->parent()) {
        chain.push_back(p);
        if (auto* c = p->gameObject()->GetComponent<Canvas>(); c && c->isRootCanvas()) {
            root = c;
            break;
        }
    }
    // Outside a canvas the result is in world space, not in pixels.
    if (!root) return WorldAffine(t);
    Affine m = root->renderMode == RenderMode::WorldSpace ? WorldAffine(*root->transform())
                                                          : Affine::TRS(root->transform()->localPosition(), root->transform()->localRotation(),
                                                                        root->transform()->localScale());
    // The chain runs from t up to the root. The test compares before it decrements, so the root at
    // the end, already in m, is skipped: three entries visit 1, then 0.
    for (size_t i = chain.size() - 1; i-- > 0;) {
        const Transform* c = chain[i];
        m = m * Affine::TRS(c->localPosition(), c->localRotation(), c->localScale());
    }
    if (root->renderMode == RenderMode::WorldSpace) {
        // The caller's camera comes first, then the canvas's own, then the main one. With none,
        // the matrix stays in world space.
        const Camera* camera = cam ? cam : root->worldCamera.get();
        if (!camera) camera = Camera::main();
        if (camera) m = camera->ScreenFromWorld() * m;
    }
    return m;
}

Rect RectMask2D::ScreenRect() const { return ScreenRectOf(gameObject()); }
Rect Mask::ScreenRect() const { return ScreenRectOf(gameObject()); }
void Mask::Reflect(Reflector& r) { r.Field("showMaskGraphic", showMaskGraphic); }

}  // namespace engine
