/*
 * Reads a played card's entry lists only when the error code is 0; without their keys both lists
 * are then present but empty.
 */
#include "games/keno/records/SubmitKenoCardSRVO.h"

#include "framework/data/FieldTableSerialization.h"
#include "server/net/ServerConstants.h"

namespace Vexlo::Lotto::Data {

bool SubmitKenoCardSRVO::HadDuplicatesError() const {
    return ErrorCode == ServerConstants::KENO_DUPLICATE_NUMBERS_PLAYED;
}

void SubmitKenoCardSRVO::DeserializeProperties() {
    BaseKenoServerDataVO::DeserializeProperties();
    if (ErrorCode == 0) Tarsil::Data::ReadFields(*this, Fields());
}

}  // namespace Vexlo::Lotto::Data
