#pragma once

#include <cstdint>

namespace Tarsil::AssetManagement {

// What merging assets into the global lookup does with a key already there. Stored and compared as integers.
enum class GlobalAssetLookupMergeRuleEnum : int32_t {
    OVERWRITE_EXISTING = 0,
    IGNORE_DUPLICATES = 1,
    ERROR_ON_DUPLICATE = 2,
};

}  // namespace Tarsil::AssetManagement
