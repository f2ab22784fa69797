#pragma once
// Tween shortcuts for transforms. Each one targets the transform, so the tween dies with it and
// `Tween::Kill(transform)` stops it. A none transform logs an error and gives a none tween.
// Shakes and punches act on the local values and end exactly where they started.
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"

namespace engine {

// Fast takes the short way round (at most 180 degrees); FastBeyond360 moves each Euler angle
// straight from its start to the end value, so an end of 360 about z turns a full circle.
enum class RotateMode { Fast, FastBeyond360 };

Tween TweenPosition(Transform* transform, Vector3 end, float duration);
Tween TweenPositionX(Transform* transform, float end, float duration);
Tween TweenPositionY(Transform* transform, float end, float duration);
Tween TweenLocalPosition(Transform* transform, Vector3 end, float duration);
Tween TweenLocalPositionX(Transform* transform, float end, float duration);
Tween TweenLocalPositionY(Transform* transform, float end, float duration);
Tween TweenScale(Transform* transform, Vector3 end, float duration);
Tween TweenScale(Transform* transform, float uniformEnd, float duration);
// Euler angles in degrees.
Tween TweenRotation(Transform* transform, Vector3 end, float duration, RotateMode mode = RotateMode::Fast);
Tween TweenLocalRotation(Transform* transform, Vector3 end, float duration, RotateMode mode = RotateMode::Fast);
Tween TweenAnchoredPosition(RectTransform* transform, Vector2 end, float duration);
Tween TweenAnchoredPositionX(RectTransform* transform, float end, float duration);
Tween TweenAnchoredPositionY(RectTransform* transform, float end, float duration);

// A float strength shakes all three axes; give a zero component to leave an axis still.
Tween ShakePosition(Transform* transform, float duration, Vector3 strength, int vibrato = 10, float randomness = 90.f,
                    bool fadeOut = true);
Tween ShakePosition(Transform* transform, float duration, float strength = 1.f, int vibrato = 10, float randomness = 90.f,
                    bool fadeOut = true);
Tween ShakeRotation(Transform* transform, float duration, Vector3 strength, int vibrato = 10, float randomness = 90.f,
                    bool fadeOut = true);  // degrees
Tween ShakeRotation(Transform* transform, float duration, float strength = 90.f, int vibrato = 10,
                    float randomness = 90.f, bool fadeOut = true);
Tween ShakeScale(Transform* transform, float duration, Vector3 strength, int vibrato = 10, float randomness = 90.f,
                 bool fadeOut = true);
Tween ShakeScale(Transform* transform, float duration, float strength = 1.f, int vibrato = 10, float randomness = 90.f,
                 bool fadeOut = true);
Tween ShakeAnchoredPosition(RectTransform* transform, float duration, Vector2 strength, int vibrato = 10,
                            float randomness = 90.f, bool fadeOut = true);

Tween PunchPosition(Transform* transform, Vector3 punch, float duration, int vibrato = 10, float elasticity = 1.f);
Tween PunchRotation(Transform* transform, Vector3 punch, float duration, int vibrato = 10, float elasticity = 1.f);
Tween PunchScale(Transform* transform, Vector3 punch, float duration, int vibrato = 10, float elasticity = 1.f);

}  // namespace engine
