/*
 * Converts between epoch milliseconds, UTC and United States Eastern clock readings, and formats
 * the results. The formatting methods first bring a date to UTC; the Eastern ones then shift it by
 * the standard offset, plus an hour when the moment falls in daylight time. That decision rests on
 * a yearly period, taken from a lazily filled table or computed for other years. The device's own
 * zone matters when a date not marked UTC is converted and when the zone label is looked up.
 */
#include "assets/services/DateTimeUtil.h"

#include <cmath>
#include <ctime>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/core/EngineReset.h"
#include "engine/core/Runtime.h"

namespace Vexlo::Lotto {

using Tarsil::System::DateTime;
using Tarsil::System::DateTimeKind;
using Tarsil::System::DayOfWeek;

std::map<std::string, DaylightSavingsVO> DateTimeUtil::DaylightSavingsLookup;

const std::map<int32_t, std::string> DateTimeUtil::m_TimeZoneNameLookup = {
    {-3, "AT"}, {-4, "AT"}, {-5, "ET"}, {-6, "CT"}, {-7, "MT"}, {-8, "PT"}, {-9, "AT"}, {-10, "HT"},
};

namespace {

constexpr char EASTERN_LABEL[] = "ET";
constexpr char UTC_LABEL[] = "UTC";
// Eastern standard and daylight offsets turn the 02:00 wall-clock bounds into UTC instants.
constexpr double HOURS_TO_UTC_AT_START = 5.0;
constexpr double HOURS_TO_UTC_AT_END = 4.0;

// An emptied table is a valid state: the next PeriodOf call fills it again.
const Engine::OnEngineReset s_Reset{[] { DateTimeUtil::DaylightSavingsLookup.clear(); }};

// The n-th (1-based) Sunday of the month, at 02:00.
DateTime NthSundayAtTwo(int32_t year, int32_t month, int32_t n) {
    DateTime first(year, month, 1, 2, 0, 0);
    // Days from the 1st to the first Sunday, 0 when the month starts on one. March 2029 starts on
    // a Thursday (4): (7 - 4) % 7 = 3 gives March 4, and n = 2 adds 7 more days for March 11.
    int32_t toSunday = (7 - static_cast<int32_t>(first.DayOfWeek())) % 7;
    return first.AddDays(toSunday + 7 * (n - 1));
}

DateTime AsUtc(DateTime date) {
    return date.Kind() == DateTimeKind::Utc ? date : date.ToUniversalTime();
}

}  // namespace

DateTime DateTimeUtil::EpochToDateTime(double milliseconds) {
    return EpochToDateTime(milliseconds, DateTimeKind::Utc);
}

DateTime DateTimeUtil::EpochToDateTime(double milliseconds, DateTimeKind kind) {
    // Fractions of a millisecond are kept, to the tick.
    const double ticks =
        std::round(milliseconds * static_cast<double>(Tarsil::System::TimeSpan::TicksPerMillisecond));
    // Both limits are distances from the epoch, so negative milliseconds are accepted and give
    // dates before 1970.
    constexpr double lowest = -static_cast<double>(DateTime::UnixEpochTicks);
    constexpr double highest = static_cast<double>(DateTime::MaxTicks - DateTime::UnixEpochTicks);
    // The check has to precede the cast below, since converting a NaN or a double too large for
    // int64_t is undefined.
    if (!(ticks >= lowest && ticks <= highest)) {  // also refuses NaN
        throw std::out_of_range("[DateTimeUtil] - epoch milliseconds outside the range of dates");
    }
    return DateTime(DateTime::UnixEpochTicks + static_cast<int64_t>(ticks), kind);
}

double DateTimeUtil::MillisecondsSinceEpoch(DateTime date) {
    return MillisecondsSinceEpoch(date, DateTimeKind::Utc);
}

double DateTimeUtil::MillisecondsSinceEpoch(DateTime date, DateTimeKind kind) {
    const DateTime epoch = DateTime::SpecifyKind(DateTime::UnixEpoch, kind);
    // Plain tick subtraction without zone conversion: the kind labels the epoch but does not move
    // it.
    return static_cast<double>(date.Ticks() - epoch.Ticks()) /
           static_cast<double>(Tarsil::System::TimeSpan::TicksPerMillisecond);
}

void DateTimeUtil::PopulateDaylightSavingsLookup() {
    struct Row {
        int32_t year, marchDay, novemberDay;
    };
    static constexpr Row rows[] = {
        {2018, 11, 4}, {2019, 10, 3}, {2020, 8, 1}, {2021, 14, 7}, {2022, 13, 6}, {2023, 12, 5},
        {2024, 10, 3}, {2025, 9, 2},  {2026, 8, 1}, {2027, 14, 7}, {2028, 12, 5},
    };
    for (const auto& row : rows) {
        // The bounds are stored as Eastern wall-clock times; IsDaylightSavings turns them into
        // UTC. Assigning by key makes a repeated fill harmless.
        DaylightSavingsLookup[std::to_string(row.year)] = DaylightSavingsVO(
            DateTime(row.year, 3, row.marchDay, 2, 0, 0), DateTime(row.year, 11, row.novemberDay, 2, 0, 0));
    }
}

DaylightSavingsVO DateTimeUtil::PeriodOf(int32_t year) {
    if (DaylightSavingsLookup.empty()) {
        PopulateDaylightSavingsLookup();
    }
    if (auto it = DaylightSavingsLookup.find(std::to_string(year)); it != DaylightSavingsLookup.end()) {
        return it->second;
    }
    // The table covers a few years only; the rule it follows covers the rest.
    return DaylightSavingsVO(NthSundayAtTwo(year, 3, 2), NthSundayAtTwo(year, 11, 1));
}

bool DateTimeUtil::IsDaylightSavings(DateTime date) {
    // Compare instants, not wall-clock values: the bounds are Eastern wall-clock times.
    const DateTime utc = AsUtc(date);
    // Around New Year the UTC year can be one ahead of the Eastern year, but both moments lie in
    // winter, outside either year's period.
    const DaylightSavingsVO period = PeriodOf(utc.Year());
    const DateTime start = period.StartDate.AddHours(HOURS_TO_UTC_AT_START);
    const DateTime end = period.EndDate.AddHours(HOURS_TO_UTC_AT_END);
    // Half-open: in 2024 the period starts at 07:00 UTC on March 10, which counts as daylight
    // time, and ends at 06:00 UTC on November 3, which no longer does.
    return utc >= start && utc < end;
}

DateTime DateTimeUtil::OffsetFromUTC(DateTime date, int32_t offset) {
    const bool dst = IsDaylightSavings(date);
    // 16:00 UTC on July 1, 2024 with offset -5 becomes 12:00. The result is a shifted clock
    // reading, no longer the same instant, so it must not be passed through these conversions
    // again.
    return AsUtc(date).AddHours(dst ? offset + 1 : offset);
}

std::string DateTimeUtil::GetDateESTForServer(DateTime date) {
    return OffsetFromUTC(date, static_cast<int32_t>(TimeZoneOffset::Eastern)).ToString("MM/dd/yyyy HH:mm:ss");
}

std::string DateTimeUtil::FormatDateString(DateTime date, const std::string& format, bool showTimeZone) {
    std::string text = OffsetFromUTC(date, static_cast<int32_t>(TimeZoneOffset::Eastern)).ToString(format);
    return showTimeZone ? fmt::format("{0} {1}", text, EASTERN_LABEL) : text;
}

std::string DateTimeUtil::FormatDateStringUTC(DateTime date, const std::string& format, bool showTimeZone) {
    std::string text = AsUtc(date).ToString(format);
    return showTimeZone ? fmt::format("{0} {1}", text, UTC_LABEL) : text;
}

std::string DateTimeUtil::GetTimeZoneName(DateTime date) {
    const int64_t ms = AsUtc(date).ToUnixTimeMilliseconds();
    // Rounds down for moments before 1970 too: -1 ms gives second -1, where plain division would
    // give 0.
    std::time_t seconds = static_cast<std::time_t>(ms >= 0 ? ms / 1000 : -((-ms + 999) / 1000));
    std::tm local{};
    tzset();  // the process's zone may have changed since the last conversion
    if (!localtime_r(&seconds, &local)) {
        return "";
    }
    int32_t hours = static_cast<int32_t>(local.tm_gmtoff / 3600);
    // tm_gmtoff includes the daylight hour, while the table is keyed by standard offsets. New York
    // in July reads -4 and becomes -5, "ET".
    if (local.tm_isdst > 0) {
        hours -= 1;
    }
    auto it = m_TimeZoneNameLookup.find(hours);
    return it != m_TimeZoneNameLookup.end() ? it->second : "";
}

}  // namespace Vexlo::Lotto
