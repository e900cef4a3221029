/*
 * Gives the game node providers common cache and tracking records, so that the games differ in
 * their cache group and not in limits or event names.
 */
#include "path/nodes/PathNodeProviderRecords.h"

#include <limits>

#include "assets/caching/CachingConstants.h"

namespace Vexlo::Lotto::Path {

// The group is the one part that varies; the largest int64 value leaves no higher limit to set.
Data::PathNodeCacheVO PathNodeProviderRecords::CacheRecord(const std::string& group) {
    return Data::PathNodeCacheVO(group, std::numeric_limits<int64_t>::max(),
                                 Tarsil::Caching::CachingConstants::EXPIRY_PATH_GAME_ASSETS(), false);
}

std::shared_ptr<Data::PathGameTrackingEventVO> PathNodeProviderRecords::GameTracking() {
    // The arguments are positional, so their order matters. {TRACKING_NAME} is passed on as
    // literal text and is not filled in here.
    return Make<Data::PathGameTrackingEventVO>("Gameplay_CatchAll_Start", "Gameplay_{TRACKING_NAME}_Start",
                                               "Gameplay_{TRACKING_NAME}_Submit_success",
                                               "Gameplay_{TRACKING_NAME}_Submit_fail",
                                               "Gameplay_{TRACKING_NAME}_Sweeps_entered");
}

std::shared_ptr<Data::PathGameTrackingEventVO> PathNodeProviderRecords::TodoTracking() {
    return Make<Data::PathGameTrackingEventVO>("TODO", "TODO", "TODO", "TODO", "TODO");
}

}  // namespace Vexlo::Lotto::Path
