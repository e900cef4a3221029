/*
 * Reads the common game record first, then the prizes and the claim code from its own table.
 */
#include "path/data/InstantWinGameDataVO.h"

#include "framework/data/FieldTableSerialization.h"

namespace Vexlo::Lotto::AppLobby {

void InstantWinGameDataVO::DeserializeProperties() {
    GameDataVO::DeserializeProperties();
    Tarsil::Data::ReadFields(*this, Fields());
}

}  // namespace Vexlo::Lotto::AppLobby
