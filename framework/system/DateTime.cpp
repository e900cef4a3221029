/*
 * Does calendar arithmetic, clock reading and time zone conversion on a count of 100-nanosecond
 * ticks since 1 January of year 1, paired with a kind. DateToTicks checks a calendar date and
 * turns it into ticks, and GetDate reverses this for the year, month and day getters. Additions
 * end in a range check that throws, while zone conversions get their offset from the C library and
 * clamp at the ends of the range. UtcNow reads the system clock unless the override kept in two
 * file-level variables is set. Text formatting and parsing are handed to Culture.
 */
#include "framework/system/DateTime.h"

#include <chrono>
#include <cmath>
#include <ctime>

#include "engine/core/EngineReset.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "framework/system/Culture.h"

namespace Tarsil::System {

namespace {
// Entry m - 1 holds the days before month m, and entry m minus entry m - 1 is that month's length;
// the thirteenth entry closes December.
constexpr int32_t DaysToMonth365[13] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334, 365};
constexpr int32_t DaysToMonth366[13] = {0, 31, 60, 91, 121, 152, 182, 213, 244, 274, 305, 335, 366};
// 400 * 365 days plus 97 leap days. The next two are 100 * 365 + 24 and 4 * 365 + 1.
constexpr int64_t DaysPer400Years = 146097;
constexpr int64_t DaysPer100Years = 36524;
constexpr int64_t DaysPer4Years = 1461;

// Empty means that UtcNow reads the system clock.
std::optional<DateTime> g_UtcNowOverride;
// With FollowEngineClockFrom: the engine's real time when the override was set.
std::optional<double> g_OverrideSetAtRealtime;
const Engine::OnEngineReset s_Reset{[] {
    g_UtcNowOverride.reset();
    g_OverrideSetAtRealtime.reset();
}};

int64_t DateToTicks(int32_t year, int32_t month, int32_t day) {
    if (year < 1 || year > 9999 || month < 1 || month > 12)
        throw std::out_of_range("Year, Month, and Day parameters describe an un-representable DateTime.");
    const int32_t* days = DateTime::IsLeapYear(year) ? DaysToMonth366 : DaysToMonth365;
    if (day < 1 || day > days[month] - days[month - 1])
        throw std::out_of_range("Year, Month, and Day parameters describe an un-representable DateTime.");
    const int64_t y = year - 1;
    // Days in the y full years before this one, with their leap days, plus the days earlier in
    // this year. 1 March 2000: 1999 * 365 + 499 - 19 + 4 + 60 + 1 - 1 = 730179. 1 January of year
    // 1 gives 0.
    const int64_t n = y * 365 + y / 4 - y / 100 + y / 400 + days[month - 1] + day - 1;
    return n * TimeSpan::TicksPerDay;
}

int64_t TimeToTicks(int32_t hour, int32_t minute, int32_t second) {
    // A leap second (60) is refused.
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59)
        throw std::out_of_range("Hour, Minute, and Second parameters describe an un-representable DateTime.");
    return (hour * 3600LL + minute * 60LL + second) * TimeSpan::TicksPerSecond;
}

// C++ division truncates toward zero, which would put instants just before 1970 in the wrong unit:
// one tick before the epoch belongs to second -1, not 0.
int64_t FloorDiv(int64_t a, int64_t b) {
    return a / b - ((a % b != 0) && ((a < 0) != (b < 0)));
}

// Offset of the process time zone at a UTC instant, with whether it is daylight time.
struct ZoneOffset {
    // Positive east of UTC; added to UTC ticks it gives local ticks.
    int64_t ticks;
    bool dst;
};
ZoneOffset OffsetAtUtc(int64_t utcTicks) {
    const time_t t =
        static_cast<time_t>(FloorDiv(utcTicks - DateTime::UnixEpochTicks, TimeSpan::TicksPerSecond));
    std::tm tm{};
    // If the C library cannot convert the instant, local time is treated as UTC.
    if (!localtime_r(&t, &tm)) return {0, false};
    // tm_isdst is negative when unknown, which counts as standard time here.
    return {static_cast<int64_t>(tm.tm_gmtoff) * TimeSpan::TicksPerSecond, tm.tm_isdst > 0};
}

// Lets a zone conversion near either end of the range stop at the limit instead of leaving it.
int64_t Clamp(int64_t ticks) {
    return ticks < DateTime::MinTicks   ? DateTime::MinTicks
           : ticks > DateTime::MaxTicks ? DateTime::MaxTicks
                                        : ticks;
}

