/*
 * Declares the request that claims the daily bonus and holds the parsed reward for its caller.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "server/net/BaseLotto20Service.h"
#include "server/net/records/ClaimDailyBonusSRVO.h"

namespace Vexlo::Lotto::Net {

// Claims the daily bonus.
class ClaimDailyBonusService : public BaseLotto20Service {
public:
    explicit ClaimDailyBonusService(const std::optional<std::string>& gmt);
    // Null until an answer has been processed. It is shared, so a caller may keep the record after
    // the service is gone.
    std::shared_ptr<Data::ClaimDailyBonusSRVO> DailyRewardVO;

    std::string ToString() const override;

protected:
    bool ValidateResponseData(Tarsil::Net::RESTResponseData& data) override;
};

}  // namespace Vexlo::Lotto::Net
