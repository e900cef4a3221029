/*
 * Fills a past drawing through its field table, which passes the epoch milliseconds of "drawDate"
 * to a setter for conversion.
 */
#include "games/keno/records/KenoPreviousDrawingVO.h"

#include "assets/services/DateTimeUtil.h"
#include "framework/data/FieldTableSerialization.h"

namespace Vexlo::Lotto::Data {

void KenoPreviousDrawingVO::StoreDrawDate(double milliseconds) {
    DrawDate = DateTimeUtil::EpochToDateTime(milliseconds);
}

void KenoPreviousDrawingVO::DeserializeProperties() {
    Tarsil::Data::ReadFields(*this, Fields());
}

}  // namespace Vexlo::Lotto::Data
