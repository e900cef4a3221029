/*
 * Holds the two location names of a deep-link command so that a subclass can read them while it
 * runs. SetLocations has to come before Execute, or both names are still empty.
 */
#pragma once

#include <string>

#include "framework/command/AbstractCommand.h"
#include "shell/deeplink/IDeeplinkCommand.h"

namespace Vexlo::Lotto::Deeplink {

class AbstractDeeplinkCommand : public Tarsil::Command::AbstractCommand, public IDeeplinkCommand {
public:
    void SetLocations(const std::string& targetLocation, const std::string& leavingLocation) override {
        m_TargetLocation = targetLocation;
        m_LeavingLocation = leavingLocation;
    }
    const std::string& TargetLocation() const { return m_TargetLocation; }
    const std::string& LeavingLocation() const { return m_LeavingLocation; }

private:
    std::string m_TargetLocation;
    std::string m_LeavingLocation;
};

}  // namespace Vexlo::Lotto::Deeplink
