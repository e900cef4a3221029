/*
 * Reads one follow-up action, its name and tile id, through the field table alone.
 */
#include "lobby/records/LobbyCompleteActionVO.h"

#include "framework/data/FieldTableSerialization.h"

namespace Vexlo::Lotto::Data {

void LobbyCompleteActionVO::DeserializeProperties() {
    Tarsil::Data::ReadFields(*this, Fields());
}

}  // namespace Vexlo::Lotto::Data
