#pragma once

#include <memory>

#include "games/keno/commands/AbstractKenoFetchCommand.h"
#include "games/keno/records/LoadKenoLeaderboardSRVO.h"
#include "server/net/services/LoadKenoLeaderboardService.h"

namespace Vexlo::Lotto::Data {
class KenoPreviousDidIWinsVO;
}

namespace Vexlo::Keno::Command {

// The day's token leaderboard.
class GetKenoLeaderboardCommand : public AbstractKenoFetchCommand<Lotto::Net::LoadKenoLeaderboardService> {
public:
    std::shared_ptr<Lotto::Data::LoadKenoLeaderboardSRVO> ResponseVO;

protected:
    std::shared_ptr<Lotto::Net::LoadKenoLeaderboardService> CreateService() override;
    void StoreResult(Lotto::Net::LoadKenoLeaderboardService& service) override;
    const char* FailureContext() const override { return "HandleLoadKenoLeaderboardServiceFailure"; }
    const char* FailureLogLine() const override { return "Load Keno Leaderboard - FAILURE"; }
};

}  // namespace Vexlo::Keno::Command
