#pragma once

#include <cstdint>

namespace Tarsil::AssetManagement {

// Reply code of the disk cache; read only when a request failed.
enum class CacheErrorEnum : int32_t {
    NONE = 0,
    NOT_IN_CACHE_GROUP = 1,
    MD5_DOESNT_MATCH = 2,
    FILE_HAS_NO_BYTES = 3,
    EXCEPTION_RAISED = 4,
};

}  // namespace Tarsil::AssetManagement
