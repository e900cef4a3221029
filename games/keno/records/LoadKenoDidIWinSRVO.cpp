/*
 * Reads the base answer first and the payload only if that left the error code at 0.
 */
#include "games/keno/records/LoadKenoDidIWinSRVO.h"

#include "framework/data/FieldTableSerialization.h"

namespace Vexlo::Lotto::Data {

void LoadKenoDidIWinSRVO::DeserializeProperties() {
    BaseKenoServerDataVO::DeserializeProperties();
    if (ErrorCode == 0) Tarsil::Data::ReadFields(*this, Fields());
}

}  // namespace Vexlo::Lotto::Data
