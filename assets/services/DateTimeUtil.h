#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "framework/system/DateTime.h"
#include "shell/app/DaylightSavingsVO.h"

namespace Vexlo::Lotto {

// Server dates (milliseconds since the Unix epoch, UTC) and the game's clock, United States
// Eastern time, shown with the label "ET".
class DateTimeUtil {
public:
    DateTimeUtil() = delete;

    static constexpr char DATE_FORMAT_SHORT[] = "h:mm tt";

    // Standard offsets from UTC, in hours.
    enum class TimeZoneOffset : int32_t {
        Atlantic = -4,
        Eastern = -5,
        Central = -6,
        Mountain = -7,
        Pacific = -8,
        Alaskan = -9,
        Hawaiian = -10,
    };

    // Year ("2018") -> that year's period, filled on first use with the years 2018 to 2028.
    static std::map<std::string, DaylightSavingsVO> DaylightSavingsLookup;

    static Tarsil::System::DateTime EpochToDateTime(double milliseconds);
    static Tarsil::System::DateTime EpochToDateTime(double milliseconds, Tarsil::System::DateTimeKind kind);
    // Milliseconds from 1970-01-01 00:00:00 to the date's clock value.
    static double MillisecondsSinceEpoch(Tarsil::System::DateTime date);
    static double MillisecondsSinceEpoch(Tarsil::System::DateTime date, Tarsil::System::DateTimeKind kind);

    // Whether the moment lies in Eastern daylight time. A local or zone-less date is read as device
    // local time. The period runs from 02:00 EST (07:00 UTC) on the second Sunday of March to 02:00
    // EDT (06:00 UTC) on the first Sunday of November, for every year.
    static bool IsDaylightSavings(Tarsil::System::DateTime date);
    // The date as UTC plus the offset in hours, plus one more hour in daylight-saving time.
    static Tarsil::System::DateTime OffsetFromUTC(Tarsil::System::DateTime date, int32_t offset);
    // Eastern time as the server expects it: "MM/dd/yyyy HH:mm:ss".
    static std::string GetDateESTForServer(Tarsil::System::DateTime date);
    // Eastern time in the given pattern; with showTimeZone, followed by " ET".
    static std::string FormatDateString(Tarsil::System::DateTime date, const std::string& format,
                                        bool showTimeZone);
    // UTC in the given pattern; with showTimeZone, followed by " UTC".
    static std::string FormatDateStringUTC(Tarsil::System::DateTime date, const std::string& format,
                                           bool showTimeZone);
    // The label of the device's time zone at that moment, by its standard offset: "ET", "PT", ...;
    // empty for a zone without a label.
    static std::string GetTimeZoneName(Tarsil::System::DateTime date);

    static void PopulateDaylightSavingsLookup();

private:
    static const std::map<int32_t, std::string> m_TimeZoneNameLookup;

    // The year's period from the table, or from the United States rule for a year outside it.
    static DaylightSavingsVO PeriodOf(int32_t year);
};

}  // namespace Vexlo::Lotto
