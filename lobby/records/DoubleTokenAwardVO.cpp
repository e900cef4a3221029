/*
 * Reads the doubled-token award through its field table and applies no defaults afterwards.
 */
#include "lobby/records/DoubleTokenAwardVO.h"

#include "framework/data/FieldTableSerialization.h"

namespace Vexlo::Lotto::Data {

void DoubleTokenAwardVO::DeserializeProperties() {
    Tarsil::Data::ReadFields(*this, Fields());
}

}  // namespace Vexlo::Lotto::Data
