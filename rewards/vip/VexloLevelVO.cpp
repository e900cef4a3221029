/*
 * Loads one rewards level through the field table in its header.
 */
#include "rewards/vip/VexloLevelVO.h"

#include "framework/data/FieldTableSerialization.h"

namespace Vexlo::Lotto::Data {

void VexloLevelVO::DeserializeProperties() {
    Tarsil::Data::ReadFields(*this, Fields());
}

}  // namespace Vexlo::Lotto::Data
