/*
 * Requests the keno leaderboard and parses the answer into ResponseVO. Construction sets up the
 * whole request, and ValidateResponseData is the step that turns the answer into a record. The
 * mock leaderboard service derives from this class and reuses both, so a change here reaches it
 * too.
 */
#include "server/net/services/LoadKenoLeaderboardService.h"

#include "framework/net/RESTResponseData.h"
#include "server/net/ServerConstants.h"
#include "shell/context/AppContent.h"

namespace Vexlo::Lotto::Net {

using Vexlo::Lotto::AppContent;
using Vexlo::Lotto::Data::ServerConstants;

LoadKenoLeaderboardService::LoadKenoLeaderboardService(const std::optional<std::string>& gmt,
                                                       const std::optional<std::string>& email)
    : BaseLotto20Service(gmt) {
    SetURL(AppContent::Instance()->Environment + ServerConstants::URL_LOAD_KENO_LEADERBOARD);
    AddValidErrorCode(ServerConstants::KENO_MAINTENANCE_ERROR);
}

std::string LoadKenoLeaderboardService::ToString() const {
    return "Vexlo.Lotto.Net.LoadKenoLeaderboardService";
}

bool LoadKenoLeaderboardService::ValidateResponseData(Tarsil::Net::RESTResponseData& data) {
    ResponseVO = Make<Data::LoadKenoLeaderboardSRVO>();
    // The result of the parse is the verdict on the answer, passed on unchanged.
    return DeserializeVO(ResponseVO, data, false, true);
}

}  // namespace Vexlo::Lotto::Net
