#pragma once

#include <memory>
#include <string>

#include "results/checkmynumbers/CheckMyNumbersSRVO.h"
#include "server/net/BaseLotto20Service.h"

namespace Vexlo::Lotto::CheckMyNumbers {

// Loads the check-my-numbers menu: the player's games with their latest drawings.
class CheckMyNumbersService : public Net::BaseLotto20Service {
public:
    CheckMyNumbersService();

    std::shared_ptr<CheckMyNumbersSRVO> ResponseVO;

    std::string ToString() const override;

protected:
    bool ValidateResponseData(Tarsil::Net::RESTResponseData& data) override;
};

}  // namespace Vexlo::Lotto::CheckMyNumbers
