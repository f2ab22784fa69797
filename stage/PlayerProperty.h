#pragma once
// Two placement records of stage objects: how an object sits in a selection preview (scale and
// offset), and the placement name of a dialogue speaker's box (recorded, not used by the box).
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace starcue {

class PlayerProperty final : public engine::Component {
    ENGINE_COMPONENT(PlayerProperty)

public:
    void Reflect(engine::Reflector& r) override {
        Component::Reflect(r);
        r.Field("scale", scale);
        r.Field("offsetPosition", offsetPosition);
    }

    float scale = 1.f;
    engine::Vector3 offsetPosition;
};

class CharacterDialog final : public engine::Component {
    ENGINE_COMPONENT(CharacterDialog)

public:
    void Reflect(engine::Reflector& r) override {
        Component::Reflect(r);
        r.Field("dialogue_pos", dialogue_pos);
    }

    std::string dialogue_pos;
};

}  // namespace starcue
