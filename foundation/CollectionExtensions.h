#pragma once
// Shuffling and random picks over lists. Without a random source of the caller's, the world's
// shared engine random source is used, so tests that seed engine::Random get repeatable draws.
#include <random>
#include <utility>
#include <vector>

#include "engine/core/Random.h"

namespace starcue {

class CollectionExtensions {
public:
    CollectionExtensions() = delete;

    // In place: from the end, each entry swaps with one drawn from those not yet placed.
    template <class T>
    static void Shuffle(std::vector<T>& list, std::mt19937_64* random = nullptr) {
        std::mt19937_64& source = random ? *random : engine::Random::generator();
        size_t n = list.size();
        while (n > 1) {
            std::uniform_int_distribution<size_t> pick(0, n - 1);
            const size_t k = pick(source);
            --n;
            std::swap(list[k], list[n]);
        }
    }

    // A shuffled copy cut to its first min(n, size) entries; n below 0 gives an empty list.
    template <class Sequence>
    static auto TakeRandom(const Sequence& sequence, int n, std::mt19937_64* random = nullptr) {
        std::vector<typename Sequence::value_type> copy(std::begin(sequence), std::end(sequence));
        Shuffle(copy, random);
        const size_t keep = n <= 0 ? 0 : std::min(copy.size(), static_cast<size_t>(n));
        copy.resize(keep);
        return copy;
    }
};

}  // namespace starcue
