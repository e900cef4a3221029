/*
 * Loads the previous drawings, passing the player's id when there is one, and keeps the response
 * for the caller.
 */
#include "games/keno/commands/GetPreviousDrawingsCommand.h"

#include "games/keno/commands/PlayerGMT.h"

namespace Vexlo::Keno::Command {

std::shared_ptr<Lotto::Net::LoadPreviousKenoDrawingsService> GetPreviousDrawingsCommand::CreateService() {
    return Make<Lotto::Net::LoadPreviousKenoDrawingsService>(PlayerGMT());
}

void GetPreviousDrawingsCommand::StoreResult(Lotto::Net::LoadPreviousKenoDrawingsService& service) {
    ResponseVO = service.ResponseVO;
}

}  // namespace Vexlo::Keno::Command
