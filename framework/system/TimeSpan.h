/*
 * A duration value type whose whole state is one signed tick count. The part accessors split that
 * count with division and remainder, while the Total accessors express all of it in one unit as a
 * double. The operators forward to the named methods and so share their overflow checks. The raw
 * tick constructor and FromTicks take the full int64_t range unchanged.
 */
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Tarsil::System {

// A signed length of time in 100-nanosecond ticks.
//
//   TimeSpan t = TimeSpan::FromMinutes(90);
//   t.Hours();         // 1
//   t.TotalMinutes();  // 90.0
//   t.ToString();      // "01:30:00"
//
// Arithmetic that leaves the range of ticks throws std::overflow_error.
class TimeSpan {
public:
    static constexpr int64_t TicksPerMillisecond = 10'000;
    static constexpr int64_t TicksPerSecond = 10'000'000;
    static constexpr int64_t TicksPerMinute = 600'000'000;
    static constexpr int64_t TicksPerHour = 36'000'000'000;
    static constexpr int64_t TicksPerDay = 864'000'000'000;

    constexpr TimeSpan() = default;
    constexpr explicit TimeSpan(int64_t ticks) : m_Ticks(ticks) {}
    TimeSpan(int32_t hours, int32_t minutes, int32_t seconds);
    // A fourth argument shifts the meaning of the first: (1, 2, 3) is hours, minutes and seconds,
    // but (1, 2, 3, 4) starts with days.
    TimeSpan(int32_t days, int32_t hours, int32_t minutes, int32_t seconds, int32_t milliseconds = 0);

    static const TimeSpan Zero;
    static const TimeSpan MaxValue;
    static const TimeSpan MinValue;

    // The From... helpers round to the nearest millisecond, as the platform does.
    static TimeSpan FromDays(double value);
    static TimeSpan FromHours(double value);
    static TimeSpan FromMinutes(double value);
    static TimeSpan FromSeconds(double value);
    static TimeSpan FromMilliseconds(double value);
    static constexpr TimeSpan FromTicks(int64_t ticks) { return TimeSpan(ticks); }

    constexpr int64_t Ticks() const { return m_Ticks; }
    // The cast cannot lose anything, as the largest tick count is under 10.7 million days.
    constexpr int32_t Days() const { return static_cast<int32_t>(m_Ticks / TicksPerDay); }
    // Division truncates toward zero, so the parts of a negative span are negative too: minus 90
    // minutes gives Hours() -1 and Minutes() -30.
    constexpr int32_t Hours() const { return static_cast<int32_t>((m_Ticks / TicksPerHour) % 24); }
    constexpr int32_t Minutes() const { return static_cast<int32_t>((m_Ticks / TicksPerMinute) % 60); }
    constexpr int32_t Seconds() const { return static_cast<int32_t>((m_Ticks / TicksPerSecond) % 60); }
    constexpr int32_t Milliseconds() const {
        return static_cast<int32_t>((m_Ticks / TicksPerMillisecond) % 1000);
    }
    // The tick count becomes a double first, so the fraction survives; counts beyond 2^53 may lose
    // their lowest digits.
    double TotalDays() const { return static_cast<double>(m_Ticks) / TicksPerDay; }
    double TotalHours() const { return static_cast<double>(m_Ticks) / TicksPerHour; }
    double TotalMinutes() const { return static_cast<double>(m_Ticks) / TicksPerMinute; }
    double TotalSeconds() const { return static_cast<double>(m_Ticks) / TicksPerSecond; }
    double TotalMilliseconds() const { return static_cast<double>(m_Ticks) / TicksPerMillisecond; }

    TimeSpan Add(TimeSpan other) const;
    TimeSpan Subtract(TimeSpan other) const;
    TimeSpan Negate() const;
    TimeSpan Duration() const;

    // "[-][d.]hh:mm:ss[.fffffff]".
    std::string ToString() const;
    // Reads the form ToString writes ("[-][d.]hh:mm[:ss[.fffffff]]" or a plain number of days).
    static bool TryParse(std::string_view text, TimeSpan& result);
    static TimeSpan Parse(std::string_view text);

    TimeSpan operator+(TimeSpan o) const { return Add(o); }
    TimeSpan operator-(TimeSpan o) const { return Subtract(o); }
    TimeSpan operator-() const { return Negate(); }
    // If Add throws, the assignment never happens and the object keeps its old value.
    TimeSpan& operator+=(TimeSpan o) { return *this = Add(o); }
    TimeSpan& operator-=(TimeSpan o) { return *this = Subtract(o); }
    // Defaulting this also supplies ==, and both compare m_Ticks, so a shorter or more negative
    // span sorts first.
    constexpr auto operator<=>(const TimeSpan&) const = default;

private:
    // scale is the number of ticks in one unit of value.
    static TimeSpan Interval(double value, int64_t scale);
    int64_t m_Ticks = 0;
};

// Defined after the class because a constexpr object needs its complete type; inline lets several
// source files include the header.
inline constexpr TimeSpan TimeSpan::Zero{0};
inline constexpr TimeSpan TimeSpan::MaxValue{INT64_MAX};
inline constexpr TimeSpan TimeSpan::MinValue{INT64_MIN};

}  // namespace Tarsil::System
