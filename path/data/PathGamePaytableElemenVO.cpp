/*
 * Fills a pay-table row by applying its key table to the JSON object.
 */
#include "path/data/PathGamePaytableElemenVO.h"

#include "framework/data/FieldTableSerialization.h"

namespace Vexlo::Lotto::Data {

void PathGamePaytableElemenVO::DeserializeProperties() {
    Tarsil::Data::ReadFields(*this, Fields());
}

}  // namespace Vexlo::Lotto::Data