// The UTC instant of a local wall-clock time. A time that occurs twice (clocks turned back)
// is taken as standard time; a time skipped by the change to daylight time uses the standard offset.
int64_t LocalToUtcTicks(int64_t local) {
    // The local value is probed as if it were UTC, a day to each side, which is further than zone
    // offsets reach, so the two results bracket a nearby clock change.
    const ZoneOffset before = OffsetAtUtc(local - TimeSpan::TicksPerDay);
    const ZoneOffset after = OffsetAtUtc(local + TimeSpan::TicksPerDay);
    // An offset is valid if the UTC instant it leads to really has that offset.
    const bool beforeValid = OffsetAtUtc(local - before.ticks).ticks == before.ticks;
    const bool afterValid = OffsetAtUtc(local - after.ticks).ticks == after.ticks;
    int64_t offset;
    if (beforeValid && afterValid) {
        // Both fit in the repeated hour. Going from +2h daylight to +1h at 03:00, 02:30 could be
        // 00:30 or 01:30 UTC; the standard offset gives 01:30.
        offset = before.ticks == after.ticks ? before.ticks : (before.dst ? after.ticks : before.ticks);
    } else if (beforeValid || afterValid) {
        offset = beforeValid ? before.ticks : after.ticks;
    } else {
        // Neither fits in the skipped hour. Going from +1h to +2h at 02:00, 02:30 takes +1h and
        // becomes 01:30 UTC, which shows as 03:30 local.
        offset = before.dst ? after.ticks : before.ticks;
    }
    return local - offset;
}
}  // namespace

DateTime::DateTime(int32_t year, int32_t month, int32_t day, DateTimeKind kind)
    : DateTime(DateToTicks(year, month, day), kind) {}

DateTime::DateTime(int32_t year, int32_t month, int32_t day, int32_t hour, int32_t minute, int32_t second,
                   DateTimeKind kind)
    : DateTime(DateToTicks(year, month, day) + TimeToTicks(hour, minute, second), kind) {}

DateTime::DateTime(int32_t year, int32_t month, int32_t day, int32_t hour, int32_t minute, int32_t second,
                   int32_t millisecond, DateTimeKind kind)
    : DateTime(
          DateToTicks(year, month, day) + TimeToTicks(hour, minute, second) +
              [&] {
                  // The lambda runs on the spot, so the check can sit inside the constructor's
                  // delegating call.
                  if (millisecond < 0 || millisecond > 999)
                      throw std::out_of_range("Millisecond must be between 0 and 999.");
                  return millisecond * TimeSpan::TicksPerMillisecond;
              }(),
          kind) {}

DateTime DateTime::UtcNow() {
    if (g_UtcNowOverride) {
        // Marked Utc whatever kind was stored; a Local value would pass through ToLocalTime
        // unconverted when called from Now.
        DateTime now = SpecifyKind(*g_UtcNowOverride, DateTimeKind::Utc);
        if (g_OverrideSetAtRealtime) {
            // Set only by FollowEngineClockFrom; without it the override stands still.
            const double elapsed = Engine::Time::realtimeSinceStartup() - *g_OverrideSetAtRealtime;
            now = now.AddTicks(static_cast<int64_t>(std::llround(elapsed * TimeSpan::TicksPerSecond)));
        }
        return now;
    }
    const auto since = std::chrono::system_clock::now().time_since_epoch();
    // Nanoseconds since the Unix epoch, divided by 100 to give ticks.
    const int64_t ticks = std::chrono::duration_cast<std::chrono::nanoseconds>(since).count() / 100;
    return DateTime(UnixEpochTicks + ticks, DateTimeKind::Utc);
}

// Built on UtcNow, so an override shifts this and Today as well.
DateTime DateTime::Now() {
    return UtcNow().ToLocalTime();
}
DateTime DateTime::Today() {
    return Now().Date();
}

void DateTime::SetUtcNowOverride(std::optional<DateTime> utcNow) {
    g_UtcNowOverride = utcNow;
    // Drops any start time left by FollowEngineClockFrom, so the new value stays fixed. Passing an
    // empty optional brings back the system clock.
    g_OverrideSetAtRealtime.reset();
}

void DateTime::FollowEngineClockFrom(DateTime utcNow) {
    g_UtcNowOverride = utcNow;
    // The engine time is stored with the value, and UtcNow adds what has passed since.
    g_OverrideSetAtRealtime = Engine::Time::realtimeSinceStartup();
}

bool DateTime::IsLeapYear(int32_t year) {
    if (year < 1 || year > 9999) throw std::out_of_range("Year must be between 1 and 9999.");
    // 2000 is a leap year, 1900 is not.
    return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}

int32_t DateTime::DaysInMonth(int32_t year, int32_t month) {
    // Must come before the table lookup; the year is checked by IsLeapYear.
    if (month < 1 || month > 12) throw std::out_of_range("Month must be between one and twelve.");
    const int32_t* days = IsLeapYear(year) ? DaysToMonth366 : DaysToMonth365;
    return days[month] - days[month - 1];
}

