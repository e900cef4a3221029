#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Color.h"
#include "framework/data/TAbstractDataVO.h"

namespace Vexlo::Lotto::Game {

// One pay line: a row per reel, left to right (row 0 is the lowest visible row), and its colour.
class SlotPayLineDefinitionVO : public Tarsil::Data::TAbstractDataVO {
public:
    int32_t ID = 0;
    // From "hexValue", "0x" and RRGGBB; opaque. Clear when the key is missing or empty.
    Engine::Color LineColor = Engine::Color::clear();
    std::vector<int32_t> PayLine;

    static constexpr auto Fields() {
        return FieldTable(ReadOnly("id", &SlotPayLineDefinitionVO::ID),
                          ReadOnly("payLine", &SlotPayLineDefinitionVO::PayLine));
    }
    void DeserializeProperties() override;
};

}  // namespace Vexlo::Lotto::Game
