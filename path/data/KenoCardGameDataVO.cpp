/*
 * Reads the common game record first, then the colour texts, image path and pick counts from its
 * own table.
 */
#include "path/data/KenoCardGameDataVO.h"

#include "framework/data/FieldTableSerialization.h"

namespace Vexlo::Lotto::AppLobby {

void KenoCardGameDataVO::DeserializeProperties() {
    GameDataVO::DeserializeProperties();
    Tarsil::Data::ReadFields(*this, Fields());
}

}  // namespace Vexlo::Lotto::AppLobby
