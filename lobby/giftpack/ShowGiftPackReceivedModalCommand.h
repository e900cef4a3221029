#pragma once

#include <memory>
#include <string>

#include "framework/command/AbstractCommand.h"

namespace Tarsil::Command {
class SequentialCommand;
}

namespace Vexlo::Lotto::GiftPack {

class ViewGiftPackReceivedController;

// Greets the player with the gift-received screen before the first game opened from a friend's
// gift-pack link, once for the saved user record: later runs complete at once. Completes when the
// screen has played out.
class ShowGiftPackReceivedModalCommand : public Tarsil::Command::AbstractCommand {
public:
    explicit ShowGiftPackReceivedModalCommand(const std::string& senderName);

    std::shared_ptr<ViewGiftPackReceivedController> Controller;

protected:
    void ExecuteActual() override;
    void DisposeSelf() override;

private:
    std::shared_ptr<Tarsil::Command::SequentialCommand> m_SequentialCommand;
};

}  // namespace Vexlo::Lotto::GiftPack
