/*
 * Fills a matching-symbols pay row by applying its key table.
 */
#include "path/data/PayTable.h"

#include "framework/data/FieldTableSerialization.h"

namespace Vexlo::Lotto::Data {

void PayTable::DeserializeProperties() {
    Tarsil::Data::ReadFields(*this, Fields());
}

}  // namespace Vexlo::Lotto::Data
