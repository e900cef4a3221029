/*
 * Keeps items in a vector whose back is the top of the stack, and on disposal empties it before
 * disposing what it held.
 */
#pragma once

#include <stdexcept>
#include <vector>

#include "engine/core/Object.h"
#include "framework/core/collection/IItemStore.h"
#include "framework/core/collection/PoolItem.h"

namespace Tarsil::Core::Collection {

// A stack: the item stored last is fetched first.
template <typename T>
class LIFOStore : public Engine::Object, public IItemStore<T> {
public:
    // Only reserves room: Count starts at 0, and the stack can grow past capacity.
    explicit LIFOStore(size_t capacity) { m_Items.reserve(capacity); }

    T Fetch() override {
        if (m_Items.empty()) throw std::out_of_range("Stack empty.");
        T item = std::move(m_Items.back());
        m_Items.pop_back();
        return item;
    }
    void Store(T item) override { m_Items.push_back(std::move(item)); }
    size_t Count() const override { return m_Items.size(); }

    void Dispose() override {
        // Taken out first, so an item whose disposal calls back into this store does not disturb
        // the loop.
        auto items = std::move(m_Items);
        m_Items.clear();
        for (auto& item : items)
            DisposeIfDisposable(item);
    }

protected:
    std::vector<T> m_Items;
};

}  // namespace Tarsil::Core::Collection
