#pragma once

#include <cstdint>

namespace Tarsil::AssetManagement {

// How available a package is; a lower value means less available. Stored and compared as integers.
enum class AssetPackageDataStateEnum : int32_t {
    NONE = 0,
    ON_DISK = 1,
    IN_MEMORY = 2,
};

}  // namespace Tarsil::AssetManagement
