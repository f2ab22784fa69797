#pragma once
// Engine-internal: memory for the many small, short-lived blocks of scene objects (entities,
// components, their handles). Blocks come from free lists per size class, kept per thread, so a
// clone of a large prefab costs a few pointer moves per object instead of a trip through the
// general allocator. Freed blocks go back to the list of the thread that frees them; chunks
// stay for the process. Sanitizer builds use the general allocator, so that use after free is
// still caught.
#include <cstddef>
#include <new>

namespace engine {

class SmallBlockPool {
public:
    static constexpr std::size_t kMaxBlock = 512;  // larger requests go to the general allocator

    static void* Allocate(std::size_t size);
    static void Free(void* block, std::size_t size) noexcept;  // `size` as given to Allocate
};

// A standard allocator over the pool (for allocate_shared).
template <class T>
struct SmallBlockAllocator {
    using value_type = T;
    SmallBlockAllocator() = default;
    template <class U>
    SmallBlockAllocator(const SmallBlockAllocator<U>&) noexcept {}  // NOLINT: converting, as allocators do
    T* allocate(std::size_t n) { return static_cast<T*>(SmallBlockPool::Allocate(n * sizeof(T))); }
    void deallocate(T* p, std::size_t n) noexcept { SmallBlockPool::Free(p, n * sizeof(T)); }
    template <class U>
    bool operator==(const SmallBlockAllocator<U>&) const noexcept { return true; }
};

}  // namespace engine
