#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "lobby/records/ClaimDailyShareSRVO.h"
#include "server/net/BaseLotto20Service.h"

namespace Vexlo::Lotto::Net {

// Claims the daily share reward; a valid answer credits the tokens.
class ClaimDailyShareService : public BaseLotto20Service {
public:
    ClaimDailyShareService();
    std::shared_ptr<Data::ClaimDailyShareSRVO> Response;

    std::string ToString() const override;

protected:
    bool ValidateResponseData(Tarsil::Net::RESTResponseData& data) override;
};

}  // namespace Vexlo::Lotto::Net
