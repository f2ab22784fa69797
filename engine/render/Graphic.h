#pragma once
// Base of interface pictures and texts: a colour, a rectangle (its rect transform) and whether
// it takes pointer events. Drawn in hierarchy order inside its canvas (later children on top).
// A fade (CrossFadeColor, as buttons use for their states) tints it without touching `color`.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/Affine.h"
#include "engine/render/LayoutElementSource.h"

namespace engine {

class Canvas;
class RectTransform;
struct RenderContext;

class Graphic : public Component, public LayoutElementSource {
public:
    Color color = Color::white();
    bool raycastTarget = true;
    bool maskable = true;

    RectTransform* rectTransform() const;
    Canvas* canvas() const;  // the nearest canvas above, none outside one

    // Tints towards `target` over `duration` seconds (0: at once).
    void CrossFadeColor(Color target, float duration, bool ignoreTimeScale = true, bool useAlpha = true);
    void CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale = true);
    Color currentTint() const;

    virtual void SetNativeSize() {}
    // Marks for redraw; drawing is rebuilt every frame, so these only exist for callers.
    void SetAllDirty() {}
    void SetVerticesDirty() {}

    // Engine side: its commands, and whether a screen point hits it.
    virtual void Populate(RenderContext& context, const Affine& local) = 0;
    virtual bool HitTest(Vector2 screenPoint, const Affine& screenFromLocal) const;

    void Reflect(Reflector& r) override;

protected:
    Color DrawColor(float alpha) const;

private:
    struct Fade {
        Color from = Color::white(), to = Color::white();
        double start = 0;
        float duration = 0;
        bool unscaled = true;
        bool useAlpha = true;
        bool alphaOnly = false;
    } fade;
};

}  // namespace engine
