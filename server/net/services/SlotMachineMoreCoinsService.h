/*
 * Wraps the request for extra slot machine coins as a 2.0 service whose parsed answer stays
 * readable afterwards.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "path/data/SlotMachineMoreCoinsSRVO.h"
#include "server/net/BaseLotto20Service.h"

namespace Vexlo::Lotto::Net {

// Tops up a slot machine's coins; the e-mail is not sent.
class SlotMachineMoreCoinsService : public BaseLotto20Service {
public:
    // Of the two player arguments only uuid reaches the base class.
    SlotMachineMoreCoinsService(int32_t machineId, const std::optional<std::string>& uuid,
                                const std::optional<std::string>& email);
    // Null until an answer has been handled.
    std::shared_ptr<SlotMachineMoreCoinsSRVO> ResponseVO;

    std::string ToString() const override;

protected:
    bool ValidateResponseData(Tarsil::Net::RESTResponseData& data) override;
};

}  // namespace Vexlo::Lotto::Net
