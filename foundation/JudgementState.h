#pragma once
// The judgement of one hit, by its distance from the hit line.
#include <cstdint>

namespace starcue {

enum class JudgementState : int32_t { PERFECT = 0, GOOD = 1, COOL = 2, BAD = 3 };

}  // namespace starcue
