/*
 * Checks the pool by filling blocks with byte patterns and reading them back once all are written,
 * so an overlap shows up as a wrong byte. It also covers sizes past the pool's limit and frees on
 * a thread other than the allocating one.
 */
#include "engine/core/SmallBlockPool.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <thread>
#include <vector>

namespace engine {
namespace {

struct Block {
    void* at;
    std::size_t size;
    unsigned char fill;
};

// Every block keeps its own bytes while the others are written: no two overlap.
void ExpectIntact(const std::vector<Block>& blocks) {
    for (const Block& b : blocks) {
        const auto* bytes = static_cast<const unsigned char*>(b.at);
        for (std::size_t i = 0; i < b.size; ++i) ASSERT_EQ(bytes[i], b.fill) << b.size << "-byte block, byte " << i;
    }
}

TEST(SmallBlockPool, BlocksOfEverySizeAreSeparateAlignedAndReused) {
    std::vector<Block> blocks;
    for (int round = 0; round < 3; ++round) {
        // Runs from 1 to 575, so the sizes above 512 cover the general-allocator path too.
        for (std::size_t size = 1; size <= SmallBlockPool::kMaxBlock + 64; size += 7) {
            void* p = SmallBlockPool::Allocate(size);
            ASSERT_NE(p, nullptr);
            EXPECT_EQ(reinterpret_cast<std::uintptr_t>(p) % alignof(std::max_align_t), 0u) << size;
            // 31 is odd, so the fill repeats only after 256 blocks; the three rounds of 83 sizes
            // make 249, and no two blocks share a pattern.
            auto fill = static_cast<unsigned char>(blocks.size() * 31 + 1);
            std::memset(p, fill, size);
            blocks.push_back({p, size, fill});
        }
    }
    ExpectIntact(blocks);
    // Freed in another order, on another thread, then taken again.
    std::thread([&] {
        // The sizes are passed back unchanged because Free picks the list, or the general
        // allocator, from them alone.
        for (auto it = blocks.rbegin(); it != blocks.rend(); ++it) SmallBlockPool::Free(it->at, it->size);
    }).join();
    blocks.clear();
    for (std::size_t size = 8; size <= SmallBlockPool::kMaxBlock; size += 40) {
        void* p = SmallBlockPool::Allocate(size);
        std::memset(p, static_cast<int>(size), size);
        // The cast keeps the low byte, as memset does: size 288 is filled with, and checked
        // against, 32.
        blocks.push_back({p, size, static_cast<unsigned char>(size)});
    }
    ExpectIntact(blocks);
    for (const Block& b : blocks) SmallBlockPool::Free(b.at, b.size);
}

}  // namespace
}  // namespace engine
