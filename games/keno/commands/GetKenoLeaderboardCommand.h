/*
 * Declares the leaderboard fetch on top of the shared fetch command, which drives the call and
 * asks this class for the service, the storing of the result and the failure texts. It also holds
 * the prompt's options until it is disposed.
 */
#pragma once

#include <memory>

#include "games/keno/commands/AbstractKenoFetchCommand.h"
#include "games/keno/records/LoadKenoLeaderboardSRVO.h"
#include "server/net/services/LoadKenoLeaderboardService.h"

namespace Vexlo::Lotto::Data {
class KenoPreviousDidIWinsVO;
}

namespace Vexlo::Lotto::UI {
class TokenLeaderboardPromptInitData;
}

namespace Vexlo::Keno::Command {

// The day's token leaderboard.
class GetKenoLeaderboardCommand : public AbstractKenoFetchCommand<Lotto::Net::LoadKenoLeaderboardService> {
public:
    // Leaves the options null, which is fine for a plain fetch because nothing here reads them.
    GetKenoLeaderboardCommand() = default;
    // The prompt's request options travel with the command, which does not read them.
    explicit GetKenoLeaderboardCommand(std::shared_ptr<Lotto::UI::TokenLeaderboardPromptInitData> initData)
        : m_InitData(std::move(initData)) {}

    // Set when the call succeeds and null before that or after a failure, so read it once the
    // command has completed.
    std::shared_ptr<Lotto::Data::LoadKenoLeaderboardSRVO> ResponseVO;

protected:
    std::shared_ptr<Lotto::Net::LoadKenoLeaderboardService> CreateService() override;
    void StoreResult(Lotto::Net::LoadKenoLeaderboardService& service) override;
    const char* FailureContext() const override { return "HandleLoadKenoLeaderboardServiceFailure"; }
    const char* FailureLogLine() const override { return "Load Keno Leaderboard - FAILURE"; }
    void DisposeSelf() override;

private:
    std::shared_ptr<Lotto::UI::TokenLeaderboardPromptInitData> m_InitData;
};

}  // namespace Vexlo::Keno::Command
