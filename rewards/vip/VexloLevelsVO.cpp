/*
 * Loads the list of rewards levels through the field table in its header.
 */
#include "rewards/vip/VexloLevelsVO.h"

#include "framework/data/FieldTableSerialization.h"

namespace Vexlo::Lotto::Data {

void VexloLevelsVO::DeserializeProperties() {
    Tarsil::Data::ReadFields(*this, Fields());
}

}  // namespace Vexlo::Lotto::Data
