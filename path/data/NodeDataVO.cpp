/*
 * Reads the node values common to every record kind, and includes the full types that the header
 * only declares.
 */
#include "path/data/NodeDataVO.h"

#include "framework/data/FieldTableSerialization.h"
#include "games/lotto/records/LottoPathIWEPrizeVO.h"
#include "path/data/InstantWinGamePrizeVO.h"
#include "path/data/LoaderConfigVO.h"
#include "path/data/PathGamePaytableElemenVO.h"
#include "path/data/TicTacToeCardVO.h"
#include "path/data/UserUpgradeDataVO.h"
#include "path/data/VexloPrizeVO.h"
#include "path/data/VoravAveviCardPathElementVO.h"
#include "path/load/RewardedAdVO.h"

namespace Vexlo::Lotto::AppLobby {

// Goes to the two-argument overload that the header brings in from ThemeConfigVO.
Engine::Color NodeDataVO::GetColor(std::string_view key) {
    return GetColor(key, Engine::Color::clear());
}

// Fills the theme part, then just the prizes and the two URLs; the other node values are left to
// the setters.
void NodeDataVO::DeserializeProperties() {
    ThemeConfigVO::DeserializeProperties();
    Tarsil::Data::ReadFields(*this, Fields());
}

}  // namespace Vexlo::Lotto::AppLobby
