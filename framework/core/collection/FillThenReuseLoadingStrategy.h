/*
 * Counts its own creations up to a fixed limit, then turns for good to the shared store.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "framework/core/collection/IItemStore.h"
#include "framework/core/collection/ILoadinngStrategy.h"

namespace Tarsil::Core::Collection {

// Creates items on the first bufferedSize acquisitions, then only fetches (an empty store throws).
template <typename T>
class FillThenReuseLoadingStrategy : public ILoadinngStrategy<T> {
public:
    FillThenReuseLoadingStrategy(std::function<T()> createItem, std::shared_ptr<IItemStore<T>> itemStore,
                                 int32_t bufferedSize)
        : m_CreateItem(std::move(createItem)),
          m_ItemStore(std::move(itemStore)),
          m_BufferedSize(bufferedSize) {}

    T Acquire() override {
        // Stored items are not looked at before the limit: with a bufferedSize of 2, calls one and
        // two create even if the store holds items, and call three fetches.
        if (m_CreateCount < m_BufferedSize) {
            // Counted before the creation, so a callback that throws still uses up one.
            ++m_CreateCount;
            return m_CreateItem();
        }
        return m_ItemStore->Fetch();
    }

private:
    std::function<T()> m_CreateItem;
    std::shared_ptr<IItemStore<T>> m_ItemStore;
    int32_t m_BufferedSize;
    int32_t m_CreateCount = 0;
};

}  // namespace Tarsil::Core::Collection
