#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "path/data/SlotPaytableSRVO.h"
#include "server/net/BaseLotto20Service.h"

namespace Vexlo::Lotto::Net {

// Loads a slot machine's pay table from the slots service.
class SlotsPaytableService : public BaseLotto20Service {
public:
    SlotsPaytableService(const std::optional<std::string>& uuid, int32_t machineId);
    std::shared_ptr<Data::SlotPaytableSRVO> ResponseVO;

    std::string ToString() const override;

protected:
    bool ValidateResponseData(Tarsil::Net::RESTResponseData& data) override;
};

}  // namespace Vexlo::Lotto::Net
