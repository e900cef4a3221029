/*
 * Fills a past drawing through its field table and keeps its date in both UTC and Eastern time.
 */
#include "games/keno/records/KenoPreviousDidIWinsVO.h"

#include <fmt/format.h>

#include "assets/services/DateTimeUtil.h"
#include "framework/data/FieldTableSerialization.h"

namespace Vexlo::Lotto::Data {

std::string KenoPreviousDidIWinsVO::ToString() const {
    return fmt::format("[KenoPreviousDidIWinsVO] GameID:{}", GameID);
}

// ReadFields calls this for "drawDate". The UTC date must be set first, since the Eastern one is
// computed from it.
void KenoPreviousDidIWinsVO::StoreDrawDate(double milliseconds) {
    DrawDate = DateTimeUtil::EpochToDateTime(milliseconds);
    DrawDateEST =
        DateTimeUtil::OffsetFromUTC(DrawDate, static_cast<int32_t>(DateTimeUtil::TimeZoneOffset::Eastern));
}

void KenoPreviousDidIWinsVO::DeserializeProperties() {
    Tarsil::Data::ReadFields(*this, Fields());
}

}  // namespace Vexlo::Lotto::Data
