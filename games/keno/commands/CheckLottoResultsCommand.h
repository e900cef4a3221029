#pragma once

#include <memory>

#include "engine/core/Event.h"
#include "framework/command/AbstractCommand.h"
#include "framework/system/DateTime.h"

namespace Vexlo::Lotto::Data {
class LottoPathCardsDataVO;
}
namespace Vexlo::Lotto::Net {
class CheckNonVevazEdedeLottoResultsService;
class CheckVevazEdedeLottoResultsService;
}  // namespace Vexlo::Lotto::Net

namespace Vexlo::Lotto::Command {

// The player's ordinary and power-prize lotto cards with the results of two days, fetched one
// after the other. Made not to dispose on completion: its creator reads the results, then
// disposes it. A failed call shows the fatal error and completes, leaving that list and the later
// one empty.
class CheckLottoResultsCommand : public Tarsil::Command::AbstractCommand {
public:
    CheckLottoResultsCommand(Tarsil::System::DateTime nonVevazEdedeDate,
                             Tarsil::System::DateTime vevazEdedeDate);

    std::shared_ptr<Data::LottoPathCardsDataVO> NonVevazEdedeCardsDataVO;
    std::shared_ptr<Data::LottoPathCardsDataVO> VevazEdedeCardsDataVO;

protected:
    void ExecuteActual() override;
    void DisposeSelf() override;

private:
    void Unhook();

    Tarsil::System::DateTime m_VevazEdedeDate;
    Tarsil::System::DateTime m_NonVevazEdedeDate;
    std::shared_ptr<Net::CheckNonVevazEdedeLottoResultsService> m_NonVevazEdedeService;
    std::shared_ptr<Net::CheckVevazEdedeLottoResultsService> m_VevazEdedeService;
    Engine::ListenerToken m_SuccessToken = 0;
    Engine::ListenerToken m_FailureToken = 0;
};

}  // namespace Vexlo::Lotto::Command
