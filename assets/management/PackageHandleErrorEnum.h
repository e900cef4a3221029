#pragma once

#include <cstdint>

namespace Tarsil::AssetManagement {

// The step at which a package handle failed. Stored and compared as integers.
enum class PackageHandleErrorEnum : int32_t {
    NONE = 0,
    DOWNLOAD_TO_DISK = 1,
    LOAD_INTO_MEMORY = 2,
    DELETE_FROM_DISK = 3,
};

}  // namespace Tarsil::AssetManagement
