/*
 * Reads one segment's code, which UserDataSRVO later copies into the player record.
 */
#include "server/data/sCurrentSegmentVO.h"

#include "framework/data/FieldTableSerialization.h"

namespace Vexlo::Lotto::Data {

void sCurrentSegmentVO::DeserializeProperties() {
    Tarsil::Data::ReadFields(*this, Fields());
}

}  // namespace Vexlo::Lotto::Data
