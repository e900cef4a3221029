#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "path/data/SpinSlotMachineSRVO.h"
#include "server/net/BaseLotto20Service.h"

namespace Vexlo::Lotto::Net {

// Spins a slot machine (the bet is per line); the e-mail is not sent.
class SpinSlotMachineService : public BaseLotto20Service {
public:
    SpinSlotMachineService(const std::optional<std::string>& uuid, const std::optional<std::string>& email,
                           int32_t machineID, int32_t bet, int32_t paylineCount);
    std::shared_ptr<Data::SpinSlotMachineSRVO> ResponseVO;

    std::string ToString() const override;

protected:
    bool ValidateResponseData(Tarsil::Net::RESTResponseData& data) override;
};

}  // namespace Vexlo::Lotto::Net
