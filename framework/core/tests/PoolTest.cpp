/*
 * Runs the pool through its access modes and loading strategies and checks which item comes back,
 * how many were created and what is disposed. Items are numbered by the factory, so an id tells
 * when an item was made, and the fixture's counter tells how often the factory ran. Frames(1)
 * gives the deferred store the tick it needs to make released items fetchable.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/testing/EngineTest.h"
#include "framework/core/TAbstractDisposable.h"
#include "framework/core/collection/Pool.h"

using namespace Tarsil::Core::Collection;

namespace {
class Item : public Tarsil::Core::TAbstractDisposable {
public:
    explicit Item(int id) : id(id) {}
    int id;
};

class PoolTest : public Engine::Testing::EngineTest {
protected:
    std::shared_ptr<Pool<std::shared_ptr<Item>>> MakePool(AccessMode mode, LoadingStrategy strategy,
                                                          int32_t size) {
        // The first item gets id 1. The factory captures the fixture, so a pool made here must not
        // be used after its test ends.
        return Make<Pool<std::shared_ptr<Item>>>([this] { return Make<Item>(++created); }, mode, strategy,
                                                 size);
    }
    int created = 0;
};
}  // namespace

TEST_F(PoolTest, ConstructionRefusesMisuseWithItsMessages) {
    auto factory = [] { return 1; };
    try {
        Pool<int>(factory, AccessMode::LIFO, LoadingStrategy::Lazy, 0);
        FAIL() << "no throw";
    } catch (const std::out_of_range& e) {
        // Searching backwards from position 0 can match only at the start, so this is a test for
        // the prefix.
        EXPECT_EQ(std::string(e.what()).rfind("BufferedSize must be greater than 0", 0), 0u) << e.what();
        EXPECT_NE(std::string(e.what()).find("size"), std::string::npos);
    }
    struct Case {
        AccessMode mode;
        LoadingStrategy strategy;
        const char* message;
    };
    // The numbers lie outside the enumerators, so ToString falls back to printing them. The size
    // of 1 gets each case past the earlier check, and the bad strategies are tried over both
    // stores because the store already exists when they are refused.
    for (Case c :
         {Case{static_cast<AccessMode>(7), LoadingStrategy::Lazy, "AccessMode, 7, not implemented"},
          Case{AccessMode::LIFO, static_cast<LoadingStrategy>(9), "LoadingStrategy, 9, not implemented"},
          Case{AccessMode::LIFODeferred, static_cast<LoadingStrategy>(3),
               "LoadingStrategy, 3, not implemented"}}) {
        try {
            Pool<int>(factory, c.mode, c.strategy, 1);
            // Uses ADD_FAILURE rather than FAIL so that the remaining cases still run.
            ADD_FAILURE() << "no throw: " << c.message;
        } catch (const std::logic_error& e) {
            // Other constructor errors derive from logic_error too, so the message is what tells
            // them apart.
            EXPECT_STREQ(e.what(), c.message);
        }
    }
    try {
        Pool<int>(std::function<int()>{}, AccessMode::LIFO, LoadingStrategy::Lazy, 1);
        FAIL() << "no throw";
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "Factory cannot be null");
    }
}

TEST_F(PoolTest, LazyLifoReturnsTheMostRecentlyReleasedFirst) {
    auto pool = MakePool(AccessMode::LIFO, LoadingStrategy::Lazy, 2);
    EXPECT_EQ(created, 0);
    // Three items from a pool of size 2: the lazy strategy sets no limit and creates whenever the
    // store is empty.
    auto a = pool->Acquire(), b = pool->Acquire(), c = pool->Acquire();
    EXPECT_EQ(created, 3);
    pool->Release(a);
    pool->Release(c);
    // The store holds a and then c, with b still handed out, so c is on top.
    EXPECT_EQ(pool->Acquire(), c);
    EXPECT_EQ(pool->Acquire(), a);
    EXPECT_EQ(pool->Acquire()->id, 4);  // store empty again: a new one
}

TEST_F(PoolTest, DeferredReleasesWaitForTheNextTickAndComeBackFirstReleasedFirst) {
    auto pool = MakePool(AccessMode::LIFODeferred, LoadingStrategy::Lazy, 4);
    auto a = pool->Acquire(), b = pool->Acquire(), c = pool->Acquire();
    pool->Release(a);
    pool->Release(b);
    pool->Release(c);
    auto d = pool->Acquire();  // same frame: nothing fetchable, so a new item
    EXPECT_EQ(d->id, 4);
    Frames(1);
    pool->Release(d);  // released in a later frame: not before the next tick
    // The tick has made a, b and c fetchable, while d is still pending. Once those three are
    // taken, the next Acquire therefore creates item 5, and d appears only after another frame.
    EXPECT_EQ(pool->Acquire(), a);
    EXPECT_EQ(pool->Acquire(), b);
    EXPECT_EQ(pool->Acquire(), c);
    EXPECT_EQ(pool->Acquire()->id, 5);
    Frames(1);
    EXPECT_EQ(pool->Acquire(), d);
    EXPECT_EQ(created, 5);
}

TEST_F(PoolTest, FillThenReuseCreatesBufferedSizeThenOnlyReuses) {
    auto pool = MakePool(AccessMode::LIFO, LoadingStrategy::FillThenReuse, 3);
    std::vector<std::shared_ptr<Item>> items;
    for (int i = 0; i < 3; ++i)
        items.push_back(pool->Acquire());
    EXPECT_EQ(created, 3);
    // Three items exist and none is stored, so there is nothing to create and nothing to reuse.
    EXPECT_THROW(pool->Acquire(), std::out_of_range);
    pool->Release(items[1]);
    // The only stored item, so it must be the one that returns.
    EXPECT_EQ(pool->Acquire(), items[1]);
    EXPECT_EQ(created, 3);
}

TEST_F(PoolTest, EagerCreatesEverythingAtConstructionAndNothingLater) {
    auto pool = MakePool(AccessMode::LIFO, LoadingStrategy::Eager, 2);
    EXPECT_EQ(created, 2);
    auto first = pool->Acquire();
    auto second = pool->Acquire();
    EXPECT_EQ(first->id, 2);  // a stack: the item stored last comes first
    EXPECT_EQ(second->id, 1);
    // Both items are out, and an eager pool creates no replacement.
    EXPECT_THROW(pool->Acquire(), std::out_of_range);
    pool->Release(first);
    EXPECT_EQ(pool->Acquire(), first);
    EXPECT_EQ(created, 2);
}

TEST_F(PoolTest, WarmReleasesInAcquisitionOrder) {
    auto pool = MakePool(AccessMode::LIFO, LoadingStrategy::Lazy, 3);
    pool->Warm(3);
    EXPECT_EQ(created, 3);
    // Items 1, 2 and 3 were released in that order, which leaves 3 on top of the stack.
    EXPECT_EQ(pool->Acquire()->id, 3);
    EXPECT_EQ(pool->Acquire()->id, 2);
    EXPECT_EQ(pool->Acquire()->id, 1);
}

TEST_F(PoolTest, DisposeDisposesStoredAndPendingItemsButNotThoseHandedOut) {
    auto pool = MakePool(AccessMode::LIFODeferred, LoadingStrategy::Lazy, 3);
    // Each item ends in a different state: the first is moved into the store by the frame, the
    // second is released with no tick after it, and the third is never released.
    auto stored = pool->Acquire(), pending = pool->Acquire(), out = pool->Acquire();
    pool->Release(stored);
    Frames(1);
    pool->Release(pending);
    pool->Dispose();
    EXPECT_TRUE(stored->IsDisposed());
    EXPECT_TRUE(pending->IsDisposed());
    EXPECT_FALSE(out->IsDisposed());
    // Extra frames give the pending move and the removal of the update object time to show, had
    // either been left over.
    Frames(2);  // the cancelled move never runs
    EXPECT_FALSE(Engine::SceneObject::Find("[UH] - LIFODeferredStore_UpdateHandle"));
    EXPECT_THROW(pool->Acquire(), std::logic_error);
}

TEST_F(PoolTest, EagerPoolWhoseFactoryFailsPartWayLeavesNothingBehind) {
    // Both stores are tried because the deferred one also has an update object in the scene that
    // must go.
    for (AccessMode mode : {AccessMode::LIFO, AccessMode::LIFODeferred}) {
        std::vector<std::shared_ptr<Item>> made;
        auto factory = [&] {
            // The pool asks for three items and the third call throws. The factory's exception
            // must reach the caller unchanged after the clean-up.
            if (made.size() == 2) throw std::runtime_error("no more items");
            // The id is read before the item is added, so the two items here are 0 and 1.
            made.push_back(Make<Item>(static_cast<int>(made.size())));
            return made.back();
        };
        EXPECT_THROW(Pool<std::shared_ptr<Item>>(factory, mode, LoadingStrategy::Eager, 3),
                     std::runtime_error);
        ASSERT_EQ(made.size(), 2u);
        EXPECT_TRUE(made[0]->IsDisposed()) << ToString(mode);
        EXPECT_TRUE(made[1]->IsDisposed()) << ToString(mode);
        Frames(1);
        EXPECT_FALSE(Engine::SceneObject::Find("[UH] - LIFODeferredStore_UpdateHandle")) << ToString(mode);
    }
}

TEST_F(PoolTest, PoolsOfPlainValuesWork) {
    int next = 0;
    auto pool = Make<Pool<int>>([&] { return ++next; }, AccessMode::LIFO, LoadingStrategy::Lazy, 1);
    EXPECT_EQ(pool->Acquire(), 1);
    // A value the factory never made. Plain integers are not disposable, so disposing the pool has
    // nothing to call on them.
    pool->Release(42);
    EXPECT_EQ(pool->Acquire(), 42);
    pool->Dispose();
}
