#pragma once

#include <memory>
#include <string>

#include "framework/command/AbstractCommand.h"

namespace Tarsil::Command {
class SequentialCommand;
}

namespace Vexlo::Lotto::GiftPack {

class GiftPackModalInitData;
class ViewGiftPackModalController;

// Opens a gift-pack modal with the given texts; completes as soon as it is open, not when it closes.
class ShowGiftPackModalCommand : public Tarsil::Command::AbstractCommand {
public:
    ShowGiftPackModalCommand(const std::string& headerCopy, const std::string& subTextCopy,
                             const std::string& messageCopy, bool shouldShowSocialWidget);

    // The modal it shows, once executed.
    const std::shared_ptr<ViewGiftPackModalController>& Controller() const { return m_Controller; }

protected:
    void ExecuteActual() override;
    void DisposeSelf() override;

private:
    std::shared_ptr<GiftPackModalInitData> m_InitData;
    std::shared_ptr<ViewGiftPackModalController> m_Controller;
    std::shared_ptr<Tarsil::Command::SequentialCommand> m_SequentialCommand;
};

}  // namespace Vexlo::Lotto::GiftPack
