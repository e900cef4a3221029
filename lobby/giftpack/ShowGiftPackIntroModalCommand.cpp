/*
 * Runs the intro screen as a one-step sequence and completes when that step reports the screen
 * closed. The controller exists from construction until disposal, so it can be reached before,
 * during and after the run.
 */
#include "lobby/giftpack/ShowGiftPackIntroModalCommand.h"

#include "assets/services/ShowViewCommand.h"
#include "framework/command/SequentialCommand.h"
#include "lobby/giftpack/ViewGiftPackLobbyIntroController.h"

namespace Vexlo::Lotto::GiftPack {

ShowGiftPackIntroModalCommand::ShowGiftPackIntroModalCommand()
    : Controller(Make<ViewGiftPackLobbyIntroController>()) {}

void ShowGiftPackIntroModalCommand::ExecuteActual() {
    m_SequentialCommand = Make<Tarsil::Command::SequentialCommand>();
    m_SequentialCommand->AppendCommand(Make<ShowViewCommand>(Controller, CallComplete::OnClose));
    m_SequentialCommand->OnComplete().Add(this, [this] {
        // Dropped before completing, so a disposal that follows finds no sequence left to dispose.
        m_SequentialCommand.reset();
        CompleteCommand();
    });
    m_SequentialCommand->Execute();
}

void ShowGiftPackIntroModalCommand::DisposeSelf() {
    if (auto sequence = std::exchange(m_SequentialCommand, nullptr)) sequence->Dispose();
    Controller.reset();
    AbstractCommand::DisposeSelf();
}

}  // namespace Vexlo::Lotto::GiftPack
