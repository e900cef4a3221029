/*
 * Fills an entry's two number lists and its match count through the header's field table.
 */
#include "games/lotto/records/CardEntryDataVO.h"

#include "framework/data/FieldTableSerialization.h"

namespace Vexlo::Lotto::Data {

void CardEntryDataVO::DeserializeProperties() {
    Tarsil::Data::ReadFields(*this, Fields());
}

}  // namespace Vexlo::Lotto::Data
