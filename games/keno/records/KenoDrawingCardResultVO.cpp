/*
 * Fills a drawing's card result from serialized data through its field table.
 */
#include "games/keno/records/KenoDrawingCardResultVO.h"

#include "framework/data/FieldTableSerialization.h"

namespace Vexlo::Lotto::Data {

void KenoDrawingCardResultVO::DeserializeProperties() {
    Tarsil::Data::ReadFields(*this, Fields());
}

}  // namespace Vexlo::Lotto::Data
