#pragma once
// Pins an object to a screen edge or corner when it wakes, through the main camera.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace starcue {

enum class ScreenAnchor {
    TOP_LEFT = 0,
    TOP_CENTER = 1,
    TOP_RIGHT = 2,
    MIDDLE_LEFT = 3,
    MIDDLE_CENTER = 4,
    MIDDLE_RIGHT = 5,
    BOTTOM_LEFT = 6,
    BOTTOM_CENTER = 7,
    BOTTOM_RIGHT = 8,
};

class WorldObjectPositionController : public engine::Component {
    ENGINE_COMPONENT(WorldObjectPositionController)

public:
    ScreenAnchor anchor = ScreenAnchor::MIDDLE_CENTER;
    // Subtracted at every anchor: a positive offset moves the object left and down.
    engine::Vector3 offsetPosition;

    // Read only when the object wakes.
    void SetOffsetPosition(float x, float y, float z) { offsetPosition = engine::Vector3(x, y, z); }

    void Awake() override;
    void Reflect(engine::Reflector& r) override;
};

}  // namespace starcue
