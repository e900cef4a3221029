/*
 * Reports a casual slots game for the current player and parses the reply into ResponseVO. The
 * player's gmt is read while the service is being constructed, so create it once the player is
 * known.
 */
#include "server/net/services/SubmitCasualSlotsScoreService.h"

#include "framework/net/RESTResponseData.h"
#include "server/net/ServerConstants.h"
#include "shell/context/AppContent.h"

namespace Vexlo::Lotto::Net {

using Vexlo::Lotto::AppContent;
using Vexlo::Lotto::Data::ServerConstants;

SubmitCasualSlotsScoreService::SubmitCasualSlotsScoreService(int32_t machineId)
    : BaseLotto20Service(CurrentPlayerGMT()) {
    SetURL(AppContent::Instance()->Environment + ServerConstants::URL_SUBMIT_CASUAL_SLOT_MACHINE);
    AddParam("machineId", machineId);
    // One more code joins the accepted set beside the 2.0 defaults.
    AddValidErrorCode(ServerConstants::KENO_CHEATING_ERROR);
}

std::string SubmitCasualSlotsScoreService::ToString() const {
    return "Vexlo.Lotto.Net.SubmitCasualSlotsScoreService";
}

bool SubmitCasualSlotsScoreService::ValidateResponseData(Tarsil::Net::RESTResponseData& data) {
    ResponseVO = Make<SubmitCasualSlotsScoreSRVO>();
    return DeserializeVO(ResponseVO, data, false, true);
}

}  // namespace Vexlo::Lotto::Net
