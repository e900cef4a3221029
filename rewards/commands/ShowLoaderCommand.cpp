#include "rewards/commands/ShowLoaderCommand.h"

#include "engine/core/Object.h"
#include "shell/context/AppContent.h"

namespace Vexlo::Lotto::Command {

ShowLoaderCommand::ShowLoaderCommand(std::string message, std::function<float()> progressUpdateFunction)
    : m_Message(std::move(message)), m_ProgressUpdateFunction(std::move(progressUpdateFunction)) {}

void ShowLoaderCommand::ExecuteActual() {
    AppContent::Instance()->ShowViewLottoLoader(Engine::Bound(this, [this] { CompleteCommand(); }));
}

void ShowLoaderCommand::DisposeSelf() {
    m_ProgressUpdateFunction = nullptr;
    AbstractCommand::DisposeSelf();
}

}  // namespace Vexlo::Lotto::Command
