#pragma once
// Entrance of a plain scene object: hidden pose while disabled (zoomed or moved off by maxWidth
// or maxHeight in local coordinates), animated to its rest pose over `timeAnim` each time it is
// enabled.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace starcue {

enum class ShowTransformAnimType { ZOOM_IN = 0, ZOOM_OUT = 1, SHAKE = 2, MOVE_FROM_BOTTOM = 3, MOVE_FROM_TOP = 4, MOVE_FROM_LEFT = 5, MOVE_FROM_RIGHT = 6 };

class ShowAnimationTranform final : public engine::Component {
    ENGINE_COMPONENT(ShowAnimationTranform)

public:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Reflect(engine::Reflector& r) override;

    ShowTransformAnimType showAnimType = ShowTransformAnimType::ZOOM_OUT;
    float timeAnim = 0.5f;
    float maxZoom = 5.f;
    float minZoom = 0.f;
    float maxWidth = 3000.f;
    float maxHeight = 3000.f;

private:
    void SnapHidden();

    engine::Vector3 restScale{1, 1, 1};
    float restX = 0.f, restY = 0.f;
};

}  // namespace starcue
