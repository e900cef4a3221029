#pragma once

#include <cstdint>

#include "framework/data/TAbstractDataVO.h"
#include "path/load/PrizeType.h"

namespace Vexlo::Lotto::Data {

// The prize of yesterday's keno token leaderboard winner, from the configuration.
class DailyTokenWinnerPrizeVO : public Tarsil::Data::TAbstractDataVO {
public:
    int32_t Amount = 0;
    // Cash only for the exact text "cash"; tokens otherwise.
    PrizeType Type = PrizeType::Tokens;

    // "type" is read by hand into Type.
    static constexpr auto Fields() { return FieldTable(Field("amount", &DailyTokenWinnerPrizeVO::Amount)); }
    void DeserializeProperties() override;
};

}  // namespace Vexlo::Lotto::Data
