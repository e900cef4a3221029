/*
 * Reads the past drawings only when the base read left the error code at 0, without sorting them.
 */
#include "games/keno/records/LoadPreviousKenoDrawingsSRVO.h"

#include "framework/data/FieldTableSerialization.h"

namespace Vexlo::Lotto::Data {

void LoadPreviousKenoDrawingsSRVO::DeserializeProperties() {
    BaseKenoServerDataVO::DeserializeProperties();
    if (ErrorCode == 0) Tarsil::Data::ReadFields(*this, Fields());
}

}  // namespace Vexlo::Lotto::Data
