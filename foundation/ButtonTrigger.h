#pragma once
// Fires its triggers, in order, on the frame a key goes down (not while it is held).
#include <vector>

#include "engine/core/Object.h"
#include "engine/input/Input.h"
#include "foundation/DoTrigger.h"

namespace starcue {

class ButtonTrigger : public engine::Component {
    ENGINE_COMPONENT(ButtonTrigger)

public:
    std::vector<engine::Ref<DoTrigger>> listTrigger;
    engine::KeyCode key = engine::KeyCode::A;

    void Update() override {
        if (!engine::Input::GetKeyDown(key)) return;
        for (auto& trigger : listTrigger) {
            if (trigger) trigger->Trigger();
        }
    }

    void Reflect(engine::Reflector& r) override {
        engine::Component::Reflect(r);
        r.Field("listTrigger", listTrigger);
        r.Field("key", key);
    }
};

}  // namespace starcue
