/*
 * Fills the three tracking event names by moving the strings in; the order is start, exit,
 * complete, and since they share one type a swapped pair still compiles.
 */
#include "path/engine/PathControllerTrackingEventVO.h"

#include <utility>

namespace Vexlo::Lotto::Data {

PathControllerTrackingEventVO::PathControllerTrackingEventVO(std::string startEventName,
                                                             std::string exitEventName,
                                                             std::string completeEventName)
    : StartPathEvent(std::move(startEventName)),
      ExitPathEvent(std::move(exitEventName)),
      CompletePathEvent(std::move(completeEventName)) {}

}  // namespace Vexlo::Lotto::Data
