/*
 * Loads the weekly entries for the current player, passing the player's id when there is one, and
 * keeps the response for the caller.
 */
#include "games/keno/commands/GetKenoWeeklyEntriesCommand.h"

#include "games/keno/commands/PlayerGMT.h"

namespace Vexlo::Keno::Command {

std::shared_ptr<Lotto::Net::LoadKenoWeeklyEntriesService> GetKenoWeeklyEntriesCommand::CreateService() {
    return Make<Lotto::Net::LoadKenoWeeklyEntriesService>(PlayerGMT());
}

void GetKenoWeeklyEntriesCommand::StoreResult(Lotto::Net::LoadKenoWeeklyEntriesService& service) {
    ResponseVO = service.ResponseVO;
}

}  // namespace Vexlo::Keno::Command
