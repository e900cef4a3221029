/*
 * Reads the node values, then the message's own; it builds on NodeDataVO directly, so none of
 * GameDataVO's reading or defaults apply.
 */
#include "path/data/MessageDataVO.h"

#include "framework/data/FieldTableSerialization.h"

namespace Vexlo::Lotto::AppLobby {

void MessageDataVO::DeserializeProperties() {
    NodeDataVO::DeserializeProperties();
    Tarsil::Data::ReadFields(*this, Fields());
}

}  // namespace Vexlo::Lotto::AppLobby
