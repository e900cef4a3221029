/*
 * Redeems the Vexlo bonus through a 1.0 call that adds no parameters of its own; the optional gmt
 * and email go straight to the base class.
 */
#include "server/net/services/RedeemVexloBonusService.h"

#include "framework/net/RESTResponseData.h"
#include "server/net/ServerConstants.h"
#include "shell/context/AppContent.h"

namespace Vexlo::Lotto::Net {

using Vexlo::Lotto::AppContent;
using Vexlo::Lotto::Data::ServerConstants;

RedeemVexloBonusService::RedeemVexloBonusService(const std::optional<std::string>& gmt,
                                                 const std::optional<std::string>& email)
    : BaseLottoService(gmt, email) {
    SetURL(AppContent::Instance()->Environment + ServerConstants::URL_REDEEM_VEXLO_BONUS);
}

std::string RedeemVexloBonusService::ToString() const {
    return "Vexlo.Lotto.Net.RedeemVexloBonusService";
}

bool RedeemVexloBonusService::ValidateResponseData(Tarsil::Net::RESTResponseData& data) {
    // A fresh record per answer keeps values of an earlier one out, and it is in place even if
    // parsing fails.
    ResponseVO = Make<Data::BaseServerDataVO>();
    return DeserializeVO(ResponseVO, data, false, true);
}

}  // namespace Vexlo::Lotto::Net
