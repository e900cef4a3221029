/*
 * Reads the base game data first, then the board's own pay table, called numbers and cards.
 */
#include "path/data/BingoCardGameDataVO.h"

#include "framework/data/FieldTableSerialization.h"

namespace Vexlo::Lotto::AppLobby {

void BingoCardGameDataVO::DeserializeProperties() {
    InstantWinGameDataVO::DeserializeProperties();
    Tarsil::Data::ReadFields(*this, Fields());
}

}  // namespace Vexlo::Lotto::AppLobby
