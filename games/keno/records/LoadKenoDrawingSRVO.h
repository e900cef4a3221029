#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "games/keno/records/KenoDrawingCardResultVO.h"
#include "server/net/BaseKenoServerDataVO.h"

namespace Vexlo::Lotto::Data {

// The answer of a keno drawing load: the numbers drawn and the player's cards in the drawing. After an error
// code its lists are none.
class LoadKenoDrawingSRVO : public BaseKenoServerDataVO {
public:
    using CardList = std::vector<std::shared_ptr<KenoDrawingCardResultVO>>;

    std::optional<std::vector<int32_t>> WinningNumbers;
    std::optional<CardList> CardResults;
    bool IsCashDrawing = false;

    void DeserializeProperties() override;

private:
    void StoreWinningNumbers(std::vector<int32_t> numbers) { WinningNumbers = std::move(numbers); }
    void StoreCardResults(CardList cards) { CardResults = std::move(cards); }

    static constexpr auto Fields() {
        return FieldTable(ReadOnly("winningNumbers", &LoadKenoDrawingSRVO::StoreWinningNumbers),
                          ReadOnly("cardResults", &LoadKenoDrawingSRVO::StoreCardResults),
                          ReadOnly("cashDrawing", &LoadKenoDrawingSRVO::IsCashDrawing));
    }
};

}  // namespace Vexlo::Lotto::Data