DateTime DateTime::FromUnixTimeMilliseconds(int64_t milliseconds) {
    constexpr int64_t minMs = -UnixEpochTicks / TimeSpan::TicksPerMillisecond;
    constexpr int64_t maxMs = (MaxTicks - UnixEpochTicks) / TimeSpan::TicksPerMillisecond;
    // Checked before the multiplication below, which could overflow for larger input.
    if (milliseconds < minMs || milliseconds > maxMs)
        throw std::out_of_range("Valid values are between -62135596800000 and 253402300799999, inclusive.");
    return DateTime(UnixEpochTicks + milliseconds * TimeSpan::TicksPerMillisecond, DateTimeKind::Utc);
}

int64_t DateTime::ToUnixTimeMilliseconds() const {
    // Rounds down, so half a millisecond before the epoch gives -1. A value not marked Utc is
    // first converted as local time.
    return FloorDiv(ToUniversalTime().m_Ticks - UnixEpochTicks, TimeSpan::TicksPerMillisecond);
}

// Splits the day number into 400-, 100-, 4- and 1-year blocks, then finds the month in the table.
void DateTime::GetDate(int32_t& year, int32_t& month, int32_t& day) const {
    int64_t n = m_Ticks / TimeSpan::TicksPerDay;
    const int64_t y400 = n / DaysPer400Years;
    n -= y400 * DaysPer400Years;
    int64_t y100 = n / DaysPer100Years;
    // The last day of a 400-year cycle is day 146096, and 146096 / 36524 gives 4 though it still
    // belongs to the fourth century. The cap on y1 does the same for the last day of a leap year.
    if (y100 == 4) y100 = 3;
    n -= y100 * DaysPer100Years;
    const int64_t y4 = n / DaysPer4Years;
    n -= y4 * DaysPer4Years;
    int64_t y1 = n / 365;
    if (y1 == 4) y1 = 3;
    n -= y1 * 365;
    year = static_cast<int32_t>(y400 * 400 + y100 * 100 + y4 * 4 + y1 + 1);
    // The fourth year of a block is leap, except in a century's last block (y4 is 24), unless that
    // century closes the 400-year cycle.
    const bool leap = y1 == 3 && (y4 != 24 || y100 == 3);
    const int32_t* days = leap ? DaysToMonth366 : DaysToMonth365;
    // Dividing by 32 gives a month that is not too late, as months have at most 31 days; the loop
    // moves it forward. Day 59 of a common year starts at 2 and ends at 3, which is 1 March.
    int32_t m = static_cast<int32_t>(n >> 5) + 1;
    while (n >= days[m])
        ++m;
    month = m;
    day = static_cast<int32_t>(n - days[m - 1] + 1);
}

int32_t DateTime::Year() const {
    int32_t y, m, d;
    GetDate(y, m, d);
    return y;
}
int32_t DateTime::Month() const {
    int32_t y, m, d;
    GetDate(y, m, d);
    return m;
}
int32_t DateTime::Day() const {
    int32_t y, m, d;
    GetDate(y, m, d);
    return d;
}
int32_t DateTime::DayOfYear() const {
    int32_t y, m, d;
    GetDate(y, m, d);
    return (IsLeapYear(y) ? DaysToMonth366 : DaysToMonth365)[m - 1] + d;
}
DayOfWeek DateTime::DayOfWeek() const {
    // Day 0 was a Monday, so adding one makes Sunday 0.
    return static_cast<System::DayOfWeek>((m_Ticks / TimeSpan::TicksPerDay + 1) % 7);
}

DateTime DateTime::AddTicks(int64_t ticks) const {
    // Compares with the room left on each side, so the sum cannot overflow before it is tested.
    if (ticks > MaxTicks - m_Ticks || ticks < MinTicks - m_Ticks)
        throw std::out_of_range("The added or subtracted value results in an un-representable DateTime.");
    return DateTime(m_Ticks + ticks, m_Kind);
}

DateTime DateTime::Subtract(TimeSpan value) const {
    // INT64_MIN has no positive counterpart, so negating it would overflow.
    if (value.Ticks() == INT64_MIN)
        throw std::out_of_range("The added or subtracted value results in an un-representable DateTime.");
    return AddTicks(-value.Ticks());
}

