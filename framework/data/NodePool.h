#pragma once

#include <cstddef>

namespace Tarsil::Data::Detail {

// Blocks for value trees: tree and list nodes and the arrays of their entries. A tree is built
// and freed in bursts of many small blocks of few sizes; each thread keeps the blocks it freed
// (up to a bound) for the next tree, so a burst costs no trip through the general allocator.
// A block may be freed on another thread than the one that allocated it.
void* NodeAllocate(size_t bytes);
void NodeDeallocate(void* block, size_t bytes) noexcept;

template <typename T>
struct NodeAllocator {
    using value_type = T;

    NodeAllocator() = default;
    template <typename U>
    NodeAllocator(const NodeAllocator<U>&) noexcept {}

    T* allocate(size_t n) { return static_cast<T*>(NodeAllocate(n * sizeof(T))); }
    void deallocate(T* p, size_t n) noexcept { NodeDeallocate(p, n * sizeof(T)); }

    template <typename U>
    bool operator==(const NodeAllocator<U>&) const noexcept {
        return true;
    }
};

}  // namespace Tarsil::Data::Detail
