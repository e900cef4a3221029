#pragma once

#include <memory>
#include <string>

#include "results/winners/LottoWinnersServiceResponseVO.h"
#include "server/net/BaseLotto20Service.h"

namespace Vexlo::Lotto::Winners {

// Loads the published winners of the daily, lotto and instant-win games: one GET, no parameters
// of its own.
class LottoWinnersService : public Net::BaseLotto20Service {
public:
    LottoWinnersService();

    // The record of the last answer.
    std::shared_ptr<LottoWinnersServiceResponseVO> Response;

    std::string ToString() const override;

protected:
    bool ValidateResponseData(Tarsil::Net::RESTResponseData& data) override;
};

}  // namespace Vexlo::Lotto::Winners
