/*
 * Fills the incentive pack list from the answer, as Fields() directs.
 */
#include "server/data/ZombluModeGamePlayVO.h"

#include "framework/data/FieldTableSerialization.h"

namespace Vexlo::Lotto::Data {

void ZombluModeGamePlayVO::DeserializeProperties() {
    Tarsil::Data::ReadFields(*this, Fields());
}

}  // namespace Vexlo::Lotto::Data
