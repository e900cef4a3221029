/*
 * Ties a board's four JSON keys to its members in one constant table, which DeserializeProperties
 * hands to the field reader.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/data/TAbstractDataVO.h"

namespace Vexlo::Lotto::Data {

// A tic-tac-toe board: Width by Height squares, each a text.
class TicTacToeCardVO : public Tarsil::Data::TAbstractDataVO {
public:
    std::optional<std::string> Paytable;
    int32_t Width = 0;
    int32_t Height = 0;
    // Taken as sent: code that indexes by Width and Height relies on there being their product, 9
    // for 3 by 3.
    std::vector<std::string> Squares;

    static constexpr auto Fields() {
        return FieldTable(
            ReadOnly("payTable", &TicTacToeCardVO::Paytable), ReadOnly("width", &TicTacToeCardVO::Width),
            ReadOnly("height", &TicTacToeCardVO::Height), ReadOnly("squares", &TicTacToeCardVO::Squares));
    }
    void DeserializeProperties() override;
};

}  // namespace Vexlo::Lotto::Data
