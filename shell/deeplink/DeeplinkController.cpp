/*
 * Looks up a location name in the table filled by the constructor and runs the command its factory
 * makes; a further location needs its own entry there.
 */
#include "shell/deeplink/DeeplinkController.h"

#include "engine/core/Log.h"
#include "shell/deeplink/DeeplinkCommandFactory.h"
#include "shell/deeplink/DeeplinkKenoPathCommand.h"

namespace Vexlo::Lotto::Deeplink {

DeeplinkController::DeeplinkController() {
    m_DeeplinkLocationHandlerLookup[LOCATION_KENO_PATH] =
        Make<DeeplinkCommandFactory<DeeplinkKenoPathCommand>>();
}

void DeeplinkController::GoToLocation(const std::string& targetLocation, const std::string& leavingLocation) {
    auto it = m_DeeplinkLocationHandlerLookup.find(targetLocation);
    if (it == m_DeeplinkLocationHandlerLookup.end()) {
        Engine::Log::Warning("No deep-link handler for location: " + targetLocation + " (from " +
                             leavingLocation + ")");
        return;
    }
    // The pointer from Create lasts until the end of this statement, and the controller keeps no
    // hold on the command afterwards.
    it->second->Create(targetLocation, leavingLocation)->Execute();
}

}  // namespace Vexlo::Lotto::Deeplink
