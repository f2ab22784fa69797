#pragma once
// Only what the stage record needs so far; its own issue fills it in.
// The food record of a stage, used by the food mode; it sits with the stage record that holds it.
#include "engine/core/Reflection.h"

namespace starcue {

struct Food {
    void Reflect(engine::Reflector&) {}
};

}  // namespace starcue
