#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "ads/promo/BasePromoService.h"

namespace Vexlo::Common::Promo {

class PromoResponseVO;

// Asks the promo service what one key is worth to the signed-in player. Success: the key was
// accepted (code 0), or rejected as invalid (201, 202; IsValidResponse false); every other code
// and every transport failure raise the failure event.
class CheckPromoService : public BasePromoService {
public:
    // The player is a guest / has only a short registration: an upgrade is needed.
    static constexpr int32_t USER_GUEST_ERROR = 206;
    static constexpr int32_t USER_MINIREG_ERROR = 207;

    CheckPromoService(const std::string& promoKey, int32_t businessUnitId,
                      const std::optional<std::string>& gmt, const std::optional<std::string>& deeplink);

    int32_t BusinessUnitId = 0;
    const std::shared_ptr<PromoResponseVO>& PromoResponse() const { return m_promoResponse; }

    std::string ToString() const override;

protected:
    bool ValidateResponseData(Tarsil::Net::RESTResponseData& data) override;

private:
    std::shared_ptr<PromoResponseVO> m_promoResponse;
};

}  // namespace Vexlo::Common::Promo
