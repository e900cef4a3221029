#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>
#include <thread>
#include <utility>
#include <vector>

#include "framework/data/NodePool.h"

#if defined(__SANITIZE_ADDRESS__)
#define VEXLO_TEST_LSAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define VEXLO_TEST_LSAN 1
#endif
#endif
#ifdef VEXLO_TEST_LSAN
#include <sanitizer/lsan_interface.h>
#endif

using namespace Tarsil::Data::Detail;

namespace {

struct Block {
    unsigned char* data;
    size_t bytes;
    unsigned char fill;
};

Block Take(size_t bytes, unsigned char fill) {
    auto* data = static_cast<unsigned char*>(NodeAllocate(bytes));
    std::memset(data, fill, bytes);
    return {data, bytes, fill};
}

bool Intact(const Block& b) {
    for (size_t i = 0; i < b.bytes; ++i)
        if (b.data[i] != b.fill) return false;
    return true;
}

// Rounds of taking and giving back blocks of the sizes a tree asks for (small classes and their
// edges, the edge of the large blocks, large arrays a little smaller or larger than ones given
// back before): a block handed out is never one still in use, and is as large as asked for.
TEST(NodePoolTest, HandsOutNoBlockInUseAndNoneTooSmall) {
    const size_t sizes[] = {1,    15,   16,    17,    72,    432,   1023,  1024,   1025,
                            4000, 6400, 12000, 16000, 16384, 20000, 43200, 108000, 131072};
    std::vector<Block> live;
    unsigned char fill = 1;
    for (int round = 0; round < 6; ++round) {
        for (size_t bytes : sizes)
            for (int copy = 0; copy < 3; ++copy)
                live.push_back(Take(bytes + static_cast<size_t>(round % 3) * 8, fill++));
        // Give back every other block, the large ones first, so the next round reuses them.
        std::vector<Block> kept;
        for (size_t i = 0; i < live.size(); ++i) {
            ASSERT_TRUE(Intact(live[i])) << "a block of " << live[i].bytes << " bytes was overwritten";
            if (i % 2 == static_cast<size_t>(round % 2))
                NodeDeallocate(live[i].data, live[i].bytes);
            else
                kept.push_back(live[i]);
        }
        live = std::move(kept);
    }
    for (const Block& b : live) {
        EXPECT_TRUE(Intact(b));
        NodeDeallocate(b.data, b.bytes);
    }
}

// A tree may be freed on another thread than the one that built it (a disk job's record); the
// blocks go to that thread's store, which gives them back when the thread ends.
TEST(NodePoolTest, BlocksFreedOnAnotherThreadStayUsable) {
    std::vector<Block> made;
    for (size_t i = 0; i < 200; ++i)
        made.push_back(Take(16 + (i % 40) * 16 + (i % 7 == 0 ? 30000 : 0), static_cast<unsigned char>(i)));
    std::vector<Block> madeThere;
    std::thread worker([&] {
        for (const Block& b : made)
            NodeDeallocate(b.data, b.bytes);
        for (size_t i = 0; i < 100; ++i)
            madeThere.push_back(Take(48 + i, static_cast<unsigned char>(i)));
    });
    worker.join();
    for (const Block& b : madeThere) {
        EXPECT_TRUE(Intact(b));
        NodeDeallocate(b.data, b.bytes);
    }
    const Block again = Take(64, 9);
    EXPECT_TRUE(Intact(again));
    NodeDeallocate(again.data, again.bytes);
}

}  // namespace

// Blocks kept for reuse are not leaks: a leak check in the middle of a run (a fuzzer checks after
// every input) finds every one of them from the thread's free lists.
TEST(NodePoolTest, PooledBlocksAreNotReportedAsLeaks) {
#ifndef VEXLO_TEST_LSAN
    GTEST_SKIP() << "needs the leak sanitizer";
#else
    std::vector<void*> blocks;
    for (size_t i = 0; i < 200; ++i)
        blocks.push_back(NodeAllocate(16 + (i % 4) * 16));
    for (size_t i = 0; i < blocks.size(); ++i)
        NodeDeallocate(blocks[i], 16 + (i % 4) * 16);
    blocks.clear();
    blocks.shrink_to_fit();
    EXPECT_EQ(__lsan_do_recoverable_leak_check(), 0);
    // Taken again, they are whole and usable.
    for (size_t i = 0; i < 200; ++i) {
        auto* b = static_cast<unsigned char*>(NodeAllocate(16 + (i % 4) * 16));
        std::memset(b, 0x5a, 16 + (i % 4) * 16);
        blocks.push_back(b);
    }
    for (size_t i = 0; i < blocks.size(); ++i)
        NodeDeallocate(blocks[i], 16 + (i % 4) * 16);
#endif
}
