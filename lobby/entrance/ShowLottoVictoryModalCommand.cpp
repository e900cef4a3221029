/*
 * Makes the victory modal, shows it and completes in the same call, so the modal outlives the
 * command. The constructor therefore gives the lobby's exit event a listener that shares a holder
 * with the command, and execution later puts the modal into that holder.
 */
#include "lobby/entrance/ShowLottoVictoryModalCommand.h"

#include "framework/content/ContentManager.h"
#include "games/lotto/victory/LottoDSVictoryModalController.h"
#include "games/lotto/victory/LottoDSVictoryModalInitData.h"
#include "lobby/screen/ViewAppLobbyController.h"
#include "shell/context/AppContent.h"

namespace Vexlo::Lotto::AppLobby {

ShowLottoVictoryModalCommand::ShowLottoVictoryModalCommand(
    std::shared_ptr<Data::LobbyCompletionVO> completion, const std::shared_ptr<ViewAppLobbyController>& lobby)
    : m_CompletionVO(std::move(completion)) {
    // Without a lobby there is no holder, and the modal is left to its own buttons.
    if (!lobby) return;
    // Owned by the lobby: the close runs while the lobby lives, also after this command completed.
    auto holder = std::make_shared<std::weak_ptr<Cards::LottoDSVictoryModalController>>();
    m_ModalHolder = holder;
    lobby->OnExit.Add(lobby.get(), [holder] {
        if (auto kept = holder->lock(); kept && !kept->IsDisposed()) kept->Close();
    });
}

void ShowLottoVictoryModalCommand::ExecuteActual() {
    m_VictoryModalController =
        Make<Cards::LottoDSVictoryModalController>(Make<Cards::LottoDSVictoryModalInitData>(m_CompletionVO));
    // The holder is weak, so the listener never keeps a closed modal alive.
    if (m_ModalHolder) *m_ModalHolder = m_VictoryModalController;
    if (const auto& manager = AppContent::Instance()->ContentManager)
        manager->Show(m_VictoryModalController, false);
    CompleteCommand();
}

// Drops only this command's references; the modal stays up and the listener keeps its own share of
// the holder.
void ShowLottoVictoryModalCommand::DisposeSelf() {
    m_VictoryModalController.reset();
    m_CompletionVO.reset();
    m_ModalHolder.reset();
    AbstractCommand::DisposeSelf();
}

}  // namespace Vexlo::Lotto::AppLobby
