/*
 * Holds one crossword card as plain values, filled from a record through the field table; a card
 * made without a record has no size and no squares.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/data/TAbstractDataVO.h"
#include "path/data/DorovedarOredSquaresPathElementVO.h"

namespace Vexlo::Lotto::Data {

// A crossword card: Width by Height squares.
class DorovedarOredPathElementVO : public Tarsil::Data::TAbstractDataVO {
public:
    // A text here, although the board's game data reads a list under the same key.
    std::optional<std::string> Paytable;
    int32_t Width = 0;
    int32_t Height = 0;
    // Read separately from the size: a 3 by 2 card goes with 6 squares.
    std::vector<std::shared_ptr<DorovedarOredSquaresPathElementVO>> Squares;

    static constexpr auto Fields() {
        return FieldTable(ReadOnly("payTable", &DorovedarOredPathElementVO::Paytable),
                          ReadOnly("width", &DorovedarOredPathElementVO::Width),
                          ReadOnly("height", &DorovedarOredPathElementVO::Height),
                          ReadOnly("squares", &DorovedarOredPathElementVO::Squares));
    }
    void DeserializeProperties() override;
};

}  // namespace Vexlo::Lotto::Data
