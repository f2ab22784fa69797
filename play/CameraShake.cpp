/*
 * While shake time remains, Update pulls the camera towards random points around its rest
 * position; otherwise it writes the rest position back every frame, overriding other changes to
 * the local position. Awake has to settle the camera transform before OnEnable reads the rest
 * position from it.
 */
#include "play/CameraShake.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

namespace starcue {

namespace {

// Draws points in the cube and rejects those outside the sphere, which keeps the distribution
// even; about half are accepted.
engine::Vector3 RandomInsideUnitSphere() {
    for (;;) {
        const engine::Vector3 p{engine::Random::Range(-1.f, 1.f), engine::Random::Range(-1.f, 1.f), engine::Random::Range(-1.f, 1.f)};
        if (p.x * p.x + p.y * p.y + p.z * p.z <= 1.f) return p;
    }
}

}  // namespace

void CameraShake::Awake() {
    Singleton::Awake();
    if (camTransform) return;
    engine::Log::Warning("[CameraShake] camTransform no assigned! Will be taken the MainCamera's transform.");
    if (engine::Camera* camera = engine::Camera::main()) camTransform = camera->transform();
}

void CameraShake::OnEnable() {
    if (camTransform) restPosition = camTransform->localPosition();
}

void CameraShake::Update() {
    if (!camTransform) return;
    if (shakeDuration > 0.f) {
        // The radius shrinks with the time left: amount 0.7 with 0.5 left gives 0.35.
        const engine::Vector3 target = restPosition + RandomInsideUnitSphere() * (shakeAmount * shakeDuration);
        const engine::Vector3 current = camTransform->localPosition();
        // Covers 30% of the way per frame, which softens the jumps between random points.
        camTransform->SetLocalPosition(current + (target - current) * 0.3f);
        shakeDuration -= engine::Time::deltaTime() * decreaseFactor;
        return;
    }
    shakeDuration = 0.f;
    camTransform->SetLocalPosition(restPosition);
}

void CameraShake::Reflect(engine::Reflector& r) {
    Singleton::Reflect(r);
    r.Field("camTransform", camTransform);
    r.Field("shakeDuration", shakeDuration);
    r.Field("shakeAmount", shakeAmount);
    r.Field("decreaseFactor", decreaseFactor);
    r.Method("Shake", &CameraShake::Shake, this);
}

}  // namespace starcue
