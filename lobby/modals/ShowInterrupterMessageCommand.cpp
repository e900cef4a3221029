/*
 * Shows the interrupter screen through a sequence of one step and completes with it.
 * CallComplete::OnClose makes that step last until the screen closes, not just until it opens.
 */
#include "lobby/modals/ShowInterrupterMessageCommand.h"

#include "assets/services/ShowViewCommand.h"
#include "framework/command/SequentialCommand.h"
#include "lobby/modals/ViewInterrupterMessageController.h"

namespace Vexlo::Lotto::UI {

void ShowInterrupterMessageCommand::ExecuteActual() {
    m_SequentialCommand = Make<Tarsil::Command::SequentialCommand>();
    m_SequentialCommand->AppendCommand(
        Make<ShowViewCommand>(Make<ViewInterrupterMessageController>(), CallComplete::OnClose));
    m_SequentialCommand->OnComplete().Add(this, [this] {
        m_SequentialCommand.reset();
        CompleteCommand();
    });
    m_SequentialCommand->Execute();
}

void ShowInterrupterMessageCommand::DisposeSelf() {
    // The exchange empties the member before Dispose runs; before execution and after completion
    // it is null and there is nothing to dispose.
    if (auto sequence = std::exchange(m_SequentialCommand, nullptr)) sequence->Dispose();
    AbstractCommand::DisposeSelf();
}

}  // namespace Vexlo::Lotto::UI
