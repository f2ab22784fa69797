/*
 * Builds tweens that move, turn, scale, shake or punch a transform. Each public function first
 * rejects a null transform through Present, then wraps the property in a getter and a setter and
 * hands them to the Tween factories, with the transform set as target. Rotations need more:
 * RotationTween makes its own interpolation from the starting rotation, and RotationOffset lets
 * shakes and punches work on an Euler offset. The lambdas hold the raw transform pointer and do
 * not own it.
 */
#include "engine/tween/TransformTweens.h"

#include <cmath>
#include <memory>

#include "engine/core/Log.h"
#include "engine/tween/TweenCore.h"

namespace engine {
namespace {

// On null it logs and returns false, and the caller then returns an empty Tween, so chained calls
// still have an object to work on.
bool Present(const Transform* t, const char* what) {
    if (!t) Log::Error(std::string("cannot tween the ") + what + " of a none transform");
    return t != nullptr;
}

Quaternion Normalized(Quaternion q) {
    float m = std::sqrt(q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w);
    // A zero quaternion has no direction to keep, and dividing by its length would give NaN.
    if (m <= 0.f) return Quaternion::identity();
    return {q.x / m, q.y / m, q.z / m, q.w / m};
}

// Spherical interpolation the short way round; t may overshoot 0..1 (Back eases).
Quaternion Slerp(Quaternion a, Quaternion b, float t) {
    // For unit quaternions this is the cosine of half the angle between the two rotations.
    float dot = a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    // q and -q are the same rotation. Negating one end picks the shorter arc.
    if (dot < 0.f) {
        b = {-b.x, -b.y, -b.z, -b.w};
        dot = -dot;
    }
    // Nearly equal rotations make sin(theta0) almost 0, and dividing by it would magnify rounding
    // errors. Below about 3.6 degrees of turn a straight blend, normalised again, is close enough.
    if (dot > 0.9995f) {
        return Normalized({a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t});
    }
    float theta0 = std::acos(std::min(dot, 1.f));
    float theta = theta0 * t;
    float s1 = std::sin(theta) / std::sin(theta0);
    // The weights give exactly the ends: at t = 0, s1 is 0 and s0 is 1; at t = 1, s1 is 1 and s0
    // is cos(theta0) - dot, which is 0.
    float s0 = std::cos(theta) - dot * s1;
    return Normalized({a.x * s0 + b.x * s1, a.y * s0 + b.y * s1, a.z * s0 + b.z * s1, a.w * s0 + b.w * s1});
}

Tween Vector3Tween(Transform* t, std::function<Vector3()> get, std::function<void(Vector3)> set, Vector3 end, float d) {
    return Tween::To<Vector3>(std::move(get), std::move(set), end, d).SetTarget(t);
}

Tween FloatTween(Transform* t, std::function<float()> get, std::function<void(float)> set, float end, float d) {
    return Tween::To<float>(std::move(get), std::move(set), end, d).SetTarget(t);
}

// Hands Tween::Custom a function that reads the current rotation when it is called and returns the
// setter for progress. The start is therefore not fixed while the tween is being built, and
// relative is known only at that point.
Tween RotationTween(Transform* t, Vector3 end, float duration, RotateMode mode, bool local) {
    auto begin = [t, end, mode, local](bool relative) -> std::function<void(float)> {
        Quaternion from = local ? t->localRotation() : t->rotation();
        auto set = [t, local](Quaternion q) {
            if (local) t->SetLocalRotation(q);
            else t->SetRotation(q);
        };
        // Fast goes the short way: from 0 to 270 degrees about one axis it turns 90 degrees
        // backwards.
        if (mode == RotateMode::Fast) {
            // The relative turn is multiplied on the right, so it is applied in the axes of the
            // starting rotation.
            Quaternion to = relative ? from * Quaternion::Euler(end) : Quaternion::Euler(end);
            return [set, from, to](float p) { set(Slerp(from, to, p)); };
        }
        // Other modes blend the Euler angles themselves, so a turn of more than 180 degrees is
        // kept: from 0 to 360, progress 0.5 gives 180. The blend is unclamped so that Back and
        // Elastic eases can pass the end.
        Vector3 a = from.eulerAngles();
        Vector3 b = relative ? a + end : end;
        return [set, a, b](float p) { set(Quaternion::Euler(Vector3::LerpUnclamped(a, b, p))); };
    };
    return Tween::Custom(std::move(begin), duration).SetTarget(t);
}

// Rotation shakes and punches turn by an Euler offset from the rotation the tween started at.
struct RotationOffset {
    Transform* t;
    // Shared, because the getter and the setter are separate lambdas that outlive this struct and
    // must see the same starting rotation.
    std::shared_ptr<Quaternion> start = std::make_shared<Quaternion>();
    // Reading has a side effect: it records the current rotation and reports a zero offset, so the
    // shake or punch swings around zero. It must run before the setter, which otherwise builds on
    // a default quaternion.
    std::function<Vector3()> Getter() const {
        return [t = t, start = start] {
            *start = t->localRotation();
            return Vector3{};
        };
    }
    std::function<void(Vector3)> Setter() const {
        // Each offset is applied to the recorded start and not to the current rotation, so the
        // steps do not add up and a zero offset restores the start.
        return [t = t, start = start](Vector3 offset) { t->SetLocalRotation(*start * Quaternion::Euler(offset)); };
    }
};

// These four return lambdas shared by the plain tweens, shakes and punches of the same property.
auto LocalPositionGet(Transform* t) { return [t] { return t->localPosition(); }; }
auto LocalPositionSet(Transform* t) { return [t](Vector3 v) { t->SetLocalPosition(v); }; }
auto LocalScaleGet(Transform* t) { return [t] { return t->localScale(); }; }
auto LocalScaleSet(Transform* t) { return [t](Vector3 v) { t->SetLocalScale(v); }; }

}  // namespace

Tween TweenPosition(Transform* t, Vector3 end, float d) {
    if (!Present(t, "position")) return {};
    return Vector3Tween(t, [t] { return t->position(); }, [t](Vector3 v) { t->SetPosition(v); }, end, d);
}
Tween TweenPositionX(Transform* t, float end, float d) {
    if (!Present(t, "position")) return {};
    return FloatTween(
        t, [t] { return t->position().x; },
        [t](float x) {
            // The position is read again at each step and only x is replaced, so another tween can
            // move y or z at the same time. The other single-axis setters keep to the same rule.
            Vector3 p = t->position();
            t->SetPosition({x, p.y, p.z});
        },
        end, d);
}
Tween TweenPositionY(Transform* t, float end, float d) {
    if (!Present(t, "position")) return {};
    return FloatTween(
        t, [t] { return t->position().y; },
        [t](float y) {
            Vector3 p = t->position();
            t->SetPosition({p.x, y, p.z});
        },
        end, d);
}
Tween TweenLocalPosition(Transform* t, Vector3 end, float d) {
    if (!Present(t, "local position")) return {};
    return Vector3Tween(t, LocalPositionGet(t), LocalPositionSet(t), end, d);
}
Tween TweenLocalPositionX(Transform* t, float end, float d) {
    if (!Present(t, "local position")) return {};
    return FloatTween(
        t, [t] { return t->localPosition().x; },
        [t](float x) {
            Vector3 p = t->localPosition();
            t->SetLocalPosition({x, p.y, p.z});
        },
        end, d);
}
Tween TweenLocalPositionY(Transform* t, float end, float d) {
    if (!Present(t, "local position")) return {};
    return FloatTween(
        t, [t] { return t->localPosition().y; },
        [t](float y) {
            Vector3 p = t->localPosition();
            t->SetLocalPosition({p.x, y, p.z});
        },
        end, d);
}
Tween TweenScale(Transform* t, Vector3 end, float d) {
    if (!Present(t, "scale")) return {};
    return Vector3Tween(t, LocalScaleGet(t), LocalScaleSet(t), end, d);
}
// Leaves the null check to the vector overload, as the uniform shakes below do.
Tween TweenScale(Transform* t, float uniformEnd, float d) { return TweenScale(t, Vector3{uniformEnd, uniformEnd, uniformEnd}, d); }

Tween TweenRotation(Transform* t, Vector3 end, float d, RotateMode mode) {
    if (!Present(t, "rotation")) return {};
    return RotationTween(t, end, d, mode, false);
}
Tween TweenLocalRotation(Transform* t, Vector3 end, float d, RotateMode mode) {
    if (!Present(t, "local rotation")) return {};
    return RotationTween(t, end, d, mode, true);
}

Tween TweenAnchoredPosition(RectTransform* t, Vector2 end, float d) {
    if (!Present(t, "anchored position")) return {};
    // anchoredPosition is a plain member, so the lambdas read and assign it directly, without a
    // setter method.
    return Tween::To<Vector2>([t] { return t->anchoredPosition; }, [t](Vector2 v) { t->anchoredPosition = v; }, end, d)
        .SetTarget(t);
}
Tween TweenAnchoredPositionX(RectTransform* t, float end, float d) {
    if (!Present(t, "anchored position")) return {};
    return FloatTween(t, [t] { return t->anchoredPosition.x; }, [t](float x) { t->anchoredPosition.x = x; }, end, d);
}
Tween TweenAnchoredPositionY(RectTransform* t, float end, float d) {
    if (!Present(t, "anchored position")) return {};
    return FloatTween(t, [t] { return t->anchoredPosition.y; }, [t](float y) { t->anchoredPosition.y = y; }, end, d);
}

// Position shakes and punches work on the local position, so the motion is relative to the parent
// and follows it if it moves.
Tween ShakePosition(Transform* t, float d, Vector3 strength, int vibrato, float randomness, bool fadeOut) {
    if (!Present(t, "position")) return {};
    return Tween::Shake(LocalPositionGet(t), LocalPositionSet(t), d, strength, vibrato, randomness, fadeOut).SetTarget(t);
}
Tween ShakePosition(Transform* t, float d, float strength, int vibrato, float randomness, bool fadeOut) {
    return ShakePosition(t, d, Vector3{strength, strength, strength}, vibrato, randomness, fadeOut);
}
// Strength is in Euler angles per axis, applied to the local rotation.
Tween ShakeRotation(Transform* t, float d, Vector3 strength, int vibrato, float randomness, bool fadeOut) {
    if (!Present(t, "rotation")) return {};
    // The struct ends with this call; the lambdas keep their own copies of the pointer and of the
    // shared start.
    RotationOffset r{t};
    return Tween::Shake(r.Getter(), r.Setter(), d, strength, vibrato, randomness, fadeOut).SetTarget(t);
}
Tween ShakeRotation(Transform* t, float d, float strength, int vibrato, float randomness, bool fadeOut) {
    return ShakeRotation(t, d, Vector3{strength, strength, strength}, vibrato, randomness, fadeOut);
}
Tween ShakeScale(Transform* t, float d, Vector3 strength, int vibrato, float randomness, bool fadeOut) {
    if (!Present(t, "scale")) return {};
    return Tween::Shake(LocalScaleGet(t), LocalScaleSet(t), d, strength, vibrato, randomness, fadeOut).SetTarget(t);
}
Tween ShakeScale(Transform* t, float d, float strength, int vibrato, float randomness, bool fadeOut) {
    return ShakeScale(t, d, Vector3{strength, strength, strength}, vibrato, randomness, fadeOut);
}
Tween ShakeAnchoredPosition(RectTransform* t, float d, Vector2 strength, int vibrato, float randomness, bool fadeOut) {
    if (!Present(t, "anchored position")) return {};
    // Shake works on three components, so the 2D position is widened for reading and narrowed
    // again when written.
    return Tween::Shake([t] { return Vector3(t->anchoredPosition); }, [t](Vector3 v) { t->anchoredPosition = v; }, d,
                        Vector3(strength), vibrato, randomness, fadeOut)
        .SetTarget(t);
}

Tween PunchPosition(Transform* t, Vector3 punch, float d, int vibrato, float elasticity) {
    if (!Present(t, "position")) return {};
    // Punch takes the vector before the duration, while Shake takes the duration first.
    return Tween::Punch(LocalPositionGet(t), LocalPositionSet(t), punch, d, vibrato, elasticity).SetTarget(t);
}
Tween PunchRotation(Transform* t, Vector3 punch, float d, int vibrato, float elasticity) {
    if (!Present(t, "rotation")) return {};
    RotationOffset r{t};
    // The punch vector is an Euler offset here, so the getter's zero is the rest position it
    // swings around.
    return Tween::Punch(r.Getter(), r.Setter(), punch, d, vibrato, elasticity).SetTarget(t);
}
Tween PunchScale(Transform* t, Vector3 punch, float d, int vibrato, float elasticity) {
    if (!Present(t, "scale")) return {};
    return Tween::Punch(LocalScaleGet(t), LocalScaleSet(t), punch, d, vibrato, elasticity).SetTarget(t);
}

}  // namespace engine
