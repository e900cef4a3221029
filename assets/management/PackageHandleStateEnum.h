#pragma once

#include <cstdint>

namespace Tarsil::AssetManagement {

// What a package handle is doing. Stored and compared as integers.
enum class PackageHandleStateEnum : int32_t {
    IDLE = 0,
    IS_DOWNLOADING_TO_DISK = 1,
    IS_LOADING_INTO_MEMORY = 2,
    IS_UNLOADING_FROM_MEMORY = 3,
    IS_DELETING_FROM_DISK = 4,
};

}  // namespace Tarsil::AssetManagement
