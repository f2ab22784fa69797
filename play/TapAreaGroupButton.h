#pragma once
// The left and right button groups of the landscape touch layouts; the instance of the scene is
// `ins()`. Both groups start hidden.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace starcue {

class TapAreaGroupButton : public engine::Component {
    ENGINE_COMPONENT(TapAreaGroupButton)

public:
    static TapAreaGroupButton* ins();

    void Awake() override;
    void SetGroupLeftActive(bool active);
    void SetGroupRightActive(bool active);
    void Reflect(engine::Reflector& r) override;

    engine::Ref<engine::GameObject> groupButtonLeft, groupButtonRight;
};

}  // namespace starcue
