/*
 * Reads a layout answer in two steps, the base envelope first and then the list of slots.
 */
#include "lobby/records/AppLobbyLayoutSRVO.h"

#include "framework/data/FieldTableSerialization.h"

namespace Vexlo::Lotto::Data {

void AppLobbyLayoutSRVO::DeserializeProperties() {
    BaseServer20DataVO::DeserializeProperties();
    Tarsil::Data::ReadFields(*this, Fields());
}

}  // namespace Vexlo::Lotto::Data
