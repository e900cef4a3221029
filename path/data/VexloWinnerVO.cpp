/*
 * Fills the winner's prize from JSON through the one-entry field table.
 */
#include "path/data/VexloWinnerVO.h"

#include "framework/data/FieldTableSerialization.h"

namespace Vexlo::Lotto::Data {

void VexloWinnerVO::DeserializeProperties() {
    Tarsil::Data::ReadFields(*this, Fields());
}

}  // namespace Vexlo::Lotto::Data
