#pragma once

#include <memory>
#include <vector>

#include "path/data/InstantWinGameDataVO.h"
#include "path/data/PathGamePaytableElemenVO.h"
#include "path/data/TicTacToeCardVO.h"

namespace Vexlo::Lotto::AppLobby {

// The game data of a tic-tac-toe board: its pay table and board, both its own values.
class TicTacToeCardGameDataVO : public InstantWinGameDataVO {
public:
    std::vector<std::shared_ptr<Data::PathGamePaytableElemenVO>> PaytableData;
    std::shared_ptr<Data::TicTacToeCardVO> BoardData;

    void DeserializeProperties() override;

private:
    static constexpr auto Fields() {
        return FieldTable(ReadOnly("payTable", &TicTacToeCardGameDataVO::PaytableData),
                          ReadOnly("card", &TicTacToeCardGameDataVO::BoardData));
    }
};

}  // namespace Vexlo::Lotto::AppLobby
