#pragma once

#include <cstdint>
#include <memory>

#include "framework/data/TAbstractDataVO.h"
#include "path/data/ClaimInfoVO.h"
#include "path/data/PrizeTypePathElementVO.h"

namespace Vexlo::Lotto::Data {

// A prize of the path protocol. Its type and claim records are none when their keys are missing.
class PathGamePrizeElementVO : public Tarsil::Data::TAbstractDataVO {
public:
    int32_t PrizeValue = 0;
    std::shared_ptr<PrizeTypePathElementVO> PrizeType;
    std::shared_ptr<ClaimInfoVO> ClaimInformation;

    static constexpr auto Fields() {
        return FieldTable(ReadOnly("prizeValue", &PathGamePrizeElementVO::PrizeValue),
                          ReadOnly("prizeType", &PathGamePrizeElementVO::PrizeType),
                          ReadOnly("claimInformation", &PathGamePrizeElementVO::ClaimInformation));
    }
    void DeserializeProperties() override;
};

}  // namespace Vexlo::Lotto::Data
