/*
 * Builds the daily bonus claim, which adds no parameters of its own, and parses the answer into a
 * typed reward record.
 */
#include "server/net/services/ClaimDailyBonusService.h"

#include "framework/net/RESTResponseData.h"
#include "server/net/ServerConstants.h"
#include "shell/context/AppContent.h"

namespace Vexlo::Lotto::Net {

using Vexlo::Lotto::AppContent;
using Vexlo::Lotto::Data::ServerConstants;

ClaimDailyBonusService::ClaimDailyBonusService(const std::optional<std::string>& gmt)
    : BaseLotto20Service(gmt) {
    SetURL(AppContent::Instance()->Environment + ServerConstants::URL_CLAIM_DAILY_BONUS);
}

std::string ClaimDailyBonusService::ToString() const {
    return "Vexlo.Lotto.Net.ClaimDailyBonusService";
}

bool ClaimDailyBonusService::ValidateResponseData(Tarsil::Net::RESTResponseData& data) {
    // The field is set before the parse, so a rejected answer still leaves a record here. Go by
    // the returned bool, not by a null test.
    DailyRewardVO = Make<Data::ClaimDailyBonusSRVO>();
    return DeserializeVO(DailyRewardVO, data, false, true);
}

}  // namespace Vexlo::Lotto::Net
