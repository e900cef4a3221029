/*
 * Defines a pool's ordering modes and their text form.
 */
#pragma once

#include <cstdint>
#include <string>

namespace Tarsil::Core::Collection {

// Where a pool keeps released items.
enum class AccessMode : int32_t { LIFO = 0, LIFODeferred = 1 };

inline std::string ToString(AccessMode mode) {
    switch (mode) {
        case AccessMode::LIFO:
            return "LIFO";
        case AccessMode::LIFODeferred:
            return "LIFODeferred";
    }
    // A value outside the enumerators comes out as its number: 7 gives "7".
    return std::to_string(static_cast<int32_t>(mode));
}

}  // namespace Tarsil::Core::Collection
