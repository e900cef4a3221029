/*
 * Reads the common part of the server answer first, then the machine from its own one-key table.
 */
#include "path/data/GetSlotMachineSRVO.h"

#include "framework/data/FieldTableSerialization.h"

namespace Vexlo::Lotto::Data {

void GetSlotMachineSRVO::DeserializeProperties() {
    BaseServer20DataVO::DeserializeProperties();
    Tarsil::Data::ReadFields(*this, Fields());
}

}  // namespace Vexlo::Lotto::Data
