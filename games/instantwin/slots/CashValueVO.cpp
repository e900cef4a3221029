/*
 * Fills the cash award from JSON text, with the static field table telling DeserializeProperties
 * which key goes into which member.
 */
#include "games/instantwin/slots/CashValueVO.h"

#include "framework/data/FieldTableSerialization.h"

namespace Vexlo::Lotto::Game::SlotMachine {

CashValueVO::CashValueVO(std::string_view json) {
    Serialization()->DeserializeFromJSONString(json);
}

void CashValueVO::DeserializeProperties() {
    Tarsil::Data::ReadFields(*this, Fields());
}

}  // namespace Vexlo::Lotto::Game::SlotMachine
