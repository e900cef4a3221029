/*
 * Fills a card result from serialized data, using the header's field table alone.
 */
#include "games/keno/records/KenoDidIWinCardResultVO.h"

#include "framework/data/FieldTableSerialization.h"

namespace Vexlo::Lotto::Data {

void KenoDidIWinCardResultVO::DeserializeProperties() {
    Tarsil::Data::ReadFields(*this, Fields());
}

}  // namespace Vexlo::Lotto::Data
