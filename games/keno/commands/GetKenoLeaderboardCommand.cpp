/*
 * Loads the token leaderboard for the current player, logs the success and keeps the response; the
 * base class handles the call and its failure.
 */
#include "games/keno/commands/GetKenoLeaderboardCommand.h"

#include "engine/core/Log.h"
#include "games/keno/commands/PlayerGMT.h"
#include "rewards/prompts/TokenLeaderboardPromptInitData.h"
#include "server/data/LocalUserVO.h"
#include "shell/context/AppContent.h"

namespace Vexlo::Keno::Command {

std::shared_ptr<Lotto::Net::LoadKenoLeaderboardService> GetKenoLeaderboardCommand::CreateService() {
    // The call is handed the saved e-mail address but does not send it.
    auto app = Lotto::AppContent::Instance();
    std::optional<std::string> email;
    // Stays empty when no locally saved user data is pending.
    if (app->PendingLocalLoadUserData) email = app->PendingLocalLoadUserData->EmailAddress;
    return Make<Lotto::Net::LoadKenoLeaderboardService>(PlayerGMT(), email);
}

void GetKenoLeaderboardCommand::StoreResult(Lotto::Net::LoadKenoLeaderboardService& service) {
    Engine::Log::Info("Load Keno Leaderboard - SUCCESS");
    ResponseVO = service.ResponseVO;
}

// Releases the prompt options this class adds, then lets the base class remove its listeners and
// drop the service, so a late answer no longer reaches the command.
void GetKenoLeaderboardCommand::DisposeSelf() {
    m_InitData.reset();
    AbstractKenoFetchCommand::DisposeSelf();
}

}  // namespace Vexlo::Keno::Command
