/*
 * Claims the gift for sharing and applies it to the local player as part of validating the answer,
 * so the balance changes without a further step by the caller.
 */
#include "server/net/services/ClaimDailyShareService.h"

#include "framework/net/RESTResponseData.h"
#include "server/data/UserDataVO.h"
#include "server/net/ServerConstants.h"
#include "shell/context/AppContent.h"

namespace Vexlo::Lotto::Net {

using Vexlo::Lotto::AppContent;
using Vexlo::Lotto::Data::ServerConstants;

ClaimDailyShareService::ClaimDailyShareService() : BaseLotto20Service(CurrentPlayerGMT()) {
    SetURL(AppContent::Instance()->Environment + ServerConstants::URL_SHARED_GIFT_PACK);
}

std::string ClaimDailyShareService::ToString() const {
    return "Vexlo.Lotto.Net.ClaimDailyShareService";
}

bool ClaimDailyShareService::ValidateResponseData(Tarsil::Net::RESTResponseData& data) {
    Response = Make<Data::ClaimDailyShareSRVO>();
    const bool valid = DeserializeVO(Response, data, false, true);
    const auto& user = AppContent::Instance()->UserData();
    // The result does not depend on a player being loaded: without one the call can still be
    // valid, but nothing is credited.
    if (valid && user) {
        user->SetHasCollectedDailyShare(true);
        // The collected flag is set even when the answer has no token data. Tokens are added to
        // the balance, so processing the same answer twice would credit them twice.
        if (Response->TokenData) user->AddTokens(static_cast<int64_t>(Response->TokenData->TokenAward));
    }
    return valid;
}

}  // namespace Vexlo::Lotto::Net
