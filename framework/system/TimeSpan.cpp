/*
 * Builds, combines, prints and reads signed durations held as one 64-bit tick count. The
 * whole-number constructors and Add and Subtract compute in 128 bits and narrow through
 * CheckedTicks, so a result out of range throws instead of wrapping. The factories that take a
 * double share Interval, which rounds to milliseconds and does its own range check. Text goes out
 * through ToString and comes back through TryParse, which reports bad input as false; Parse turns
 * that false into an exception.
 */
#include "framework/system/TimeSpan.h"

#include <fmt/format.h>
#include <cmath>
#include <stdexcept>

namespace Tarsil::System {

namespace {
// __extension__ keeps pedantic builds from warning about the non-standard 128-bit type.
__extension__ typedef __int128 Int128;

// The one place where a 128-bit intermediate becomes a stored tick count. Callers must widen
// before they add or multiply, because a sum that has already wrapped in 64 bits would pass this
// check.
int64_t CheckedTicks(Int128 ticks) {
    if (ticks > INT64_MAX || ticks < INT64_MIN)
        throw std::overflow_error("TimeSpan overflowed because the duration is too long.");
    return static_cast<int64_t>(ticks);
}
}  // namespace

// The cast on hours makes the sum and the final product 128-bit, while 60LL keeps the minutes
// product out of 32-bit arithmetic. Parts may be negative or exceed their usual range: (0, 90, 0)
// is one hour and thirty minutes.
TimeSpan::TimeSpan(int32_t hours, int32_t minutes, int32_t seconds)
    : m_Ticks(CheckedTicks((static_cast<Int128>(hours) * 3600 + minutes * 60LL + seconds) * TicksPerSecond)) {
}

TimeSpan::TimeSpan(int32_t days, int32_t hours, int32_t minutes, int32_t seconds, int32_t milliseconds)
    : m_Ticks(CheckedTicks(
          ((static_cast<Int128>(days) * 86400 + hours * 3600LL + minutes * 60LL + seconds) * 1000 +
           milliseconds) *
          TicksPerMillisecond)) {}

// Converts value, counted in units of scale ticks, to whole milliseconds. FromSeconds(1.5) has
// scale 10,000,000, so millis is 1500, rounded is 1500.5, and the cast truncates to 1500, giving
// 15,000,000 ticks.
TimeSpan TimeSpan::Interval(double value, int64_t scale) {
    // NaN needs its own test because both range comparisons below are false for it.
    if (std::isnan(value))
        throw std::invalid_argument("TimeSpan does not accept floating point Not-a-Number values.");
    // Whole milliseconds, halves away from zero.
    const double millis = value * (static_cast<double>(scale) / TicksPerMillisecond);
    const double rounded = millis + (millis >= 0 ? 0.5 : -0.5);
    // This has to come before the cast, since converting an out-of-range double to int64_t is
    // undefined. It also catches infinities and guarantees that the multiplication back to ticks
    // fits.
    if (rounded > static_cast<double>(INT64_MAX / TicksPerMillisecond) ||
        rounded < static_cast<double>(INT64_MIN / TicksPerMillisecond))
        throw std::overflow_error("TimeSpan overflowed because the duration is too long.");
    return TimeSpan(static_cast<int64_t>(rounded) * TicksPerMillisecond);
}

TimeSpan TimeSpan::FromDays(double value) {
    return Interval(value, TicksPerDay);
}
TimeSpan TimeSpan::FromHours(double value) {
    return Interval(value, TicksPerHour);
}
TimeSpan TimeSpan::FromMinutes(double value) {
    return Interval(value, TicksPerMinute);
}
TimeSpan TimeSpan::FromSeconds(double value) {
    return Interval(value, TicksPerSecond);
}
TimeSpan TimeSpan::FromMilliseconds(double value) {
    return Interval(value, TicksPerMillisecond);
}

TimeSpan TimeSpan::Add(TimeSpan other) const {
    return TimeSpan(CheckedTicks(static_cast<Int128>(m_Ticks) + other.m_Ticks));
}
TimeSpan TimeSpan::Subtract(TimeSpan other) const {
    return TimeSpan(CheckedTicks(static_cast<Int128>(m_Ticks) - other.m_Ticks));
}
// INT64_MIN has no positive counterpart in 64 bits, so it is refused before the sign is flipped.
TimeSpan TimeSpan::Negate() const {
    if (m_Ticks == INT64_MIN)
        throw std::overflow_error("Negating the minimum value of a twos complement number is invalid.");
    return TimeSpan(-m_Ticks);
}
TimeSpan TimeSpan::Duration() const {
    if (m_Ticks == INT64_MIN)
        throw std::overflow_error(
            "The duration cannot be returned for TimeSpan.MinValue because the absolute value of "
            "TimeSpan.MinValue exceeds the value of TimeSpan.MaxValue.");
    return TimeSpan(m_Ticks < 0 ? -m_Ticks : m_Ticks);
}

std::string TimeSpan::ToString() const {
    const bool negative = m_Ticks < 0;
    // Work on the magnitude without overflowing at MinValue.
    const uint64_t t = negative ? 0 - static_cast<uint64_t>(m_Ticks) : static_cast<uint64_t>(m_Ticks);
    const uint64_t days = t / TicksPerDay;
    const uint64_t rest = t % TicksPerDay;
    std::string out = negative ? "-" : "";
    // The day part appears only when it is non-zero: 26 hours prints as "1.02:00:00".
    if (days) out += fmt::format("{}.", days);
    out += fmt::format("{:02}:{:02}:{:02}", rest / TicksPerHour, (rest / TicksPerMinute) % 60,
                       (rest / TicksPerSecond) % 60);
    // The fraction is padded to seven digits, one per tick position, so half a second prints
    // ".5000000".
    if (const uint64_t frac = rest % TicksPerSecond) out += fmt::format(".{:07}", frac);
    return out;
}

// result is written only on success; each early return leaves the caller's value as it was.
bool TimeSpan::TryParse(std::string_view text, TimeSpan& result) {
    auto isSpace = [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); };
    while (!text.empty() && isSpace(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isSpace(text.back()))
        text.remove_suffix(1);
    size_t i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
    // Reads a run of digits at i and moves i past it, failing if there is none. The digit count
    // includes leading zeros, which the fraction needs to know its scale.
    auto number = [&](uint64_t& v, int& digits) {
        v = 0;
        digits = 0;
        while (i < text.size() && text[i] >= '0' && text[i] <= '9') {
            // Checked before each further digit, so v stays near ten trillion at most and cannot
            // wrap.
            if (v > 1'000'000'000'000ULL) return false;
            v = v * 10 + static_cast<uint64_t>(text[i++] - '0');
            ++digits;
        }
        return digits > 0;
    };
    uint64_t first = 0, days = 0, hours = 0, minutes = 0, seconds = 0, fraction = 0;
    int digits = 0;
    if (!number(first, digits)) return false;
    if (i == text.size()) {
        days = first;
    } else {
        // A dot after the first number makes it days and requires hours and minutes to follow, so
        // "1.5" fails while "1.05:00" is one day and five hours.
        if (text[i] == '.') {
            days = first;
            ++i;
            if (!number(hours, digits)) return false;
        } else {
            hours = first;
        }
        if (i >= text.size() || text[i] != ':') return false;
        ++i;
        if (!number(minutes, digits)) return false;
        if (i < text.size() && text[i] == ':') {
            ++i;
            if (!number(seconds, digits)) return false;
            if (i < text.size() && text[i] == '.') {
                ++i;
                if (!number(fraction, digits) || digits > 7) return false;
                // Scales a short fraction to ticks: "5" has one digit and becomes 5,000,000.
                for (int d = digits; d < 7; ++d)
                    fraction *= 10;
            }
        }
        // Leftover text fails here, as do parts beyond the clock range: a full day is "1.00:00",
        // not "24:00".
        if (i != text.size() || hours > 23 || minutes > 59 || seconds > 59) return false;
    }
    const Int128 ticks = static_cast<Int128>(days) * TicksPerDay + hours * TicksPerHour +
                         minutes * TicksPerMinute + seconds * TicksPerSecond + fraction;
    // The negative range reaches one tick further, which lets the text of MinValue be read back.
    if (ticks > static_cast<Int128>(INT64_MAX) + (negative ? 1 : 0)) return false;
    result = TimeSpan(static_cast<int64_t>(negative ? -ticks : ticks));
    return true;
}

TimeSpan TimeSpan::Parse(std::string_view text) {
    TimeSpan t;
    if (!TryParse(text, t)) throw std::invalid_argument("String was not recognized as a valid TimeSpan.");
    return t;
}

}  // namespace Tarsil::System
