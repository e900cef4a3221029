/*
 * Fills this path element through its own field table, without calling a base read.
 */
#include "path/data/VoravAveviCardPathElementVO.h"

#include "framework/data/FieldTableSerialization.h"

namespace Vexlo::Lotto::Data {

void VoravAveviCardPathElementVO::DeserializeProperties() {
    Tarsil::Data::ReadFields(*this, Fields());
}

}  // namespace Vexlo::Lotto::Data