DateTime DateTime::AddScaled(double value, int64_t scale) const {
    // Whole milliseconds, halves away from zero.
    const double millis = value * (static_cast<double>(scale) / TimeSpan::TicksPerMillisecond);
    // The cast below truncates, so adding a half of the same sign rounds: 1234.6 becomes 1235.1,
    // then 1235.
    const double rounded = millis + (millis >= 0 ? 0.5 : -0.5);
    constexpr double limit = static_cast<double>(MaxTicks / TimeSpan::TicksPerMillisecond);
    // Written as a negated test so that NaN, which fails both comparisons, throws too. It also
    // keeps the cast within range.
    if (!(rounded > -limit && rounded < limit)) throw std::out_of_range("Value to add was out of range.");
    return AddTicks(static_cast<int64_t>(rounded) * TimeSpan::TicksPerMillisecond);
}

DateTime DateTime::AddMilliseconds(double value) const {
    return AddScaled(value, TimeSpan::TicksPerMillisecond);
}
DateTime DateTime::AddSeconds(double value) const {
    return AddScaled(value, TimeSpan::TicksPerSecond);
}
DateTime DateTime::AddMinutes(double value) const {
    return AddScaled(value, TimeSpan::TicksPerMinute);
}
DateTime DateTime::AddHours(double value) const {
    return AddScaled(value, TimeSpan::TicksPerHour);
}
DateTime DateTime::AddDays(double value) const {
    return AddScaled(value, TimeSpan::TicksPerDay);
}

DateTime DateTime::AddMonths(int32_t months) const {
    if (months < -120000 || months > 120000)
        throw std::out_of_range("Months value must be between +/-120000.");
    int32_t y, m, d;
    GetDate(y, m, d);
    // Months counted from January of year y.
    int32_t i = m - 1 + months;
    if (i >= 0) {
        m = i % 12 + 1;
        y += i / 12;
    } else {
        // C++ remainders of negative numbers are zero or negative, hence the shifted formulas. One
        // month back from January gives i = -1: month 12, year - 1. i = -12 gives January of the
        // year before.
        m = 12 + (i + 1) % 12;
        y += (i - 11) / 12;
    }
    if (y < 1 || y > 9999)
        throw std::out_of_range("The added or subtracted value results in an un-representable DateTime.");
    const int32_t dim = DaysInMonth(y, m);
    // 31 January plus one month becomes 28 or 29 February.
    if (d > dim) d = dim;
    // The time of day and the kind carry over.
    return DateTime(DateToTicks(y, m, d) + m_Ticks % TimeSpan::TicksPerDay, m_Kind);
}

DateTime DateTime::AddYears(int32_t years) const {
    // This limit keeps the product within what AddMonths accepts. 29 February 2024 plus one year
    // gives 28 February 2025.
    if (years < -10000 || years > 10000) throw std::out_of_range("Years value must be between +/-10000.");
    return AddMonths(years * 12);
}

// A value whose kind is neither Local nor Utc is read as UTC here but as local time by
// ToUniversalTime, so the order of conversions matters for it.
DateTime DateTime::ToLocalTime() const {
    if (m_Kind == DateTimeKind::Local) return *this;
    return DateTime(Clamp(m_Ticks + OffsetAtUtc(m_Ticks).ticks), DateTimeKind::Local);
}

DateTime DateTime::ToUniversalTime() const {
    if (m_Kind == DateTimeKind::Utc) return *this;
    return DateTime(Clamp(LocalToUtcTicks(m_Ticks)), DateTimeKind::Utc);
}

TimeSpan DateTime::UtcOffset() const {
    // The unclamped UTC value is used, so the offset stays right at the ends of the range.
    if (m_Kind == DateTimeKind::Local) return TimeSpan(m_Ticks - LocalToUtcTicks(m_Ticks));
    return TimeSpan(OffsetAtUtc(m_Ticks).ticks);
}

std::string DateTime::ToString() const {
    return Culture::FormatDateTime(*this, "G");
}
std::string DateTime::ToString(std::string_view format) const {
    return Culture::FormatDateTime(*this, format);
}

// Throws where TryParse returns false; ParseExact and TryParseExact differ in the same way.
DateTime DateTime::Parse(std::string_view text) {
    DateTime d;
    if (!Culture::TryParseDateTime(text, d))
        throw std::invalid_argument("String was not recognized as a valid DateTime.");
    return d;
}
bool DateTime::TryParse(std::string_view text, DateTime& result) {
    return Culture::TryParseDateTime(text, result);
}

bool DateTime::TryParseExact(std::string_view text, std::string_view format, DateTime& result) {
    return Culture::TryParseDateTimeExact(text, format, result);
}
DateTime DateTime::ParseExact(std::string_view text, std::string_view format) {
    DateTime d;
    if (!Culture::TryParseDateTimeExact(text, format, d))
        throw std::invalid_argument("String was not recognized as a valid DateTime.");
    return d;
}

}  // namespace Tarsil::System
