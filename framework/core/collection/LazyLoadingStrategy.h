#pragma once

#include <functional>
#include <memory>

#include "framework/core/collection/IItemStore.h"
#include "framework/core/collection/ILoadinngStrategy.h"

namespace Tarsil::Core::Collection {

// Reuses a stored item when there is one, otherwise creates a new one.
template <typename T>
class LazyLoadingStrategy : public ILoadinngStrategy<T> {
public:
    LazyLoadingStrategy(std::function<T()> createItem, std::shared_ptr<IItemStore<T>> itemStore)
        : m_CreateItem(std::move(createItem)), m_ItemStore(std::move(itemStore)) {}

    T Acquire() override { return m_ItemStore->Count() < 1 ? m_CreateItem() : m_ItemStore->Fetch(); }

private:
    std::function<T()> m_CreateItem;
    std::shared_ptr<IItemStore<T>> m_ItemStore;
};

}  // namespace Tarsil::Core::Collection
