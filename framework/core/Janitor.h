/*
 * Forwards Dispose through a shared or raw pointer, doing nothing on null; the caller's pointer
 * stays set afterwards.
 */
#pragma once

#include <memory>

#include "framework/core/IDisposable.h"

namespace Tarsil::Util {

// Null-safe disposal.
class Janitor {
public:
    template <typename T>
    static void SafeDispose(const std::shared_ptr<T>& disposable) {
        if (disposable) disposable->Dispose();
    }
    static void SafeDispose(Core::IDisposable* disposable) {
        if (disposable) disposable->Dispose();
    }
};

}  // namespace Tarsil::Util
