#pragma once

#include <cstdint>
#include <vector>

#include "framework/data/TAbstractDataVO.h"

namespace Vexlo::Lotto::Game {

// One reel's strip of symbol ids; the entries enter the reel from the top in list order.
class SlotReelDefinitionVO : public Tarsil::Data::TAbstractDataVO {
public:
    std::vector<int32_t> Symbols;

    static constexpr auto Fields() { return FieldTable(ReadOnly("symbols", &SlotReelDefinitionVO::Symbols)); }
    void DeserializeProperties() override;
};

}  // namespace Vexlo::Lotto::Game
