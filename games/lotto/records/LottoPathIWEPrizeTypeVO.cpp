/*
 * Fills the prize type's id, name and description from JSON through the field table.
 */
#include "games/lotto/records/LottoPathIWEPrizeTypeVO.h"

#include "framework/data/FieldTableSerialization.h"

namespace Vexlo::Lotto::Data {

void LottoPathIWEPrizeTypeVO::DeserializeProperties() {
    Tarsil::Data::ReadFields(*this, Fields());
}

}  // namespace Vexlo::Lotto::Data
