/*
 * Fills a group's name and its cards from JSON through the field table.
 */
#include "games/lotto/records/LottoCardDataVO.h"

#include "framework/data/FieldTableSerialization.h"

namespace Vexlo::Lotto::Data {

void LottoCardDataVO::DeserializeProperties() {
    Tarsil::Data::ReadFields(*this, Fields());
}

}  // namespace Vexlo::Lotto::Data
