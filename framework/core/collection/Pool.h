/*
 * Hands out items on Acquire and takes them back on Release. The constructor picks a store by
 * access mode and a strategy by loading strategy, and both sides share that one store: Release
 * puts items straight into it, while Acquire goes through the strategy, which looks there before
 * or instead of calling the factory. Disposal drops both, and from then on Acquire and Release
 * throw.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "framework/core/TAbstractDisposable.h"
#include "framework/core/collection/AccessMode.h"
#include "framework/core/collection/EagerLoadingStrategy.h"
#include "framework/core/collection/FillThenReuseLoadingStrategy.h"
#include "framework/core/collection/LIFODeferredStore.h"
#include "framework/core/collection/LIFOStore.h"
#include "framework/core/collection/LazyLoadingStrategy.h"
#include "framework/core/collection/LoadingStrategy.h"

namespace Tarsil::Core::Collection {

// A pool of reusable items: a store for released items and a strategy that decides, on Acquire,
// between creating and reusing. Disposing the pool disposes the disposable items it still holds.
template <typename T>
class Pool : public TAbstractDisposable {
public:
    Pool(std::function<T()> createItem, AccessMode accessMode, LoadingStrategy loadingStrategy,
         int32_t bufferedSize) {
        // Checked before the cast to size_t below, which would turn -1 into a huge capacity.
        if (bufferedSize < 1)
            throw std::out_of_range("BufferedSize must be greater than 0 (Parameter 'size', actual value " +
                                    std::to_string(bufferedSize) + ")");
        // An empty std::function would otherwise fail only when first called, which for a lazy
        // pool is some later Acquire.
        if (!createItem) throw std::invalid_argument("Factory cannot be null");

        const auto capacity = static_cast<size_t>(bufferedSize);
        // The store comes first because the strategies take it as an argument.
        switch (accessMode) {
            case AccessMode::LIFO:
                m_ItemStore = Make<LIFOStore<T>>(capacity);
                break;
            case AccessMode::LIFODeferred:
                m_ItemStore = Make<LIFODeferredStore<T>>(capacity);
                break;
            default:
                throw std::logic_error("AccessMode, " + ToString(accessMode) + ", not implemented");
        }
        switch (loadingStrategy) {
            case LoadingStrategy::Eager:
                // Eager runs the factory inside this constructor. When a constructor throws, the
                // destructor of its class does not run, so the store has to be disposed here.
                try {
                    m_LoadingStrategy = Make<EagerLoadingStrategy<T>>(createItem, m_ItemStore, bufferedSize);
                } catch (...) {
                    // A factory that fails part-way: the items made so far and the store's update
                    // handle go with the pool that never came to be.
                    m_ItemStore->Dispose();
                    throw;
                }
                break;
            case LoadingStrategy::Lazy:
                m_LoadingStrategy = Make<LazyLoadingStrategy<T>>(createItem, m_ItemStore);
                break;
            case LoadingStrategy::FillThenReuse:
                m_LoadingStrategy =
                    Make<FillThenReuseLoadingStrategy<T>>(createItem, m_ItemStore, bufferedSize);
                break;
            // Unlike the access mode default above, a store already exists here and must be
            // disposed before the throw.
            default:
                m_ItemStore->Dispose();
                throw std::logic_error("LoadingStrategy, " + ToString(loadingStrategy) + ", not implemented");
        }
    }

    T Acquire() {
        CheckLive();
        return m_LoadingStrategy->Acquire();
    }

    // The pool does not ask where an item came from: a value its factory never made can be
    // released and is handed out later.
    void Release(T item) {
        CheckLive();
        m_ItemStore->Store(std::move(item));
    }

    // Acquires count items, then releases them in acquisition order.
    void Warm(int32_t count) {
        // The items are held until the last one is acquired. Releasing inside the first loop would
        // let a lazy pool fetch the same item again, so Warm(3) would create one item instead of
        // three.
        std::vector<T> items;
        for (int32_t i = 0; i < count; ++i)
            items.push_back(Acquire());
        for (auto& item : items)
            Release(std::move(item));
    }

protected:
    void DisposeSelf() override {
        if (m_ItemStore) m_ItemStore->Dispose();
        // The null pointer is what CheckLive tests. The strategy shares ownership of the store, so
        // it is let go as well.
        m_ItemStore.reset();
        m_LoadingStrategy.reset();
        TAbstractDisposable::DisposeSelf();
    }

private:
    void CheckLive() const {
        if (!m_ItemStore) throw std::logic_error("Pool is disposed");
    }

    std::shared_ptr<IItemStore<T>> m_ItemStore;
    std::shared_ptr<ILoadinngStrategy<T>> m_LoadingStrategy;
};

}  // namespace Tarsil::Core::Collection
