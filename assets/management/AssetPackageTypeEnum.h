#pragma once

#include <cstdint>

namespace Tarsil::AssetManagement {

// Where a package's assets come from. Stored and compared as integers.
enum class AssetPackageTypeEnum : int32_t {
    INTERNAL = 0,
    EXTERNAL = 1,
    STREAMING = 2,
};

}  // namespace Tarsil::AssetManagement
