#pragma once

#include <string>

namespace Vexlo::Lotto::Data {

// The names of a path's own tracking events; the path controller keeps them.
class PathControllerTrackingEventVO {
public:
    PathControllerTrackingEventVO() = default;
    PathControllerTrackingEventVO(std::string startEventName, std::string exitEventName,
                                  std::string completeEventName);

    std::string StartPathEvent;
    std::string ExitPathEvent;
    std::string CompletePathEvent;
};

}  // namespace Vexlo::Lotto::Data
