/*
 * Builds the check request for one promo key and decides which answers count as a completed call.
 * The constructor sets address and parameters, so a new object is needed for each business unit
 * tried.
 */
#include "ads/promo/CheckPromoService.h"

#include "ads/promo/PromoConstants.h"
#include "ads/promo/PromoResponseVO.h"
#include "server/data/UserDataVO.h"
#include "shell/context/AppContent.h"

namespace Vexlo::Common::Promo {

CheckPromoService::CheckPromoService(const std::string& promoKey, int32_t businessUnitId,
                                     const std::optional<std::string>& gmt,
                                     const std::optional<std::string>& deeplink)
    : BusinessUnitId(businessUnitId), m_promoResponse(Make<PromoResponseVO>(promoKey)) {
    SetURL(PromoConstants::URL_CHECK_PROMO());
    const auto& user = Lotto::AppContent::Instance()->UserData();
    // A guest or a user without a stored hash sends no hash parameter at all, while a missing
    // deeplink is still sent as an empty string.
    if (user && !user->EmailHash().empty()) AddParam(PromoConstants::PARAM_EMAIL_HASH, user->EmailHash());
    if (gmt && !gmt->empty()) AddParam(PromoConstants::PARAM_GMT_1, *gmt);
    AddParam(PromoConstants::PARAM_PROMO_KEY, promoKey);
    AddParam("businessUnitId", std::to_string(businessUnitId));
    AddParam("deeplink", deeplink.value_or(""));
}

std::string CheckPromoService::ToString() const {
    return "Vexlo.Common.Promo.CheckPromoService";
}

// Codes 201 and 202 return true here although IsValidResponse stays false, so a success handler
// must test that flag. Code 206 or -1 returns false.
bool CheckPromoService::ValidateResponseData(Tarsil::Net::RESTResponseData& data) {
    if (DeserializeVO(m_promoResponse, data)) return true;
    const int32_t code = m_promoResponse->ErrorCode;
    return code == PromoConstants::ERROR_CODE_INVALID_PROMO || code == PromoConstants::ERROR_CODE_INVALID_APP;
}

}  // namespace Vexlo::Common::Promo
