/*
 * Fills the value object from four settings; the group name comes by value and is moved in,
 * sparing a copy.
 */
#include "path/engine/PathNodeCacheVO.h"

#include <utility>

namespace Vexlo::Lotto::Data {

PathNodeCacheVO::PathNodeCacheVO(std::string groupName, int64_t maxBytesTotal,
                                 Tarsil::System::TimeSpan expiry, bool verification)
    : Group(std::move(groupName)),
      MaxBytesTotal(maxBytesTotal),
      Expiry(expiry),
      MD5Verification(verification) {}

}  // namespace Vexlo::Lotto::Data
