/*
 * Declares the fetch of the player's past drawings, which GetKenoDidIWinDataCommand runs first to
 * find out which drawing to ask about.
 */
#pragma once

#include <memory>

#include "games/keno/commands/AbstractKenoFetchCommand.h"
#include "games/keno/records/LoadPreviousKenoDidIWinsSRVO.h"
#include "server/net/services/LoadPreviousKenoDidIWinsService.h"

namespace Vexlo::Lotto::Data {
class KenoPreviousDidIWinsVO;
}

namespace Vexlo::Keno::Command {

// The past drawings the player took part in, newest first.
class GetPreviousKenoDidIWinsCommand
    : public AbstractKenoFetchCommand<Lotto::Net::LoadPreviousKenoDidIWinsService> {
public:
    // GetKenoDidIWinDataCommand reads this in its completion handler and takes the first drawing
    // as the newest, so the order of the list matters.
    std::shared_ptr<Lotto::Data::LoadPreviousKenoDidIWinsSRVO> ResponseVO;

protected:
    std::shared_ptr<Lotto::Net::LoadPreviousKenoDidIWinsService> CreateService() override;
    void StoreResult(Lotto::Net::LoadPreviousKenoDidIWinsService& service) override;
    const char* FailureContext() const override { return "HandleLoadPreviousKenoDidIWinsServiceFailure"; }
    const char* FailureLogLine() const override { return "Load Previous Keno Did I Wins - FAILURE"; }
};

}  // namespace Vexlo::Keno::Command
