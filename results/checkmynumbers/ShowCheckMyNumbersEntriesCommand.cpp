/*
 * Fetches a drawing and leaves it in ResponseData. ExecuteActual hooks the service and calls it;
 * either handler stores a result, unhooks, then completes, so the result is in place when
 * completion is announced.
 */
#include "results/checkmynumbers/ShowCheckMyNumbersEntriesCommand.h"

#include "results/checkmynumbers/CheckMyNumbersEntryService.h"

namespace Vexlo::Lotto::CheckMyNumbers {

void ShowCheckMyNumbersEntriesCommand::ExecuteActual() {
    m_Service = Make<CheckMyNumbersEntryService>(m_TileId, m_ResultDate);
    m_SuccessToken = m_Service->OnSuccess.Add(this, [this] { HandleSuccess(); });
    m_FailureToken = m_Service->OnFailure.Add(this, [this] { HandleFailure(); });
    m_Service->Call();
}

void ShowCheckMyNumbersEntriesCommand::HandleSuccess() {
    // This must be read before Unhook, which resets m_Service.
    ResponseData = m_Service->ResponseVO ? m_Service->ResponseVO->TilesEntry : nullptr;
    Unhook();
    CompleteCommand();
}

void ShowCheckMyNumbersEntriesCommand::HandleFailure() {
    ResponseData = Make<CheckMyNumbersTileEntryData>();
    Unhook();
    CompleteCommand();
}

void ShowCheckMyNumbersEntriesCommand::Unhook() {
    if (!m_Service) return;
    m_Service->OnSuccess.Remove(m_SuccessToken);
    m_Service->OnFailure.Remove(m_FailureToken);
    m_Service.reset();
}

void ShowCheckMyNumbersEntriesCommand::DisposeSelf() {
    if (m_Service) m_Service->Dispose();
    Unhook();
    // The command lets go of the result here, so a caller that needs it longer must hold its own
    // pointer.
    ResponseData.reset();
    AbstractCommand::DisposeSelf();
}

}  // namespace Vexlo::Lotto::CheckMyNumbers
