/*
 * Reads a pay-table answer and takes the machine list only on success.
 */
#include "path/data/SlotPaytableSRVO.h"

#include "framework/data/FieldTableSerialization.h"

namespace Vexlo::Lotto::Data {

void SlotPaytableSRVO::DeserializeProperties() {
    BaseKenoServerDataVO::DeserializeProperties();
    // The base read sets ErrorCode, so it must come first; clearing drops tables kept from an
    // earlier read.
    if (ErrorCode == 0)
        Tarsil::Data::ReadFields(*this, Fields());
    else
        SlotPaytableDataVO.clear();
}

}  // namespace Vexlo::Lotto::Data
