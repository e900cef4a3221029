#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "framework/system/TimeSpan.h"

namespace Tarsil::System {

enum class DateTimeKind : uint8_t { Unspecified = 0, Utc = 1, Local = 2 };
enum class DayOfWeek : uint8_t { Sunday = 0, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

// A date and time of day: 100-nanosecond ticks since 0001-01-01 00:00:00 and a kind.
// The device time zone is the process's time zone (TZ / the system tz database).
//
//   DateTime d(2026, 12, 27, 14, 5, 0, DateTimeKind::Utc);
//   d.AddDays(1).Day();             // 28
//   d.ToString();                   // "12/27/2026 2:05:00 PM"   (en-US general pattern)
//   d.ToString("MM/dd/yyyy HH:mm"); // "12/27/2026 14:05"
//   DateTime::Parse("12/27/2026 2:05:00 PM");
//   d.ToLocalTime();                // through the process time zone
//
// Comparison looks at the ticks only, never the kind. Leaving the range 0001-01-01 ..
// 9999-12-31 23:59:59.9999999 throws std::out_of_range.
class DateTime {
public:
    static constexpr int64_t MinTicks = 0;
    static constexpr int64_t MaxTicks = 3'155'378'975'999'999'999;
    static constexpr int64_t UnixEpochTicks = 621'355'968'000'000'000;

    static const DateTime MinValue;
    static const DateTime MaxValue;
    static const DateTime UnixEpoch;  // 1970-01-01, UTC

    constexpr DateTime() = default;
    constexpr explicit DateTime(int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified)
        : m_Ticks(ticks), m_Kind(kind) {
        if (ticks < MinTicks || ticks > MaxTicks)
            throw std::out_of_range(
                "Ticks must be between DateTime.MinValue.Ticks and DateTime.MaxValue.Ticks.");
    }
    DateTime(int32_t year, int32_t month, int32_t day, DateTimeKind kind = DateTimeKind::Unspecified);
    DateTime(int32_t year, int32_t month, int32_t day, int32_t hour, int32_t minute, int32_t second,
             DateTimeKind kind = DateTimeKind::Unspecified);
    DateTime(int32_t year, int32_t month, int32_t day, int32_t hour, int32_t minute, int32_t second,
             int32_t millisecond, DateTimeKind kind = DateTimeKind::Unspecified);

    // The device clock. Tests may pin it with SetUtcNowOverride, or start it at a date and let it
    // move with the engine's real-time clock (FollowEngineClockFrom), so that stepped frames move
    // the device clock too; the engine's reset unpins it. Main thread only.
    static DateTime UtcNow();
    static DateTime Now();
    static DateTime Today();
    static void SetUtcNowOverride(std::optional<DateTime> utcNow);
    static void FollowEngineClockFrom(DateTime utcNow);

    static bool IsLeapYear(int32_t year);
    static int32_t DaysInMonth(int32_t year, int32_t month);
    static DateTime SpecifyKind(DateTime value, DateTimeKind kind) { return DateTime(value.m_Ticks, kind); }
    // Milliseconds since 1970-01-01 UTC (the server's dates) as a UTC date and time, and back.
    static DateTime FromUnixTimeMilliseconds(int64_t milliseconds);
    int64_t ToUnixTimeMilliseconds() const;

    constexpr int64_t Ticks() const { return m_Ticks; }
    constexpr DateTimeKind Kind() const { return m_Kind; }
    int32_t Year() const;
    int32_t Month() const;
    int32_t Day() const;
    int32_t DayOfYear() const;
    System::DayOfWeek DayOfWeek() const;
    int32_t Hour() const { return static_cast<int32_t>((m_Ticks / TimeSpan::TicksPerHour) % 24); }
    int32_t Minute() const { return static_cast<int32_t>((m_Ticks / TimeSpan::TicksPerMinute) % 60); }
    int32_t Second() const { return static_cast<int32_t>((m_Ticks / TimeSpan::TicksPerSecond) % 60); }
    int32_t Millisecond() const {
        return static_cast<int32_t>((m_Ticks / TimeSpan::TicksPerMillisecond) % 1000);
    }
    DateTime Date() const { return DateTime(m_Ticks - m_Ticks % TimeSpan::TicksPerDay, m_Kind); }
    TimeSpan TimeOfDay() const { return TimeSpan(m_Ticks % TimeSpan::TicksPerDay); }

    DateTime Add(TimeSpan value) const { return AddTicks(value.Ticks()); }
    DateTime Subtract(TimeSpan value) const;
    TimeSpan Subtract(DateTime value) const { return TimeSpan(m_Ticks - value.m_Ticks); }
    DateTime AddTicks(int64_t ticks) const;
    DateTime AddMilliseconds(double value) const;
    DateTime AddSeconds(double value) const;
    DateTime AddMinutes(double value) const;
    DateTime AddHours(double value) const;
    DateTime AddDays(double value) const;
    // Keeps the day of month where it exists, else the month's last day.
    DateTime AddMonths(int32_t months) const;
    DateTime AddYears(int32_t years) const;

    // Unspecified counts as UTC for ToLocalTime and as local for ToUniversalTime.
    DateTime ToLocalTime() const;
    DateTime ToUniversalTime() const;
    // The process time zone's offset from UTC at this moment (a UTC or unspecified value is
    // read as UTC, a local one as local time).
    TimeSpan UtcOffset() const;

    // The en-US general pattern "M/d/yyyy h:mm:ss tt".
    std::string ToString() const;
    // A standard ("d", "G", "o", ...) or custom ("MM/dd/yyyy HH:mm:ss", "h:mm tt") pattern, en-US.
    std::string ToString(std::string_view format) const;
    std::string ToShortDateString() const { return ToString("d"); }
    std::string ToShortTimeString() const { return ToString("t"); }
    std::string ToLongDateString() const { return ToString("D"); }
    std::string ToLongTimeString() const { return ToString("T"); }

    // en-US date and time texts: the general pattern and its shorter forms, month names,
    // ISO 8601 (with Z or an offset, giving local time). Throws std::invalid_argument.
    static DateTime Parse(std::string_view text);
    static bool TryParse(std::string_view text, DateTime& result);
    // Exactly the given custom pattern.
    static bool TryParseExact(std::string_view text, std::string_view format, DateTime& result);
    static DateTime ParseExact(std::string_view text, std::string_view format);

    DateTime operator+(TimeSpan t) const { return Add(t); }
    DateTime operator-(TimeSpan t) const { return Subtract(t); }
    TimeSpan operator-(DateTime d) const { return Subtract(d); }
    DateTime& operator+=(TimeSpan t) { return *this = Add(t); }
    DateTime& operator-=(TimeSpan t) { return *this = Subtract(t); }
    bool operator==(const DateTime& o) const { return m_Ticks == o.m_Ticks; }
    auto operator<=>(const DateTime& o) const { return m_Ticks <=> o.m_Ticks; }

private:
    void GetDate(int32_t& year, int32_t& month, int32_t& day) const;
    DateTime AddScaled(double value, int64_t scale) const;

    int64_t m_Ticks = 0;
    DateTimeKind m_Kind = DateTimeKind::Unspecified;
};

inline constexpr DateTime DateTime::MinValue{MinTicks};
inline constexpr DateTime DateTime::MaxValue{MaxTicks};
inline constexpr DateTime DateTime::UnixEpoch{UnixEpochTicks, DateTimeKind::Utc};

}  // namespace Tarsil::System
