/*
 * Fills the prize type from JSON; Description comes from the "certificate" key.
 */
#include "path/data/VexloPrizeTypeVO.h"

#include "framework/data/FieldTableSerialization.h"

namespace Vexlo::Lotto::Data {

void VexloPrizeTypeVO::DeserializeProperties() {
    Tarsil::Data::ReadFields(*this, Fields());
}

}  // namespace Vexlo::Lotto::Data
