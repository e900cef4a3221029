/*
 * Fills one machine's pay table from JSON through the header's field table.
 */
#include "path/data/SlotPaytableDataVO.h"

#include "framework/data/FieldTableSerialization.h"

namespace Vexlo::Lotto::Data {

void SlotPaytableDataVO::DeserializeProperties() {
    Tarsil::Data::ReadFields(*this, Fields());
}

}  // namespace Vexlo::Lotto::Data
