#include "framework/data/NodePool.h"

#include <new>

#if defined(__SANITIZE_ADDRESS__)
#define VEXLO_POOL_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define VEXLO_POOL_ASAN 1
#endif
#endif

#ifdef VEXLO_POOL_ASAN
#include <sanitizer/asan_interface.h>
#define VEXLO_POISON(p, n) ASAN_POISON_MEMORY_REGION(p, n)
#define VEXLO_UNPOISON(p, n) ASAN_UNPOISON_MEMORY_REGION(p, n)
#else
#define VEXLO_POISON(p, n) ((void)(p), (void)(n))
#define VEXLO_UNPOISON(p, n) ((void)(p), (void)(n))
#endif

namespace Tarsil::Data::Detail {

namespace {

// Sizes in steps of 16 bytes up to 1 KiB.
constexpr size_t Step = 16;
constexpr size_t Classes = 64;
constexpr size_t MaxPooled = Step * Classes;
// Larger blocks (the entries of a large tree) are kept by size, a few of them: freeing one of
// 64 KiB or more to the general allocator makes it merge all its small free blocks, which then
// cost the next tree's small allocations dearly.
constexpr size_t LargeKept = 16;
// What one thread keeps at most, so that a large tree freed once does not stay held.
constexpr size_t MaxKeptBytes = size_t{4} << 20;

struct FreeBlock {
    FreeBlock* next;
};

// Trivially destructible, so that a block freed while the thread ends (a thread_local or static
// object destroyed late) still finds it; `gone` then sends blocks to the general allocator.
struct LargeBlock {
    void* block;
    size_t bytes;
};

struct Cache {
    FreeBlock* heads[Classes];
    LargeBlock large[LargeKept];
    size_t keptBytes;
    bool gone;
};
thread_local Cache t_Cache{};

struct Drain {
    ~Drain() {
        Cache& c = t_Cache;
        c.gone = true;
        for (size_t k = 0; k < Classes; ++k) {
            while (FreeBlock* b = c.heads[k]) {
                VEXLO_UNPOISON(b, (k + 1) * Step);
                c.heads[k] = b->next;
                ::operator delete(b);
            }
        }
        for (LargeBlock& l : c.large) {
            if (l.block) ::operator delete(l.block);
            l = {};
        }
        c.keptBytes = 0;
    }
};
thread_local Drain t_Drain;

size_t ClassOf(size_t bytes) {
    return bytes == 0 ? 0 : (bytes - 1) / Step;
}

// The smallest kept block of at least `bytes` and at most a quarter more, else a new one. A
// block freed again is kept under the size it was last asked for.
void* AllocateLarge(Cache& c, size_t bytes) {
    LargeBlock* best = nullptr;
    for (LargeBlock& l : c.large) {
        if (l.block && l.bytes >= bytes && l.bytes - bytes <= bytes / 4 && (!best || l.bytes < best->bytes))
            best = &l;
    }
    if (!best) return ::operator new(bytes);
    void* b = best->block;
    VEXLO_UNPOISON(b, best->bytes);
    c.keptBytes -= best->bytes;
    *best = {};
    return b;
}

// Keeps the block in a free place, or in place of the smallest kept one when that is smaller.
void DeallocateLarge(Cache& c, void* block, size_t bytes) {
    LargeBlock* slot = nullptr;
    for (LargeBlock& l : c.large) {
        if (!l.block) {
            slot = &l;
            break;
        }
        if (l.bytes < bytes && (!slot || l.bytes < slot->bytes)) slot = &l;
    }
    if (!slot) {
        ::operator delete(block);
        return;
    }
    const size_t freed = slot->block ? slot->bytes : 0;
    if (c.keptBytes - freed + bytes > MaxKeptBytes) {
        ::operator delete(block);
        return;
    }
    if (slot->block) {
        VEXLO_UNPOISON(slot->block, slot->bytes);
        ::operator delete(slot->block);
    }
    static_cast<void>(&t_Drain);
    c.keptBytes = c.keptBytes - freed + bytes;
    *slot = {block, bytes};
    VEXLO_POISON(block, bytes);
}

}  // namespace

void* NodeAllocate(size_t bytes) {
    Cache& c = t_Cache;
    if (bytes > MaxPooled) return AllocateLarge(c, bytes);
    const size_t k = ClassOf(bytes);
    const size_t size = (k + 1) * Step;
    if (FreeBlock* b = c.heads[k]) {
        VEXLO_UNPOISON(b, size);
        c.heads[k] = b->next;
        c.keptBytes -= size;
        return b;
    }
    return ::operator new(size);
}

void NodeDeallocate(void* block, size_t bytes) noexcept {
    if (!block) return;
    Cache& c = t_Cache;
    if (bytes > MaxPooled) {
        if (c.gone)
            ::operator delete(block);
        else
            DeallocateLarge(c, block, bytes);
        return;
    }
    const size_t k = ClassOf(bytes);
    const size_t size = (k + 1) * Step;
    if (c.gone || c.keptBytes + size > MaxKeptBytes) {
        ::operator delete(block);
        return;
    }
    static_cast<void>(&t_Drain);  // the first block kept makes the thread drain its blocks at its end
    auto* b = static_cast<FreeBlock*>(block);
    b->next = c.heads[k];
    c.heads[k] = b;
    c.keptBytes += size;
    // The link word stays readable: a leak check that scans only unpoisoned memory must still find
    // every pooled block through the chain from its head.
    VEXLO_POISON(reinterpret_cast<char*>(b) + sizeof(FreeBlock), size - sizeof(FreeBlock));
}

}  // namespace Tarsil::Data::Detail
