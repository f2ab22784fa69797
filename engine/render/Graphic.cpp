/*
 * Gives interface graphics their tint and their hit area. A fade is stored as two colours, a start
 * time and a clock, and currentTint works out its value when asked, so nothing has to be updated
 * per frame. DrawColor multiplies that tint into the graphic's own colour.
 */
#include "engine/render/Graphic.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Canvas.h"

namespace engine {

namespace {
double Now(bool unscaled) { return unscaled ? Time::unscaledTime() : Time::time(); }

float Cross(Vector2 a, Vector2 b) { return a.x * b.y - a.y * b.x; }
}  // namespace

RectTransform* Graphic::rectTransform() const { return gameObject()->rectTransform(); }
Canvas* Graphic::canvas() const { return gameObject()->GetComponentInParent<Canvas>(); }

Color Graphic::currentTint() const {
    // With no duration the target applies at once, which also avoids dividing by zero.
    if (fade.duration <= 0) return fade.to;
    // A fade begun at 10.0 over 0.2 seconds gives t = 0.5 at 10.1, read on the clock it was
    // started with.
    float t = static_cast<float>((Now(fade.unscaled) - fade.start) / fade.duration);
    return Color::Lerp(fade.from, fade.to, t);
}

void Graphic::CrossFadeColor(Color target, float duration, bool ignoreTimeScale, bool useAlpha) {
    // Starting from the tint shown now lets a new fade take over a running one without a jump.
    Color now = currentTint();
    if (!useAlpha) target.a = now.a;
    fade = {now, target, Now(ignoreTimeScale), duration, ignoreTimeScale, useAlpha, false};
}

void Graphic::CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale) {
    Color now = currentTint();
    fade = {now, now.WithAlpha(alpha), Now(ignoreTimeScale), duration, ignoreTimeScale, true, true};
}

Color Graphic::DrawColor(float groupAlpha) const {
    Color t = currentTint();
    return {color.r * t.r, color.g * t.g, color.b * t.b, color.a * t.a * groupAlpha};
}

bool Graphic::HitTest(Vector2 p, const Affine& screenFromLocal) const {
    RectTransform* rt = rectTransform();
    if (!rt) return false;
    Rect r = rt->rect();
    Vector2 c[4];
    const Vector3 local[4] = {{r.x, r.y, 0}, {r.xMax(), r.y, 0}, {r.xMax(), r.yMax(), 0}, {r.x, r.yMax(), 0}};
    for (int i = 0; i < 4; ++i) {
        Vector3 s = screenFromLocal.Apply(local[i]);
        c[i] = {s.x, s.y};
    }
    // Inside a convex quad of either winding: every edge sees the point on the same side.
    int sign = 0;
    for (int i = 0; i < 4; ++i) {
        float cr = Cross(c[(i + 1) % 4] - c[i], p - c[i]);
        // Points within the tolerance of an edge's line do not decide the side.
        int s = cr > 1e-4f ? 1 : (cr < -1e-4f ? -1 : 0);
        if (s == 0) continue;
        if (sign == 0) sign = s;
        else if (s != sign) return false;
    }
    // A rectangle of no area is never hit.
    return sign != 0;
}

void Graphic::Reflect(Reflector& r) {
    r.Field("color", color);
    r.Field("raycastTarget", raycastTarget);
    r.Field("maskable", maskable);
}

}  // namespace engine
