/*
 * Sends the offer's key and the watched flag as request parameters and turns the reply into a
 * SubmitRewardedAdSRVO for the caller to read from Response.
 */
#include "ads/app/SubmitRewardedAdService.h"

#include "framework/data/FieldTableSerialization.h"
#include "framework/net/RESTResponseData.h"
#include "server/net/ServerConstants.h"
#include "shell/context/AppContent.h"

namespace Vexlo::Lotto {

void SubmitRewardedAdSRVO::DeserializeProperties() {
    BaseServer20DataVO::DeserializeProperties();
    // The base part is read first because this check needs ErrorCode; with any other code
    // TokensAwarded stays 0.
    if (ErrorCode == 0) Tarsil::Data::ReadFields(*this, Fields());
}

SubmitRewardedAdService::SubmitRewardedAdService(const std::string& adKey, bool didWatchAd)
    : BaseLotto20Service(CurrentPlayerGMT()) {
    SetURL(AppContent::Instance()->Environment + Data::ServerConstants::URL_REWARDED_AD_SUBMIT_WATCHED);
    AddParam("adKey", adKey);
    // The flag travels as the text "True" or "False".
    AddParam("watched", std::string(didWatchAd ? "True" : "False"));
}

std::string SubmitRewardedAdService::ToString() const {
    return "Vexlo.Lotto.SubmitRewardedAdService";
}

bool SubmitRewardedAdService::ValidateResponseData(Tarsil::Net::RESTResponseData& data) {
    // Each reply gets a new object, so no value from an earlier one remains.
    Response = Make<SubmitRewardedAdSRVO>();
    return DeserializeVO(Response, data, false, true);
}

}  // namespace Vexlo::Lotto
