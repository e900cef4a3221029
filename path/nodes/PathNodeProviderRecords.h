#pragma once

#include <memory>
#include <string>

#include "path/engine/PathGameTrackingEventVO.h"
#include "path/engine/PathNodeCacheVO.h"

namespace Vexlo::Lotto::Path {

// What the game node providers share: the cache record and the tracking names they give their nodes.
class PathNodeProviderRecords {
public:
    PathNodeProviderRecords() = delete;

    static Data::PathNodeCacheVO CacheRecord(const std::string& group);
    static std::shared_ptr<Data::PathGameTrackingEventVO> GameTracking();
    // The keno-card and slot-machine nodes' names.
    static std::shared_ptr<Data::PathGameTrackingEventVO> TodoTracking();
};

}  // namespace Vexlo::Lotto::Path
