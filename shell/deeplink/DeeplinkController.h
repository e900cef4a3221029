#pragma once

#include <map>
#include <memory>
#include <string>

#include "framework/core/TAbstractDisposable.h"

namespace Vexlo::Lotto::Deeplink {

class IDeeplinkCommandFactory;

// Routes the player to a place in the app by its location name: the factory registered for the
// name makes a command, which runs on its own. The table is fixed when the router is made.
class DeeplinkController : public Tarsil::Core::TAbstractDisposable {
public:
    static constexpr char LOCATION_KENO_PATH[] = "keno_path";

    DeeplinkController();

    // A name without an entry is logged and goes nowhere: the player stays where they are.
    void GoToLocation(const std::string& targetLocation, const std::string& leavingLocation);

    bool HandlesLocation(const std::string& targetLocation) const {
        return m_DeeplinkLocationHandlerLookup.count(targetLocation) != 0;
    }

private:
    std::map<std::string, std::shared_ptr<IDeeplinkCommandFactory>> m_DeeplinkLocationHandlerLookup;
};

}  // namespace Vexlo::Lotto::Deeplink
