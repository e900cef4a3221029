#pragma once

#include <cstdint>
#include <string>

#include "framework/data/TAbstractDataVO.h"

namespace Vexlo::Lotto::Data {

// One your-number cell of the server's scratch board.
class DynamicScratchCardSquareVO : public Tarsil::Data::TAbstractDataVO {
public:
    int32_t Value = 0;
    // Tokens, or whole dollars for cash.
    uint64_t PrizeValue = 0;
    // "cash" or "monetary" in any letter case for cash; anything else is tokens.
    std::string PrizeValueType;
    bool Matched = false;
    bool LuckySevenTrigger = false;
    bool Multiplier = false;

    static constexpr auto Fields() {
        return FieldTable(ReadOnly("value", &DynamicScratchCardSquareVO::Value),
                          ReadOnly("prizeValue", &DynamicScratchCardSquareVO::PrizeValue),
                          ReadOnly("prizeValueType", &DynamicScratchCardSquareVO::PrizeValueType),
                          ReadOnly("matched", &DynamicScratchCardSquareVO::Matched),
                          ReadOnly("luckySevensTrigger", &DynamicScratchCardSquareVO::LuckySevenTrigger),
                          ReadOnly("multiplier", &DynamicScratchCardSquareVO::Multiplier));
    }
    void DeserializeProperties() override;
};

}  // namespace Vexlo::Lotto::Data
