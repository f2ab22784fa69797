#pragma once
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "foundation/Singleton.h"

namespace engine {
class Transform;
}

namespace starcue {

// Shakes a camera for the given time, fading out with the time left and ending exactly at the
// position the camera had when the component was enabled.
class CameraShake final : public Singleton<CameraShake> {
    ENGINE_COMPONENT(CameraShake)

public:
    void Shake(float duration) { shakeDuration = duration; }

    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void Reflect(engine::Reflector& r) override;

    engine::Ref<engine::Transform> camTransform;
    float shakeDuration = 0.f;
    float shakeAmount = 0.7f;
    float decreaseFactor = 1.f;
    engine::Vector3 restPosition;
};

}  // namespace starcue
