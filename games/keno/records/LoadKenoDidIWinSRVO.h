#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "games/keno/records/KenoDidIWinCardResultVO.h"
#include "server/net/BaseKenoServerDataVO.h"

namespace Vexlo::Lotto::Data {

// The answer of the keno did-I-win load: the drawing's numbers and the player's cards in it. After an error
// code its lists are none.
class LoadKenoDidIWinSRVO : public BaseKenoServerDataVO {
public:
    using CardList = std::vector<std::shared_ptr<KenoDidIWinCardResultVO>>;

    std::optional<std::vector<int32_t>> WinningNumbers;
    std::optional<CardList> CardResults;
    bool IsCashDrawing = false;

    void DeserializeProperties() override;

private:
    void StoreWinningNumbers(std::vector<int32_t> numbers) { WinningNumbers = std::move(numbers); }
    void StoreCardResults(CardList cards) { CardResults = std::move(cards); }

    static constexpr auto Fields() {
        return FieldTable(ReadOnly("winningNumbers", &LoadKenoDidIWinSRVO::StoreWinningNumbers),
                          ReadOnly("cardResults", &LoadKenoDidIWinSRVO::StoreCardResults),
                          ReadOnly("cashDrawing", &LoadKenoDidIWinSRVO::IsCashDrawing));
    }
};

}  // namespace Vexlo::Lotto::Data
