#include "rewards/commands/ShowLoaderCommand.h"

#include "engine/core/Object.h"
#include "shell/context/AppContent.h"
#include "shell/screens/BaseLottoUGUIController.h"

namespace Vexlo::Lotto::Command {

ShowLoaderCommand::ShowLoaderCommand(std::string message, std::function<float()> progressUpdateFunction)
    : m_Message(std::move(message)), m_ProgressUpdateFunction(std::move(progressUpdateFunction)) {}

std::shared_ptr<ShowLoaderCommand> ShowLoaderCommand::ForLoadOf(
    std::weak_ptr<const UI::BaseLottoUGUIController> screen) {
    return Make<ShowLoaderCommand>(AppContent::LOADER_MESSAGE, [screen = std::move(screen)] {
        const auto shown = screen.lock();
        return shown ? shown->ReturnContentLoadProgress() : 1.0f;
    });
}

void ShowLoaderCommand::ExecuteActual() {
    AppContent::Instance()->ShowViewLottoLoader(Engine::Bound(this, [this] { CompleteCommand(); }));
}

void ShowLoaderCommand::DisposeSelf() {
    m_ProgressUpdateFunction = nullptr;
    AbstractCommand::DisposeSelf();
}

}  // namespace Vexlo::Lotto::Command
