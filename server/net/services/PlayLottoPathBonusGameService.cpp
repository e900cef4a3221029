/*
 * Submits a bonus game play for one set item and parses the answer into ResponseVO. The endpoint
 * comes from the caller instead of a server constant, so one class can serve several bonus games.
 */
#include "server/net/services/PlayLottoPathBonusGameService.h"

#include "framework/net/RESTResponseData.h"
#include "server/net/ServerConstants.h"
#include "shell/context/AppContent.h"

namespace Vexlo::Lotto::Net {

using Vexlo::Lotto::AppContent;
using Vexlo::Lotto::Data::ServerConstants;

PlayLottoPathBonusGameService::PlayLottoPathBonusGameService(const std::string& url,
                                                             const std::optional<std::string>& gmt,
                                                             const std::optional<std::string>& email,
                                                             int32_t pathGameSetItemId)
    : BaseLotto20Service(gmt) {
    // The two strings are joined with no separator added, so url must be the part that follows the
    // environment prefix, not a full address.
    SetURL(AppContent::Instance()->Environment + url);
    AddParam("pathGameSetItemId", pathGameSetItemId);
}

std::string PlayLottoPathBonusGameService::ToString() const {
    return "Vexlo.Lotto.Net.PlayLottoPathBonusGameService";
}

bool PlayLottoPathBonusGameService::ValidateResponseData(Tarsil::Net::RESTResponseData& data) {
    ResponseVO = Make<Data::PlayLottoPathBonusGameSRVO>();
    return DeserializeVO(ResponseVO, data, false, true);
}

}  // namespace Vexlo::Lotto::Net
