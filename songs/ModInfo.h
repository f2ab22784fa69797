#pragma once
// A built-in mod pack as the song catalogue lists it. The record carries nothing the game
// reads: the mods screen takes each mod's id and name from its weeks.
#include "engine/core/Reflection.h"

namespace starcue {

struct ModInfo {
    void Reflect(engine::Reflector&) {}
};

}  // namespace starcue
