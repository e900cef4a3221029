/*
 * Fills a prize, with its nested type and claim records, from its key table.
 */
#include "path/data/PathGamePrizeElementVO.h"

#include "framework/data/FieldTableSerialization.h"

namespace Vexlo::Lotto::Data {

void PathGamePrizeElementVO::DeserializeProperties() {
    Tarsil::Data::ReadFields(*this, Fields());
}

}  // namespace Vexlo::Lotto::Data
