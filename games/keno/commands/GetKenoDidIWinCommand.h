/*
 * Declares the fetch for a single drawing; the base class runs the call, and this class supplies
 * the service, the place for the result and the failure texts.
 */
#pragma once

#include <memory>

#include "games/keno/commands/AbstractKenoFetchCommand.h"
#include "games/keno/records/LoadKenoDidIWinSRVO.h"
#include "server/net/services/LoadKenoDidIWinService.h"

namespace Vexlo::Lotto::Data {
// Held only through a shared_ptr here, so a declaration is enough; the source file includes the
// full type to read DrawDate.
class KenoPreviousDidIWinsVO;
}

namespace Vexlo::Keno::Command {

// The player's cards and results of one past drawing (the "Did I Win?" prompt).
class GetKenoDidIWinCommand : public AbstractKenoFetchCommand<Lotto::Net::LoadKenoDidIWinService> {
public:
    explicit GetKenoDidIWinCommand(std::shared_ptr<Lotto::Data::KenoPreviousDidIWinsVO> drawing);

    // Null until the call is answered, and still null after a failure.
    std::shared_ptr<Lotto::Data::LoadKenoDidIWinSRVO> ResponseVO;

protected:
    std::shared_ptr<Lotto::Net::LoadKenoDidIWinService> CreateService() override;
    void StoreResult(Lotto::Net::LoadKenoDidIWinService& service) override;
    const char* FailureContext() const override { return "HandleLoadKenoDidIWinServiceFailure"; }
    const char* FailureLogLine() const override { return "Load Keno Did I Win - FAILURE"; }

private:
    std::shared_ptr<Lotto::Data::KenoPreviousDidIWinsVO> m_Drawing;
};

}  // namespace Vexlo::Keno::Command
