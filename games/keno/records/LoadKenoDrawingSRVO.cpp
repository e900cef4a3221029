/*
 * Reads the base answer first, because its error code decides whether the drawing's payload is
 * read.
 */
#include "games/keno/records/LoadKenoDrawingSRVO.h"

#include "framework/data/FieldTableSerialization.h"

namespace Vexlo::Lotto::Data {

void LoadKenoDrawingSRVO::DeserializeProperties() {
    BaseKenoServerDataVO::DeserializeProperties();
    if (ErrorCode == 0) Tarsil::Data::ReadFields(*this, Fields());
}

}  // namespace Vexlo::Lotto::Data
