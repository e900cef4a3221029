/*
 * Runs a fixed three-step sequence: open the HUD, ask the server for a slot machine, show that
 * machine. The last two steps share one result object, which is also kept in m_Result so the
 * completion handler can tell whether a machine came.
 */
#include "games/keno/path/ShowKenoTimeWasterCommand.h"

#include "assets/services/ShowViewCommand.h"
#include "framework/command/SequentialCommand.h"
#include "games/keno/hud/TimeWasterHUDController.h"
#include "games/keno/path/GetSlotMachineServiceCommand.h"
#include "games/keno/path/KenoPathNodeVO.h"
#include "games/keno/path/ShowSlotMachineCommand.h"

namespace Vexlo::Keno {

void ShowKenoTimeWasterCommand::ExecuteActual() {
    m_HUD = Make<TimeWasterHUDController>();
    auto result = Make<GetSlotMachineResultVO>();
    m_Result = result;
    // Order matters: the service step has to fill result before the slot step reads it. The first
    // step ends once the HUD has opened, not when it closes, so the HUD stays up during the other
    // two.
    m_Sequence =
        Make<Tarsil::Command::SequentialCommand>(std::vector<std::shared_ptr<Tarsil::Command::ICommand>>{
            Make<Lotto::ShowViewCommand>(m_HUD, Lotto::CallComplete::OnOpen),
            Make<GetSlotMachineServiceCommand>(result),
            Make<ShowSlotMachineCommand>(Make<KenoPathNodeVO>(NODE_NAME), result,
                                         SlotMachineMode::TimeWaster)});
    m_Sequence->OnComplete().Add(this, [this] {
        m_Sequence.reset();
        // Without a machine there is nothing under the overlay to play.
        if (!m_Result->SlotMachineVO && m_HUD && !m_HUD->IsDisposed()) m_HUD->Close();
        CompleteCommand();
    });
    m_Sequence->Execute();
}

void ShowKenoTimeWasterCommand::DisposeSelf() {
    if (auto sequence = std::move(m_Sequence)) {
        sequence->OnComplete().Clear();
        sequence->Dispose();
    }
    // Releases the reference without closing the HUD; the one Close() is in the completion
    // handler.
    m_HUD.reset();
    m_Result.reset();
    AbstractCommand::DisposeSelf();
}

}  // namespace Vexlo::Keno
