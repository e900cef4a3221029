#pragma once

#include <string_view>

#include "framework/system/DateTime.h"

namespace Tarsil::Data {
class SerializationHelper;
}

namespace Vexlo::Lotto::CheckMyNumbers {

// The server sends its dates as epoch milliseconds (UTC); a missing date reads as 0, the epoch.
class CheckMyNumbersDates {
public:
    CheckMyNumbersDates() = delete;

    // Moved to Eastern wall-clock time (5 hours back, 4 in daylight-saving time).
    static Tarsil::System::DateTime ReadEastern(const Tarsil::Data::SerializationHelper& s,
                                                std::string_view key);
    // Left in UTC.
    static Tarsil::System::DateTime ReadUTC(const Tarsil::Data::SerializationHelper& s, std::string_view key);
};

}  // namespace Vexlo::Lotto::CheckMyNumbers
