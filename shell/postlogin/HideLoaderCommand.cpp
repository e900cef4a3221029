#include "shell/postlogin/HideLoaderCommand.h"

#include "engine/core/Event.h"
#include "shell/context/AppContent.h"

namespace Vexlo::Lotto::Command {

void HideLoaderCommand::ExecuteActual() {
    AppContent::Instance()->HideViewLottoLoader(Engine::Bound(this, [this] {
        if (State() == Tarsil::Command::CommandStateEnum::EXECUTING) CompleteCommand();
    }));
}

}  // namespace Vexlo::Lotto::Command
