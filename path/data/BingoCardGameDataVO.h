#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "path/data/InstantWinGameDataVO.h"
#include "path/data/PathGamePaytableElemenVO.h"
#include "path/data/VoravAveviCardPathElementVO.h"

namespace Vexlo::Lotto::AppLobby {

// The game data of a bingo board: the pay table, the numbers called and the player's two cards,
// all its own values.
class BingoCardGameDataVO : public InstantWinGameDataVO {
public:
    std::vector<std::shared_ptr<Data::PathGamePaytableElemenVO>> PaytableData;
    std::vector<int32_t> CallerNumbers;
    std::shared_ptr<Data::VoravAveviCardPathElementVO> CardOne;
    std::shared_ptr<Data::VoravAveviCardPathElementVO> CardTwo;

    void DeserializeProperties() override;

private:
    static constexpr auto Fields() {
        return FieldTable(ReadOnly("payTable", &BingoCardGameDataVO::PaytableData),
                          ReadOnly("pickedNumbers", &BingoCardGameDataVO::CallerNumbers),
                          ReadOnly("cardOne", &BingoCardGameDataVO::CardOne),
                          ReadOnly("cardTwo", &BingoCardGameDataVO::CardTwo));
    }
};

}  // namespace Vexlo::Lotto::AppLobby
