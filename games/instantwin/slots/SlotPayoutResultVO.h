#pragma once

#include <cstdint>

#include "framework/data/TAbstractDataVO.h"

namespace Vexlo::Lotto::Game {

// A spin's totals: its win and the tournament score after it.
class SlotPayoutResultVO : public Tarsil::Data::TAbstractDataVO {
public:
    int32_t ScoreCredited = 0;
    int32_t TotalScore = 0;

    static constexpr auto Fields() {
        return FieldTable(ReadOnly("scoreCredited", &SlotPayoutResultVO::ScoreCredited),
                          ReadOnly("totalScore", &SlotPayoutResultVO::TotalScore));
    }
    void DeserializeProperties() override;
};

}  // namespace Vexlo::Lotto::Game
