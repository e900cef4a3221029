#include "games/keno/commands/GetKenoLeaderboardCommand.h"

#include "games/keno/commands/PlayerGMT.h"
#include "server/data/LocalUserVO.h"
#include "shell/context/AppContent.h"

namespace Vexlo::Keno::Command {

std::shared_ptr<Lotto::Net::LoadKenoLeaderboardService> GetKenoLeaderboardCommand::CreateService() {
    // The call is handed the saved e-mail address but does not send it.
    auto app = Lotto::AppContent::Instance();
    std::optional<std::string> email;
    if (app->PendingLocalLoadUserData) email = app->PendingLocalLoadUserData->EmailAddress;
    return Make<Lotto::Net::LoadKenoLeaderboardService>(PlayerGMT(), email);
}

void GetKenoLeaderboardCommand::StoreResult(Lotto::Net::LoadKenoLeaderboardService& service) {
    ResponseVO = service.ResponseVO;
}

}  // namespace Vexlo::Keno::Command
