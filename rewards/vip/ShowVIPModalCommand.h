#pragma once

#include <memory>

#include "shell/navbar/IShowVIPModalCommand.h"

namespace Vexlo::Lotto::UI {
class VipModalController;
}

namespace Vexlo::Lotto::Command {

// Shows the VIP modal when the new VIP scheme is on, the player may see VIP messages and the VIP
// status has a message whose alert asks to be shown (or `force` is set), and completes once the
// modal has played out; otherwise it completes at once. With `handleAcknowledgement` an alert that
// asks for acknowledgement is reported to the server once the modal has played in, and is not
// shown again.
class ShowVIPModalCommand : public UI::Lobby::IShowVIPModalCommand {
public:
    ShowVIPModalCommand(bool handleAcknowledgement, bool force, bool autoClose);

    void CloseModal() override;

    const std::shared_ptr<UI::VipModalController>& ViewController() const { return m_ViewController; }

protected:
    void ExecuteActual() override;
    void DisposeSelf() override;

private:
    bool ShouldShow() const;
    void HandlePlayInComplete();
    void HandlePlayOutComplete();

    bool m_HandleAcknowledgement;
    bool m_Force;
    bool m_AutoClose;
    std::shared_ptr<UI::VipModalController> m_ViewController;
};

}  // namespace Vexlo::Lotto::Command
