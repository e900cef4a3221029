#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "framework/data/TAbstractDataVO.h"
#include "games/instantwin/scratch/DynamicScratchCardSquareVO.h"

namespace Vexlo::Lotto::Data {

// The server's match-number scratch board: the match numbers and the your-number cells.
class DynamicScratchCardBoardVO : public Tarsil::Data::TAbstractDataVO {
public:
    DynamicScratchCardBoardVO() = default;
    // Filled from the JSON text.
    explicit DynamicScratchCardBoardVO(std::string_view json);

    std::vector<int32_t> WinningNumbers;
    // In deal order.
    std::vector<std::shared_ptr<DynamicScratchCardSquareVO>> Squares;

    static constexpr auto Fields() {
        return FieldTable(ReadOnly("winningNumbers", &DynamicScratchCardBoardVO::WinningNumbers),
                          ReadOnly("squares", &DynamicScratchCardBoardVO::Squares));
    }
    void DeserializeProperties() override;
};

}  // namespace Vexlo::Lotto::Data
