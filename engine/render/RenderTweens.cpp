/*
 * Builds each tween from a getter and a setter over one field of a component, so the tween reads
 * and writes the live value and keeps no copy in the component. Every shortcut first checks its
 * target by name and gives back an empty Tween when the check fails, then ties the new tween to
 * that target.
 */
#include "engine/render/RenderTweens.h"

namespace engine {

Tween TweenColor(SpriteRenderer* r, Color end, float duration) {
    if (!TweenTargetPresent(r, "TweenColor")) return {};
    // The lambdas hold a raw pointer, so SetTarget is what keeps them from outliving the
    // component.
    return Tween::To<Color>([r] { return r->color; }, [r](Color c) { r->color = c; }, end, duration).SetTarget(r);
}

Tween TweenAlpha(SpriteRenderer* r, float end, float duration) {
    if (!TweenTargetPresent(r, "TweenAlpha")) return {};
    // Writes only the alpha channel, so red, green and blue set by other code meanwhile are kept.
    return Tween::To<float>([r] { return r->color.a; }, [r](float a) { r->color.a = a; }, end, duration).SetTarget(r);
}

Tween TweenColor(Graphic* g, Color end, float duration) {
    if (!TweenTargetPresent(g, "TweenColor")) return {};
    return Tween::To<Color>([g] { return g->color; }, [g](Color c) { g->color = c; }, end, duration).SetTarget(g);
}

Tween TweenAlpha(Graphic* g, float end, float duration) {
    if (!TweenTargetPresent(g, "TweenAlpha")) return {};
    return Tween::To<float>([g] { return g->color.a; }, [g](float a) { g->color.a = a; }, end, duration).SetTarget(g);
}

Tween TweenAlpha(CanvasGroup* c, float end, float duration) {
    if (!TweenTargetPresent(c, "TweenAlpha")) return {};
    return Tween::To<float>([c] { return c->alpha; }, [c](float a) { c->alpha = a; }, end, duration).SetTarget(c);
}

Tween TweenFillAmount(Image* i, float end, float duration) {
    if (!TweenTargetPresent(i, "TweenFillAmount")) return {};
    return Tween::To<float>([i] { return i->fillAmount; }, [i](float v) { i->fillAmount = v; }, end, duration).SetTarget(i);
}

Tween TweenOrthoSize(Camera* c, float end, float duration) {
    if (!TweenTargetPresent(c, "TweenOrthoSize")) return {};
    // Halving the size doubles the zoom: on a 1280 pixel high screen, 5 gives 128 pixels per unit
    // and 2.5 gives 256.
    return Tween::To<float>([c] { return c->orthographicSize; }, [c](float v) { c->orthographicSize = v; }, end, duration).SetTarget(c);
}

}  // namespace engine
