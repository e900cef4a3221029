/*
 * Fills a slot machine's description from JSON text, with the header's field table deciding which
 * keys are read.
 */
#include "games/instantwin/slots/SlotMachineVO.h"

#include "framework/data/FieldTableSerialization.h"

namespace Vexlo::Lotto::Game {

SlotMachineVO::SlotMachineVO(std::string_view json) {
    Serialization()->DeserializeFromJSONString(json);
}

void SlotMachineVO::DeserializeProperties() {
    Tarsil::Data::ReadFields(*this, Fields());
}

}  // namespace Vexlo::Lotto::Game
