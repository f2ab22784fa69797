#pragma once
// The one random source of the process; seed it for repeatable runs.
#include <cstdint>
#include <random>

#include "engine/core/Math.h"

namespace engine {

class Random {
public:
    static void Seed(uint64_t seed);
    static int Range(int minInclusive, int maxExclusive);        // min when the range is empty
    static float Range(float minInclusive, float maxInclusive);
    static float value();                                         // [0, 1]
    static Vector3 insideUnitSphere();                            // uniform over the ball of radius 1
    static std::mt19937_64& generator();
};

}  // namespace engine
