/*
 * Fills a shared item store once, during construction, and from then on serves requests from that
 * store alone.
 */
#pragma once

#include <functional>
#include <memory>

#include "framework/core/collection/IItemStore.h"
#include "framework/core/collection/ILoadinngStrategy.h"

namespace Tarsil::Core::Collection {

// Creates every item up front; acquiring only fetches (an empty store throws).
template <typename T>
class EagerLoadingStrategy : public ILoadinngStrategy<T> {
public:
    EagerLoadingStrategy(std::function<T()> createItem, std::shared_ptr<IItemStore<T>> itemStore,
                         int32_t size)
        : m_CreateItem(std::move(createItem)), m_ItemStore(std::move(itemStore)) {
        // A size of zero or less creates nothing.
        for (int32_t i = 0; i < size; ++i)
            m_ItemStore->Store(m_CreateItem());
    }

    // With size 2 and a store that began empty, a third call with nothing stored back in between
    // finds it empty.
    T Acquire() override { return m_ItemStore->Fetch(); }

private:
    std::function<T()> m_CreateItem;
    std::shared_ptr<IItemStore<T>> m_ItemStore;
};

}  // namespace Tarsil::Core::Collection
