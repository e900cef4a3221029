#pragma once

#include <functional>
#include <memory>
#include <string>

#include "framework/command/AbstractCommand.h"

namespace Vexlo::Lotto::UI {
class BaseLottoUGUIController;
}

namespace Vexlo::Lotto::Command {

// Shows the app's default loader and completes once it is on screen (at once when it is up
// already). The message and the progress source are kept for the caller's reading only.
class ShowLoaderCommand : public Tarsil::Command::AbstractCommand {
public:
    ShowLoaderCommand(std::string message, std::function<float()> progressUpdateFunction);
    // The loader in front of a screen's loading, with the app's loading message and the screen's
    // load progress (full once the screen is gone).
    static std::shared_ptr<ShowLoaderCommand> ForLoadOf(
        std::weak_ptr<const UI::BaseLottoUGUIController> screen);

protected:
    void ExecuteActual() override;
    void DisposeSelf() override;

private:
    std::string m_Message;
    std::function<float()> m_ProgressUpdateFunction;
};

}  // namespace Vexlo::Lotto::Command
