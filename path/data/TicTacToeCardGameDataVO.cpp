/*
 * Reads the shared instant-win data first, then the board's own pay table and card.
 */
#include "path/data/TicTacToeCardGameDataVO.h"

#include "framework/data/FieldTableSerialization.h"

namespace Vexlo::Lotto::AppLobby {

void TicTacToeCardGameDataVO::DeserializeProperties() {
    InstantWinGameDataVO::DeserializeProperties();
    Tarsil::Data::ReadFields(*this, Fields());
}

}  // namespace Vexlo::Lotto::AppLobby
