#pragma once

#include <memory>

#include "engine/core/Event.h"
#include "framework/command/AbstractCommand.h"

namespace Vexlo::Lotto::Data {
class LobbyCompletionVO;
}
namespace Vexlo::Lotto::Cards {
class LottoDSVictoryModalController;
}

namespace Vexlo::Lotto::AppLobby {

class ViewAppLobbyController;

// Shows the victory modal of a completed lobby (not forced) and completes at once; the modal stays
// until one of its buttons closes it or the lobby plays out, which closes it too.
class ShowLottoVictoryModalCommand : public Tarsil::Command::AbstractCommand {
public:
    ShowLottoVictoryModalCommand(std::shared_ptr<Data::LobbyCompletionVO> completion,
                                 const std::shared_ptr<ViewAppLobbyController>& lobby);

    const std::shared_ptr<Cards::LottoDSVictoryModalController>& VictoryModalController() const {
        return m_VictoryModalController;
    }

protected:
    void ExecuteActual() override;
    void DisposeSelf() override;

private:
    std::shared_ptr<Data::LobbyCompletionVO> m_CompletionVO;
    std::shared_ptr<Cards::LottoDSVictoryModalController> m_VictoryModalController;
    // The modal the lobby's exit closes, shared with that listener.
    std::shared_ptr<std::weak_ptr<Cards::LottoDSVictoryModalController>> m_ModalHolder;
};

}  // namespace Vexlo::Lotto::AppLobby
