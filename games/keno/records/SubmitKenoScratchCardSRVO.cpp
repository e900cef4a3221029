/*
 * Reads the scratch card's contest result only when the base read left the error code at 0.
 */
#include "games/keno/records/SubmitKenoScratchCardSRVO.h"

#include "framework/data/FieldTableSerialization.h"

namespace Vexlo::Lotto::Data {

void SubmitKenoScratchCardSRVO::DeserializeProperties() {
    BaseKenoServerDataVO::DeserializeProperties();
    if (ErrorCode == 0) Tarsil::Data::ReadFields(*this, Fields());
}

}  // namespace Vexlo::Lotto::Data
