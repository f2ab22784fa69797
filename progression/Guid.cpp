/*
 * Draws two 64-bit words from the engine's random generator, overwrites six of their bits with the
 * version and variant marks, and prints them as one GUID, which leaves 122 random bits.
 */
#include "progression/Guid.h"

#include <fmt/format.h>

#include <cstdint>
#include <random>

#include "engine/core/Random.h"

namespace starcue {

std::string NewGuidText() {
    std::uniform_int_distribution<uint64_t> bits;
    uint64_t high = bits(engine::Random::generator());
    uint64_t low = bits(engine::Random::generator());
    high = (high & ~0xF000ull) | 0x4000ull;                       // version 4
    low = (low & ~(0xC0ull << 56)) | (0x80ull << 56);             // the RFC 4122 variant
    return fmt::format("{:08x}-{:04x}-{:04x}-{:04x}-{:012x}", high >> 32, (high >> 16) & 0xFFFF, high & 0xFFFF,
                       low >> 48, low & 0xFFFFFFFFFFFFull);
}

}  // namespace starcue
