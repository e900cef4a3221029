#pragma once

#include <cstdint>
#include <string>

#include "framework/system/TimeSpan.h"

namespace Vexlo::Lotto::Data {

// Where a game node keeps its images: the cache group and the limits meant for it.
class PathNodeCacheVO {
public:
    PathNodeCacheVO() = default;
    PathNodeCacheVO(std::string groupName, int64_t maxBytesTotal, Tarsil::System::TimeSpan expiry,
                    bool verification);

    std::string Group;
    int64_t MaxBytesTotal = 0;
    Tarsil::System::TimeSpan Expiry;
    bool MD5Verification = false;
};

}  // namespace Vexlo::Lotto::Data
