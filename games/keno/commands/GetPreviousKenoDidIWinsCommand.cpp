/*
 * Loads the list of past drawings that starts the "Did I Win?" sequence and keeps the response for
 * the caller.
 */
#include "games/keno/commands/GetPreviousKenoDidIWinsCommand.h"

#include "games/keno/commands/PlayerGMT.h"

namespace Vexlo::Keno::Command {

std::shared_ptr<Lotto::Net::LoadPreviousKenoDidIWinsService> GetPreviousKenoDidIWinsCommand::CreateService() {
    return Make<Lotto::Net::LoadPreviousKenoDidIWinsService>(PlayerGMT());
}

void GetPreviousKenoDidIWinsCommand::StoreResult(Lotto::Net::LoadPreviousKenoDidIWinsService& service) {
    ResponseVO = service.ResponseVO;
}

}  // namespace Vexlo::Keno::Command
