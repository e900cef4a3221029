/*
 * Requests the list of recent keno winners and parses it into ResponseVO. The constructor takes no
 * arguments and passes std::nullopt to the base, so the request depends only on the environment in
 * the app context and the constants.
 */
#include "server/net/services/LoadKenoRecentWinnersService.h"

#include "framework/net/RESTResponseData.h"
#include "server/net/ServerConstants.h"
#include "shell/context/AppContent.h"

namespace Vexlo::Lotto::Net {

using Vexlo::Lotto::AppContent;
using Vexlo::Lotto::Data::ServerConstants;

LoadKenoRecentWinnersService::LoadKenoRecentWinnersService() : BaseLotto20Service(std::nullopt) {
    SetURL(AppContent::Instance()->Environment + ServerConstants::URL_LOAD_KENO_RECENT_WINNERS);
    AddValidErrorCode(ServerConstants::KENO_MAINTENANCE_ERROR);
}

std::string LoadKenoRecentWinnersService::ToString() const {
    return "Vexlo.Lotto.Net.LoadKenoRecentWinnersService";
}

bool LoadKenoRecentWinnersService::ValidateResponseData(Tarsil::Net::RESTResponseData& data) {
    // A new record for each answer keeps winners from an earlier one out of this result.
    ResponseVO = Make<Data::LoadKenoRecentWinnersSRVO>();
    return DeserializeVO(ResponseVO, data, false, true);
}

}  // namespace Vexlo::Lotto::Net
