/*
 * Plays the bonus scratch card of a keno path and parses the reply into Response. Only the path
 * item's id comes from the caller; the player is the one current when the service is constructed.
 */
#include "server/net/services/SubmitKenoScratchCardService.h"

#include "framework/net/RESTResponseData.h"
#include "server/net/ServerConstants.h"
#include "shell/context/AppContent.h"

namespace Vexlo::Lotto::Net {

using Vexlo::Lotto::AppContent;
using Vexlo::Lotto::Data::ServerConstants;

SubmitKenoScratchCardService::SubmitKenoScratchCardService(int32_t pathGameSetItemId)
    : BaseLotto20Service(CurrentPlayerGMT()) {
    SetURL(AppContent::Instance()->Environment + ServerConstants::URL_PLAY_KENO_PATH_BONUS_GAME);
    AddParam("pathGameSetItemId", pathGameSetItemId);
    // Three extra codes are accepted. The duplicate-numbers code of SubmitKenoCardService is not
    // among them, and this call sends no picks.
    AddValidErrorCode(ServerConstants::KENO_MAINTENANCE_ERROR);
    AddValidErrorCode(ServerConstants::LIVE_DRAWING_ERROR);
    AddValidErrorCode(ServerConstants::KENO_CHEATING_ERROR);
}

std::string SubmitKenoScratchCardService::ToString() const {
    return "Vexlo.Lotto.Net.SubmitKenoScratchCardService";
}

bool SubmitKenoScratchCardService::ValidateResponseData(Tarsil::Net::RESTResponseData& data) {
    Response = Make<Data::SubmitKenoScratchCardSRVO>();
    return DeserializeVO(Response, data, false, true);
}

}  // namespace Vexlo::Lotto::Net
