/*
 * Fills the prize value and the nested prize type through the field table.
 */
#include "games/lotto/records/LottoPathIWEPrizeVO.h"

#include "framework/data/FieldTableSerialization.h"

namespace Vexlo::Lotto::Data {

void LottoPathIWEPrizeVO::DeserializeProperties() {
    Tarsil::Data::ReadFields(*this, Fields());
}

}  // namespace Vexlo::Lotto::Data
