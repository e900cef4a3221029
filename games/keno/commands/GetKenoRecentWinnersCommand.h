#pragma once

#include <memory>
#include <optional>

#include "games/keno/commands/AbstractKenoFetchCommand.h"
#include "games/keno/records/LoadKenoRecentWinnersSRVO.h"
#include "server/net/services/LoadKenoRecentWinnersService.h"

namespace Vexlo::Lotto::Data {
class KenoPreviousDidIWinsVO;
}

namespace Vexlo::Keno::Command {

// The recent winners; asked without the player's id.
class GetKenoRecentWinnersCommand
    : public AbstractKenoFetchCommand<Lotto::Net::LoadKenoRecentWinnersService> {
public:
    // Empty until the call answered; none when the answer carried no list.
    std::optional<Lotto::Data::LoadKenoRecentWinnersSRVO::WinnerList> Winners;

protected:
    std::shared_ptr<Lotto::Net::LoadKenoRecentWinnersService> CreateService() override;
    void StoreResult(Lotto::Net::LoadKenoRecentWinnersService& service) override;
    const char* FailureContext() const override { return "HandleLoadKenoRecentWinnersServiceFailure"; }
    const char* FailureLogLine() const override { return "Load Keno Recent Winners - FAILURE"; }
};

}  // namespace Vexlo::Keno::Command
