#include "games/keno/path/KenoPathStarter.h"

#include "engine/core/EngineReset.h"
#include "engine/core/Log.h"
#include "games/keno/path/StartKenoPathCommand.h"

namespace Vexlo::Keno {

namespace {
int32_t s_ShowAppLobbyCount = 0;
const Engine::RestoredOnReset s_Restored{s_ShowAppLobbyCount};
}  // namespace

std::shared_ptr<StartKenoPathCommand> KenoPathStarter::StartKenoPath(
    const std::shared_ptr<IKenoController>& kenoController) {
    auto command = Make<StartKenoPathCommand>(0, kenoController);
    command->OnComplete().Add(command.get(), [] {
        Engine::Log::Info("Keno Path Complete!");
        ShowAppLobby();
    });
    command->Execute();
    return command;
}

void KenoPathStarter::ShowAppLobby() {
    ++s_ShowAppLobbyCount;
    Engine::Log::Info("ShowAppLobby (the lobby screens are not part of this build)");
}

int32_t KenoPathStarter::ShowAppLobbyCount() {
    return s_ShowAppLobbyCount;
}

}  // namespace Vexlo::Keno
