#pragma once

#include <string>

namespace Vexlo::Lotto::Deeplink {

// What makes a command a deep-link command: it is told where to take the player and where from.
// (Every deep-link command is an AbstractDeeplinkCommand, which makes it a command as well.)
class IDeeplinkCommand {
public:
    virtual ~IDeeplinkCommand() = default;
    virtual void SetLocations(const std::string& targetLocation, const std::string& leavingLocation) = 0;
};

}  // namespace Vexlo::Lotto::Deeplink
