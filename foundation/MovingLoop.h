#pragma once
// Decorations that swing between -range and +range on the x axis: MovingLoop moves the object's
// world x, MovingLopUI the anchored x of its interface element. The direction is drawn anew at
// every enable.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace starcue {

class MovingLoop : public engine::Component {
    ENGINE_COMPONENT(MovingLoop)

public:
    float range = 3.f;
    float speed = 2.f;
    float phase = 0.f;

    void OnEnable() override;
    void Update() override;
    void Reflect(engine::Reflector& r) override;

protected:
    // The swing's x at game time t.
    float OffsetAt(float t) const;
};

class MovingLopUI : public MovingLoop {
    ENGINE_COMPONENT(MovingLopUI)

public:
    void OnEnable() override;
    void Update() override;

private:
    engine::Ref<engine::RectTransform> rectTransform;
};

}  // namespace starcue
