/*
 * Starts a main-path run and returns to the lobby when it completes. The completion callback logs,
 * notes the kept HUD if it is up, and shows the lobby through the counted entry point.
 */
#include "games/keno/path/KenoPathStarter.h"

#include "engine/core/EngineReset.h"
#include "engine/core/Log.h"
#include "framework/core/RunMonitor.h"
#include "games/keno/path/StartKenoPathCommand.h"
#include "shell/context/AppContent.h"

namespace Vexlo::Keno {

namespace {
int32_t s_ShowAppLobbyCount = 0;
// The engine reset puts the count back, so it does not carry over.
const Engine::RestoredOnReset s_Restored{s_ShowAppLobbyCount};
}  // namespace

std::shared_ptr<StartKenoPathCommand> KenoPathStarter::StartKenoPath(
    const std::shared_ptr<IKenoController>& kenoController) {
    auto command = Make<StartKenoPathCommand>(0, kenoController);
    // Subscribed before Execute, since a command that completes inside Execute would otherwise
    // finish unheard.
    command->OnComplete().Add(command.get(), [] {
        Engine::Log::Info("Keno Path Complete!");
        // The keno HUD is made once and kept; after a run only its bars have slid away.
        if (Lotto::AppContent::Instance()->IsKenoHudUp())
            Tarsil::Core::RunMonitor::ReportNote(
                "the keno HUD stays in its layer after the keno run (the app keeps it for the session): its "
                "progress and submission bars have slid off screen, its contest-entry counter stays in the "
                "corner");
        ShowAppLobby();
    });
    command->Execute();
    return command;
}

void KenoPathStarter::ShowAppLobby() {
    ++s_ShowAppLobbyCount;
    Lotto::AppContent::Instance()->ShowAppLobby();
}

int32_t KenoPathStarter::ShowAppLobbyCount() {
    return s_ShowAppLobbyCount;
}

}  // namespace Vexlo::Keno
