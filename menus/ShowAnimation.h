#pragma once
// Entrance and exit of an interface element: while disabled it waits in its hidden pose
// (zoomed, moved off screen by maxWidth or maxHeight, or faded out); each time it is enabled it
// animates to its rest pose after `delayTime`, over `timeAnim` seconds. HideAnimation animates
// back to the hidden pose and leaves the element enabled.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {
class RectTransform;
}

namespace starcue {

enum class ShowAnimType { ZOOM_IN = 0, ZOOM_OUT = 1, SHAKE = 2, MOVE_FROM_BOTTOM = 3, MOVE_FROM_TOP = 4, MOVE_FROM_LEFT = 5, MOVE_FROM_RIGHT = 6, FADE = 7 };

class ShowAnimation final : public engine::Component {
    ENGINE_COMPONENT(ShowAnimation)

public:
    void HideAnimation();
    // The rest position (anchored x, y; z is 0). Setting it moves where the entrance ends.
    engine::Vector3 DefaultPosition() const { return {restPosition.x, restPosition.y, 0}; }
    void SetDefaultPosition(engine::Vector3 position) { restPosition = {position.x, position.y}; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Reflect(engine::Reflector& r) override;

    ShowAnimType showAnimType = ShowAnimType::ZOOM_OUT;
    float timeAnim = 0.5f;
    float delayTime = 0.f;
    float maxZoom = 5.f;
    float minZoom = 0.f;
    float maxWidth = 3000.f;
    float maxHeight = 3000.f;

private:
    void SnapHidden();
    // Tweens to the hidden pose (`toRest` false) or the rest pose over `seconds`.
    void Animate(bool toRest, float seconds, float delay);

    engine::Ref<engine::RectTransform> rectTransform;
    engine::Vector3 restScale{1, 1, 1};
    engine::Vector2 restPosition;
};

}  // namespace starcue
