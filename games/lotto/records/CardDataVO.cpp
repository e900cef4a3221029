/*
 * Fills a card from its serialized data through the header's field table; the two dates arrive as
 * epoch milliseconds and pass through the Store methods, which keep them as ticks.
 */
#include "games/lotto/records/CardDataVO.h"

#include "assets/services/DateTimeUtil.h"
#include "framework/data/FieldTableSerialization.h"

namespace Vexlo::Lotto::Data {

void CardDataVO::StoreDrawingDate(double milliseconds) {
    DrawingDate = DateTimeUtil::EpochToDateTime(milliseconds).Ticks();
}

void CardDataVO::StoreCardDate(double milliseconds) {
    CardDate = DateTimeUtil::EpochToDateTime(milliseconds).Ticks();
}

void CardDataVO::DeserializeProperties() {
    Tarsil::Data::ReadFields(*this, Fields());
}

}  // namespace Vexlo::Lotto::Data
