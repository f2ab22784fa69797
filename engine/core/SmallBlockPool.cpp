/*
 * Hands out small blocks by popping a free list and takes them back by pushing onto one, with a
 * list per 16-byte size class in thread-local storage. An empty list is refilled by cutting up a
 * whole chunk, the one step that takes a lock. Requests above the largest class, and all requests
 * in address-sanitizer builds, go straight to operator new and delete.
 */
#include "engine/core/SmallBlockPool.h"

#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

namespace engine {

// g++ says it is sanitizing with a macro, clang through __has_feature.
#if defined(__SANITIZE_ADDRESS__)
#define STARCUE_PLAIN_ALLOCATION 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define STARCUE_PLAIN_ALLOCATION 1
#endif
#endif

#if defined(STARCUE_PLAIN_ALLOCATION)

void* SmallBlockPool::Allocate(std::size_t size) { return ::operator new(size); }
void SmallBlockPool::Free(void* block, std::size_t) noexcept { ::operator delete(block); }

#else

namespace {

constexpr std::size_t kGrain = 16;  // blocks keep the alignment of operator new
constexpr std::size_t kClasses = SmallBlockPool::kMaxBlock / kGrain;
constexpr std::size_t kChunkBytes = 64 * 1024;

// The link lies in the free block's own first bytes, so a block in use carries no header and its
// old contents are overwritten on Free.
struct FreeBlock {
    FreeBlock* next;
};

// Every chunk ever taken, so that the memory stays reachable (and is released) at exit.
struct Chunks {
    std::mutex mutex;
    std::vector<std::unique_ptr<std::byte[]>> all;

    std::byte* Take() {
        auto chunk = std::make_unique<std::byte[]>(kChunkBytes);
        std::byte* raw = chunk.get();
        std::lock_guard lock(mutex);
        all.push_back(std::move(chunk));
        return raw;
    }
};

Chunks& TheChunks() {
    static Chunks* chunks = new Chunks;  // never destroyed: blocks may be freed during exit
    return *chunks;
}

struct ThreadLists {
    FreeBlock* heads[kClasses] = {};

    FreeBlock* Refill(std::size_t cls) {
        // Class 2 has 48-byte blocks: 65536 / 48 gives 1365 of them, and the last 16 bytes of the
        // chunk stay unused.
        const std::size_t blockSize = (cls + 1) * kGrain;
        std::byte* chunk = TheChunks().Take();
        FreeBlock* head = nullptr;
        // Linking from the last block to the first leaves the lowest address at the head, so a
        // fresh chunk is handed out in ascending order.
        for (std::size_t at = kChunkBytes / blockSize; at-- > 0;) {
            auto* block = reinterpret_cast<FreeBlock*>(chunk + at * blockSize);
            block->next = head;
            head = block;
        }
        return head;
    }
};

thread_local ThreadLists lists;

// Rounds up to the grain: 1 to 16 give class 0, 17 gives 1 and 512 gives 31, the last. Size 0 is
// split off because size - 1 would wrap.
std::size_t ClassOf(std::size_t size) { return size == 0 ? 0 : (size - 1) / kGrain; }

}  // namespace

void* SmallBlockPool::Allocate(std::size_t size) {
    if (size > kMaxBlock) return ::operator new(size);
    const std::size_t cls = ClassOf(size);
    FreeBlock* block = lists.heads[cls];
    if (!block) block = lists.Refill(cls);
    lists.heads[cls] = block->next;
    return block;
}

void SmallBlockPool::Free(void* block, std::size_t size) noexcept {
    if (!block) return;
    if (size > kMaxBlock) {
        ::operator delete(block);
        return;
    }
    const std::size_t cls = ClassOf(size);
    auto* freed = static_cast<FreeBlock*>(block);
    freed->next = lists.heads[cls];
    lists.heads[cls] = freed;
}

#endif

}  // namespace engine
