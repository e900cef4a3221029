#pragma once

#include <cstddef>

#include "framework/core/IDisposable.h"

namespace Tarsil::Core::Collection {

// Where a pool's released items wait. Disposing the store disposes the disposable items it holds.
template <typename T>
class IItemStore : public IDisposable {
public:
    // Fetching from an empty store throws std::out_of_range.
    virtual T Fetch() = 0;
    virtual void Store(T item) = 0;
    virtual size_t Count() const = 0;
};

}  // namespace Tarsil::Core::Collection
