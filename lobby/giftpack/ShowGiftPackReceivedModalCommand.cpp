/*
 * Shows the gift-received screen unless the local user record says it was already seen. The first
 * run marks and saves the record, hides the loader, shows the screen and completes on its close.
 */
#include "lobby/giftpack/ShowGiftPackReceivedModalCommand.h"

#include "assets/services/ShowViewCommand.h"
#include "framework/command/ExecuteActionCommand.h"
#include "framework/command/SequentialCommand.h"
#include "lobby/giftpack/ViewGiftPackReceivedController.h"
#include "server/data/LocalUserVO.h"
#include "shell/app/SaveLocalUserDataCommand.h"
#include "shell/context/AppContent.h"

namespace Vexlo::Lotto::GiftPack {

ShowGiftPackReceivedModalCommand::ShowGiftPackReceivedModalCommand(const std::string& senderName)
    : Controller(Make<ViewGiftPackReceivedController>(senderName)) {}

void ShowGiftPackReceivedModalCommand::ExecuteActual() {
    const auto& local = AppContent::Instance()->PendingLocalLoadUserData;
    if (local && local->DidSeeGiftReceivedModal) {
        // The screen was made in the constructor and will not be shown, so it is disposed here;
        // Controller is null afterwards.
        if (auto controller = std::exchange(Controller, nullptr)) controller->Dispose();
        CompleteCommand();
        return;
    }
    // Marked before the screen opens, so leaving the app while it is up does not bring it back.
    // Without a record the screen still shows, but nothing is remembered.
    if (local) {
        local->DidSeeGiftReceivedModal = true;
        Make<Command::SaveLocalUserDataCommand>()->Execute();
    }
    m_SequentialCommand = Make<Tarsil::Command::SequentialCommand>();
    // The loader is hidden as its own step ahead of the screen, so it does not cover it.
    m_SequentialCommand->AppendCommand(
        Make<Tarsil::Command::ExecuteActionCommand>([] { AppContent::Instance()->HideViewLottoLoader(); }));
    m_SequentialCommand->AppendCommand(Make<ShowViewCommand>(Controller, CallComplete::OnClose));
    m_SequentialCommand->OnComplete().Add(this, [this] {
        m_SequentialCommand.reset();
        CompleteCommand();
    });
    m_SequentialCommand->Execute();
}

void ShowGiftPackReceivedModalCommand::DisposeSelf() {
    if (auto sequence = std::exchange(m_SequentialCommand, nullptr)) sequence->Dispose();
    Controller.reset();
    AbstractCommand::DisposeSelf();
}

}  // namespace Vexlo::Lotto::GiftPack
