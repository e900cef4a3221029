/*
 * Offers the Facebook bonus redemption as a 1.0 call built on BaseLottoService, with the answer
 * kept in a shared record.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "server/net/BaseLottoService.h"
#include "server/net/BaseServerDataVO.h"

namespace Vexlo::Lotto::Net {

// Redeems the Facebook bonus.
class RedeemFacebookBonusService : public BaseLottoService {
public:
    RedeemFacebookBonusService(const std::optional<std::string>& gmt,
                               const std::optional<std::string>& email);
    // Starts out null, so code that runs before an answer has filled it must expect that.
    std::shared_ptr<Data::BaseServerDataVO> ResponseVO;

    std::string ToString() const override;

protected:
    bool ValidateResponseData(Tarsil::Net::RESTResponseData& data) override;
};

}  // namespace Vexlo::Lotto::Net
