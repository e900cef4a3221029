/*
 * Chains two fetch commands: the list of past drawings first, then the results of the first
 * drawing in that list. An absent or empty list ends the chain early with HasData false. If a
 * sub-command's call fails, that sub-command never completes, so this command stays running as
 * well. One token serves both sub-commands, since each listener is removed before the next is
 * added.
 */
#include "games/keno/commands/GetKenoDidIWinDataCommand.h"

#include "games/keno/commands/GetKenoDidIWinCommand.h"
#include "games/keno/commands/GetPreviousKenoDidIWinsCommand.h"
#include "games/keno/records/LoadKenoDidIWinSRVO.h"
#include "games/keno/records/LoadPreviousKenoDidIWinsSRVO.h"

namespace Vexlo::Keno::Command {

void GetKenoDidIWinDataCommand::ExecuteActual() {
    m_PreviousCommand = Make<GetPreviousKenoDidIWinsCommand>();
    m_Token = m_PreviousCommand->OnComplete().Add(this, [this] { HandlePreviousComplete(); });
    m_PreviousCommand->Execute();
}

void GetKenoDidIWinDataCommand::HandlePreviousComplete() {
    // Read in the completion event, before the sub-command disposes itself.
    auto previous = std::move(m_PreviousCommand);
    previous->OnComplete().Remove(m_Token);
    PreviousDidIWinsResponse = previous->ResponseVO;
    // Null covers both a missing response and a response without a list. The pointer reaches into
    // PreviousDidIWinsResponse, which keeps the list alive while it is used below.
    const auto* drawings = PreviousDidIWinsResponse && PreviousDidIWinsResponse->PreviousDidIWins
                               ? &*PreviousDidIWinsResponse->PreviousDidIWins
                               : nullptr;
    if (!drawings || drawings->empty()) {
        HasData = false;
        CompleteCommand();
        return;
    }
    HasData = true;
    // The list comes newest first, so its front is the latest drawing.
    m_DidIWinCommand = Make<GetKenoDidIWinCommand>(drawings->front());
    m_Token = m_DidIWinCommand->OnComplete().Add(this, [this] { HandleDidIWinComplete(); });
    m_DidIWinCommand->Execute();
}

void GetKenoDidIWinDataCommand::HandleDidIWinComplete() {
    auto didIWin = std::move(m_DidIWinCommand);
    didIWin->OnComplete().Remove(m_Token);
    DidIWinResponse = didIWin->ResponseVO;
    CompleteCommand();
}

void GetKenoDidIWinDataCommand::DisposeSelf() {
    if (m_PreviousCommand) {
        m_PreviousCommand->OnComplete().Remove(m_Token);
        m_PreviousCommand->Dispose();
    }
    if (m_DidIWinCommand) {
        m_DidIWinCommand->OnComplete().Remove(m_Token);
        m_DidIWinCommand->Dispose();
    }
    m_PreviousCommand.reset();
    m_DidIWinCommand.reset();
    AbstractCommand::DisposeSelf();
}

}  // namespace Vexlo::Keno::Command
