#pragma once

#include <memory>

#include "framework/command/AbstractCommand.h"

namespace Tarsil::Command {
class SequentialCommand;
}

namespace Vexlo::Lotto::GiftPack {

class ViewGiftPackLobbyIntroController;

// Plays the gift-pack intro; completes once it has played out. The screen is made with the command,
// so a caller can listen to it before running the command.
class ShowGiftPackIntroModalCommand : public Tarsil::Command::AbstractCommand {
public:
    ShowGiftPackIntroModalCommand();

    std::shared_ptr<ViewGiftPackLobbyIntroController> Controller;

protected:
    void ExecuteActual() override;
    void DisposeSelf() override;

private:
    std::shared_ptr<Tarsil::Command::SequentialCommand> m_SequentialCommand;
};

}  // namespace Vexlo::Lotto::GiftPack
