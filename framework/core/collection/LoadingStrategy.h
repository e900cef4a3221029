#pragma once

#include <cstdint>
#include <string>

namespace Tarsil::Core::Collection {

// How a pool decides between creating and reusing an item.
enum class LoadingStrategy : int32_t { Eager = 0, Lazy = 1, FillThenReuse = 2 };

inline std::string ToString(LoadingStrategy strategy) {
    switch (strategy) {
        case LoadingStrategy::Eager:
            return "Eager";
        case LoadingStrategy::Lazy:
            return "Lazy";
        case LoadingStrategy::FillThenReuse:
            return "FillThenReuse";
    }
    return std::to_string(static_cast<int32_t>(strategy));
}

}  // namespace Tarsil::Core::Collection
