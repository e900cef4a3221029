#pragma once

#include <cstdint>

namespace Tarsil::AssetManagement {

// Whether a library handle fetches its packages together or one after another. Stored and compared as
// integers.
enum class LibraryDownloadStrategyEnum : int32_t {
    IN_PARALLEL = 0,
    IN_SEQUENCE = 1,
};

}  // namespace Tarsil::AssetManagement
