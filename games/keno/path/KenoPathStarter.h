#pragma once

#include <cstdint>
#include <memory>

namespace Vexlo::Keno {

class IKenoController;
class StartKenoPathCommand;

// How the app starts a keno path run: the main path (id 0) on the app's keno clock; when the run
// completes, "Keno Path Complete!" is logged and the lobby is shown again.
class KenoPathStarter {
public:
    KenoPathStarter() = delete;

    static std::shared_ptr<StartKenoPathCommand> StartKenoPath(
        const std::shared_ptr<IKenoController>& kenoController);

    // The one place the keno path shows the lobby. The lobby show sequence comes with the lobby
    // screens; until then each show is logged and counted.
    static void ShowAppLobby();
    static int32_t ShowAppLobbyCount();
};

}  // namespace Vexlo::Keno
