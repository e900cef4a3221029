#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "framework/system/DateTime.h"
#include "results/checkmynumbers/CheckMyNumbersEntrySRVO.h"
#include "server/net/BaseLotto20Service.h"

namespace Vexlo::Lotto::CheckMyNumbers {

// Loads one drawing of a tile with the player's entries. The date goes out in the general
// date-and-time text ("12/16/2016 6:00:00 PM").
class CheckMyNumbersEntryService : public Net::BaseLotto20Service {
public:
    CheckMyNumbersEntryService(int32_t tileId, const Tarsil::System::DateTime& resultDate);

    std::shared_ptr<CheckMyNumbersEntrySRVO> ResponseVO;

    std::string ToString() const override;

protected:
    bool ValidateResponseData(Tarsil::Net::RESTResponseData& data) override;
};

}  // namespace Vexlo::Lotto::CheckMyNumbers
