/*
 * Reads server dates in one chain: ReadUTC converts the milliseconds, and ReadEastern shifts that
 * result, so both agree on the instant.
 */
#include "results/checkmynumbers/CheckMyNumbersDates.h"

#include <cstdint>

#include "assets/services/DateTimeUtil.h"
#include "framework/data/SerializationUtil.h"

namespace Vexlo::Lotto::CheckMyNumbers {

Tarsil::System::DateTime CheckMyNumbersDates::ReadUTC(const Tarsil::Data::SerializationHelper& s,
                                                      std::string_view key) {
    // Needs 64 bits: a date in 2016 is about 1.48 trillion milliseconds, far beyond int32_t. The
    // double below still holds such values exactly.
    const auto milliseconds = s.DeserializeElement<int64_t>(key);
    return DateTimeUtil::EpochToDateTime(static_cast<double>(milliseconds));
}

Tarsil::System::DateTime CheckMyNumbersDates::ReadEastern(const Tarsil::Data::SerializationHelper& s,
                                                          std::string_view key) {
    return DateTimeUtil::OffsetFromUTC(ReadUTC(s, key),
                                       static_cast<int32_t>(DateTimeUtil::TimeZoneOffset::Eastern));
}

}  // namespace Vexlo::Lotto::CheckMyNumbers
