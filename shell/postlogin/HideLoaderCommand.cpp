/*
 * Completes the command from the callback that AppContent runs when the loader view is hidden.
 */
#include "shell/postlogin/HideLoaderCommand.h"

#include "engine/core/Event.h"
#include "engine/core/Log.h"
#include "shell/context/AppContent.h"

namespace Vexlo::Lotto::Command {

void HideLoaderCommand::ExecuteActual() {
    Engine::Log::Info("HideLoaderCommand");
    AppContent::Instance()->HideViewLottoLoader(Engine::Bound(this, [this] {
        // A callback that arrives after the command has stopped executing is dropped, so it
        // completes nothing.
        if (State() != Tarsil::Command::CommandStateEnum::EXECUTING) return;
        Engine::Log::Info("HideLoaderCommand COMPLETE");
        CompleteCommand();
    }));
}

}  // namespace Vexlo::Lotto::Command
