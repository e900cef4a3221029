/*
 * Declares the request that finishes a slot machine game, for a given player or for the current
 * one.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "path/data/CompleteSlotMachineSRVO.h"
#include "server/net/BaseLotto20Service.h"

namespace Vexlo::Lotto::Net {

// Finishes a slot machine game.
class CompleteSlotMachineService : public BaseLotto20Service {
public:
    CompleteSlotMachineService(const std::optional<std::string>& uuid, int32_t machineId,
                               int32_t pathGameSetItemId);
    // Both arguments are plain integers, so swapping them still compiles: the machine id comes
    // first, then the path set item id.
    CompleteSlotMachineService(int32_t slotMachineId, int32_t itemId);
    std::shared_ptr<Data::CompleteSlotMachineSRVO> ResponseVO;

    std::string ToString() const override;

protected:
    bool ValidateResponseData(Tarsil::Net::RESTResponseData& data) override;
};

}  // namespace Vexlo::Lotto::Net
