/*
 * Reads the common answer fields, then both score numbers, with no check of the error code.
 */
#include "path/data/SlotMachineMoreCoinsSRVO.h"

#include "framework/data/FieldTableSerialization.h"

namespace Vexlo::Lotto::Net {

void SlotMachineMoreCoinsSRVO::DeserializeProperties() {
    BaseKenoServerDataVO::DeserializeProperties();
    Tarsil::Data::ReadFields(*this, Fields());
}

}  // namespace Vexlo::Lotto::Net
