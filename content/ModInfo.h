#pragma once
// Only what the song catalogue needs so far; its own issue fills it in.
// A built-in mod pack as the song catalogue lists it. Its fields come with the mod screens.
#include "engine/core/Reflection.h"

namespace starcue {

struct ModInfo {
    void Reflect(engine::Reflector&) {}
};

}  // namespace starcue
