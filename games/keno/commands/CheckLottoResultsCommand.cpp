/*
 * Fetches two sets of lotto results in sequence: the answer to the non-VevazEdede call starts the
 * VevazEdede call, and the second answer completes the command. Both calls share one pair of
 * listener tokens, which works because Unhook drops the first service before the second is
 * created. A failure at either step shows the fatal error and still completes, so a waiting caller
 * goes on with whatever was stored by then.
 */
#include "games/keno/commands/CheckLottoResultsCommand.h"

#include "games/keno/commands/PlayerGMT.h"
#include "games/lotto/records/LottoPathCardsDataVO.h"
#include "server/net/GameServerProtocol.h"
#include "server/net/services/CheckNonVevazEdedeLottoResultsService.h"
#include "server/net/services/CheckVevazEdedeLottoResultsService.h"

namespace Vexlo::Lotto::Command {

CheckLottoResultsCommand::CheckLottoResultsCommand(Tarsil::System::DateTime nonVevazEdedeDate,
                                                   Tarsil::System::DateTime vevazEdedeDate)
    : m_VevazEdedeDate(vevazEdedeDate), m_NonVevazEdedeDate(nonVevazEdedeDate) {
    SetWillDisposeOnComplete(false);
}

void CheckLottoResultsCommand::ExecuteActual() {
    m_NonVevazEdedeService =
        Make<Net::CheckNonVevazEdedeLottoResultsService>(Keno::Command::PlayerGMT(), m_NonVevazEdedeDate);
    m_SuccessToken = m_NonVevazEdedeService->OnSuccess.Add(this, [this] {
        NonVevazEdedeCardsDataVO = m_NonVevazEdedeService->NonVevazEdedeCardsDataVO;
        // Must run before the second service is hooked up: the tokens are about to be overwritten,
        // and the first service's listeners could then no longer be removed.
        Unhook();
        m_VevazEdedeService =
            Make<Net::CheckVevazEdedeLottoResultsService>(Keno::Command::PlayerGMT(), m_VevazEdedeDate);
        m_SuccessToken = m_VevazEdedeService->OnSuccess.Add(this, [this] {
            VevazEdedeCardsDataVO = m_VevazEdedeService->VevazEdedeCardsDataVO;
            Unhook();
            CompleteCommand();
        });
        m_FailureToken = m_VevazEdedeService->OnFailure.Add(this, [this] {
            Net::GameServerProtocol::ShowFatalError(*m_VevazEdedeService, "CP_FE_HEADER", "CP_FE_OUT_OF_SYNC",
                                                    "HandleVevazEdedeFailure");
            Unhook();
            CompleteCommand();
        });
        m_VevazEdedeService->Call();
    });
    m_FailureToken = m_NonVevazEdedeService->OnFailure.Add(this, [this] {
        // The error screen reads the service, so it is shown before Unhook releases it.
        Net::GameServerProtocol::ShowFatalError(*m_NonVevazEdedeService, "CP_FE_HEADER", "CP_FE_OUT_OF_SYNC",
                                                "HandleNonVevazEdedeFailure");
        Unhook();
        CompleteCommand();
    });
    m_NonVevazEdedeService->Call();
}

void CheckLottoResultsCommand::Unhook() {
    // At most one of the two services is held at a time, so the tokens belong to whichever is set.
    // With neither set this does nothing, which lets DisposeSelf call it after completion.
    if (m_NonVevazEdedeService) {
        m_NonVevazEdedeService->OnSuccess.Remove(m_SuccessToken);
        m_NonVevazEdedeService->OnFailure.Remove(m_FailureToken);
        m_NonVevazEdedeService.reset();
    }
    if (m_VevazEdedeService) {
        m_VevazEdedeService->OnSuccess.Remove(m_SuccessToken);
        m_VevazEdedeService->OnFailure.Remove(m_FailureToken);
        m_VevazEdedeService.reset();
    }
}

void CheckLottoResultsCommand::DisposeSelf() {
    Unhook();
    AbstractCommand::DisposeSelf();
}

}  // namespace Vexlo::Lotto::Command
