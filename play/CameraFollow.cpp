/*
 * Each LateUpdate moves this object towards the target's position plus the offset measured in
 * Awake, running one spring per axis. The axes share no state: each keeps its own velocity
 * component between frames.
 */
#include "play/CameraFollow.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace starcue {

namespace {

// One axis of a critically damped spring towards `target` over `smoothTime` seconds.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
    // Keeps the division below finite when smoothTime is zero or negative.
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.f / smoothTime;
    const float x = omega * dt;
    // Polynomial approximation of exp(-x), so the step stays stable on long frames.
    const float decay = 1.f / (1.f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * decay;
    float result = target + (change + temp) * decay;
    // Overshoot guard: going from 0 to 10, a result of 10.2 is snapped to 10 and the spring stops.
    if ((target - current > 0.f) == (result > target)) {
        result = target;
        velocity = 0.f;
    }
    return result;
}

}  // namespace

void CameraFollow::Awake() {
    if (target) offset = transform()->position() - target->position();
}

void CameraFollow::LateUpdate() {
    if (!target) return;
    const engine::Vector3 goal = target->position() + offset;
    const engine::Vector3 p = transform()->position();
    const float dt = engine::Time::deltaTime();
    transform()->SetPosition({SmoothDamp(p.x, goal.x, velocity.x, smoothDamp, dt), SmoothDamp(p.y, goal.y, velocity.y, smoothDamp, dt),
                              SmoothDamp(p.z, goal.z, velocity.z, smoothDamp, dt)});
}

void CameraFollow::Reflect(engine::Reflector& r) {
    engine::Component::Reflect(r);
    r.Field("target", target);
    r.Field("smoothDamp", smoothDamp);
}

}  // namespace starcue
