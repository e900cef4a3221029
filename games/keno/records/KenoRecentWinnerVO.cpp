/*
 * Fills a winner record through its field table, which passes the epoch milliseconds of "timeWon"
 * to a setter for conversion.
 */
#include "games/keno/records/KenoRecentWinnerVO.h"

#include "assets/services/DateTimeUtil.h"
#include "framework/data/FieldTableSerialization.h"

namespace Vexlo::Lotto::Data {

void KenoRecentWinnerVO::StoreTimeWon(double milliseconds) {
    TimeWon = DateTimeUtil::EpochToDateTime(milliseconds);
}

void KenoRecentWinnerVO::DeserializeProperties() {
    Tarsil::Data::ReadFields(*this, Fields());
}

}  // namespace Vexlo::Lotto::Data
