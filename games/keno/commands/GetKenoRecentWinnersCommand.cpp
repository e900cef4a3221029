/*
 * Fetches the recent winners and keeps just the list out of the response.
 */
#include "games/keno/commands/GetKenoRecentWinnersCommand.h"

namespace Vexlo::Keno::Command {

std::shared_ptr<Lotto::Net::LoadKenoRecentWinnersService> GetKenoRecentWinnersCommand::CreateService() {
    return Make<Lotto::Net::LoadKenoRecentWinnersService>();
}

void GetKenoRecentWinnersCommand::StoreResult(Lotto::Net::LoadKenoRecentWinnersService& service) {
    // A success without a response object leaves Winners empty, and the command still completes.
    if (service.ResponseVO) Winners = service.ResponseVO->Winners;
}

}  // namespace Vexlo::Keno::Command
