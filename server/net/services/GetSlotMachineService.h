/*
 * Declares the request that loads a slot machine and keeps its answer.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "path/data/GetSlotMachineSRVO.h"
#include "server/net/BaseLotto20Service.h"

namespace Vexlo::Lotto::Net {

// Loads a slot machine.
class GetSlotMachineService : public BaseLotto20Service {
public:
    explicit GetSlotMachineService(const std::optional<std::string>& gmt);
    // Null until an answer is processed, and then replaced by a new record with each further one.
    std::shared_ptr<Data::GetSlotMachineSRVO> ResponseVO;

    std::string ToString() const override;

protected:
    bool ValidateResponseData(Tarsil::Net::RESTResponseData& data) override;
};

}  // namespace Vexlo::Lotto::Net
