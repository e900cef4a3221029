#pragma once

#include <cstdint>

#include "framework/data/TAbstractDataVO.h"

namespace Vexlo::Lotto::Game {

// Where one reel stops: the index into its result strip of the symbol on the lowest visible row.
class SlotReelResultVO : public Tarsil::Data::TAbstractDataVO {
public:
    int32_t ReelPosition = 0;
    int32_t SymbolPosition = 0;

    static constexpr auto Fields() {
        return FieldTable(ReadOnly("reelPosition", &SlotReelResultVO::ReelPosition),
                          ReadOnly("symbolPosition", &SlotReelResultVO::SymbolPosition));
    }
    void DeserializeProperties() override;
};

}  // namespace Vexlo::Lotto::Game
