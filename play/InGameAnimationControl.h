#pragma once
// Marks an object of a start, end or lose sequence: whether it has started playing, and whether
// the skip button may pass over it.
#include "engine/core/Component.h"

namespace starcue {

class InGameAnimationControl : public engine::Component {
    ENGINE_COMPONENT(InGameAnimationControl)

public:
    void Reflect(engine::Reflector& r) override {
        engine::Component::Reflect(r);
        r.Field("isPlayed", isPlayed);
        r.Field("canIgnore", canIgnore);
    }

    bool isPlayed = false;
    bool canIgnore = false;
};

}  // namespace starcue
