#pragma once

#include <cstdint>
#include <string_view>

#include "framework/data/TAbstractDataVO.h"

namespace Vexlo::Lotto::Game::SlotMachine {

// The cash award a tournament machine's pay table shows.
class CashValueVO : public Tarsil::Data::TAbstractDataVO {
public:
    CashValueVO() = default;
    // Filled from the JSON text; text that is no JSON object throws SerializationException.
    explicit CashValueVO(std::string_view json);

    int32_t CashPrizeAmount = 0;

    static constexpr auto Fields() {
        return FieldTable(ReadOnly("CashPrizeAmount", &CashValueVO::CashPrizeAmount));
    }
    void DeserializeProperties() override;
};

}  // namespace Vexlo::Lotto::Game::SlotMachine
