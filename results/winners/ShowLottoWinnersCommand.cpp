/*
 * Opens the winners screen as a sequence of four commands that share one init record. The record
 * is handed both to the service command, which fills it, and to the controller, which is made
 * while the lists are still unset.
 */
#include "results/winners/ShowLottoWinnersCommand.h"

#include <utility>

#include "assets/services/ShowViewCommand.h"
#include "framework/command/SequentialCommand.h"
#include "results/winners/CallLottoWinnersServiceCommand.h"
#include "results/winners/LottoWinnersInitData.h"
#include "results/winners/ViewLottoWinnersConteroller.h"
#include "rewards/commands/ShowLoaderCommand.h"
#include "shell/context/AppContent.h"
#include "shell/postlogin/HideLoaderCommand.h"

namespace Vexlo::Lotto::Winners {

void ShowLottoWinnersCommand::ExecuteActual() {
    auto initData = Make<LottoWinnersInitData>();
    auto controller = Make<ViewLottoWinnersConteroller>(initData);
    m_Sequence = Make<Tarsil::Command::SequentialCommand>();
    m_Sequence->AppendCommand(Make<Command::ShowLoaderCommand>(AppContent::LOADER_MESSAGE, nullptr));
    m_Sequence->AppendCommand(Make<CallLottoWinnersServiceCommand>(initData));
    // Comes after the service command, which completes on failure as well, so the screen is opened
    // with its lists set, even if they are empty.
    m_Sequence->AppendCommand(Make<ShowViewCommand>(controller, CallComplete::OnLoad));
    m_Sequence->AppendCommand(Make<Command::HideLoaderCommand>());
    // Attached before Execute, so a sequence that finishes within that call is still noticed.
    m_Sequence->OnComplete().Add(this, [this] {
        // Dropped before completing, so DisposeSelf disposes only a sequence that has not
        // finished.
        m_Sequence.reset();
        CompleteCommand();
    });
    m_Sequence->Execute();
}

void ShowLottoWinnersCommand::DisposeSelf() {
    if (auto sequence = std::exchange(m_Sequence, nullptr)) sequence->Dispose();
    AbstractCommand::DisposeSelf();
}

}  // namespace Vexlo::Lotto::Winners
