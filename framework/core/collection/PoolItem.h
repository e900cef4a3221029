#pragma once

#include <memory>
#include <type_traits>

#include "framework/core/IDisposable.h"

namespace Tarsil::Core::Collection {

// Disposes a pooled item when it is disposable: a shared object deriving from (or castable to)
// IDisposable, or a disposable value. Other items are left alone.
template <typename T>
struct IsSharedPtr : std::false_type {};
template <typename U>
struct IsSharedPtr<std::shared_ptr<U>> : std::true_type {};

template <typename T>
void DisposeIfDisposable(T& item) {
    if constexpr (IsSharedPtr<T>::value) {
        using U = typename T::element_type;
        if constexpr (std::is_base_of_v<IDisposable, U>) {
            if (item) item->Dispose();
        } else if constexpr (std::is_polymorphic_v<U>) {
            if (auto d = std::dynamic_pointer_cast<IDisposable>(item)) d->Dispose();
        }
    } else if constexpr (std::is_base_of_v<IDisposable, T>) {
        item.Dispose();
    }
}

}  // namespace Tarsil::Core::Collection
