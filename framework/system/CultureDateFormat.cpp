// Date formatting of Culture.
#include "framework/system/Culture.h"

#include <fmt/format.h>

#include <stdexcept>

#include "framework/system/CultureInternals.h"

namespace Tarsil::System {

using namespace CultureInternals;

namespace {

// Any kind other than Utc is treated as local time, so a value without a stated zone gets the
// local offset.
int64_t LocalOffsetTicks(const DateTime& value) {
    if (value.Kind() == DateTimeKind::Utc) return 0;
    return DateTime::SpecifyKind(value, DateTimeKind::Local).UtcOffset().Ticks();
}

// The sign is taken off first so that the division and the remainder work on a positive count.
// Minus 330 minutes gives "-5" at width 1, "-05" at width 2 and "-05:30" at any other width.
std::string Offset(int64_t ticks, int width) {
    const char sign = ticks < 0 ? '-' : '+';
    const int64_t minutes = (ticks < 0 ? -ticks : ticks) / TimeSpan::TicksPerMinute;
    if (width == 1) return fmt::format("{}{}", sign, minutes / 60);
    if (width == 2) return fmt::format("{}{:02}", sign, minutes / 60);
    return fmt::format("{}{:02}:{:02}", sign, minutes / 60, minutes % 60);
}

// Walks the pattern one run of equal letters at a time. The loop header does not advance i, so
// each case must move it past what it has used. A malformed pattern throws, and the partial output
// is dropped.
std::string FormatCustomDate(const DateTime& v, std::string_view f) {
    std::string out;
    const int32_t year = v.Year(), month = v.Month(), day = v.Day(), hour = v.Hour();
    // Ticks within the current second, 0 to 9999999, which is at most seven digits.
    const int64_t fraction = v.Ticks() % TimeSpan::TicksPerSecond;
    for (size_t i = 0; i < f.size();) {
        const char c = f[i];
        const size_t n = RepeatCount(f, i);
        switch (c) {
            case 'd':
                if (n == 1)
                    out += std::to_string(day);
                else if (n == 2)
                    out += fmt::format("{:02}", day);
                else if (n == 3)
                    out += Culture::AbbreviatedDayName(v.DayOfWeek());
                else
                    out += Culture::DayName(v.DayOfWeek());
                i += n;
                break;
            case 'M':
                if (n == 1)
                    out += std::to_string(month);
                else if (n == 2)
                    out += fmt::format("{:02}", month);
                else if (n == 3)
                    out += Culture::AbbreviatedMonthName(month);
                else
                    out += Culture::MonthName(month);
                i += n;
                break;
            case 'y':
                // For the year 2005, "y" gives "5", "yy" gives "05", "yyyy" gives "2005" and
                // "yyyyy" gives "02005".
                if (n == 1)
                    out += std::to_string(year % 100);
                else if (n == 2)
                    out += fmt::format("{:02}", year % 100);
                else
                    out += fmt::format("{:0{}}", year, n);
                i += n;
                break;
            case 'h': {
                // Hours 0 and 12 both show as 12 on a 12-hour clock, and 13 shows as 1.
                const int h12 = hour % 12 == 0 ? 12 : hour % 12;
                out += n == 1 ? std::to_string(h12) : fmt::format("{:02}", h12);
                i += n;
                break;
            }
            case 'H':
                out += n == 1 ? std::to_string(hour) : fmt::format("{:02}", hour);
                i += n;
                break;
            case 'm':
                out += n == 1 ? std::to_string(v.Minute()) : fmt::format("{:02}", v.Minute());
                i += n;
                break;
            case 's':
                out += n == 1 ? std::to_string(v.Second()) : fmt::format("{:02}", v.Second());
                i += n;
                break;
            case 'f':
            case 'F': {
                // A tick fraction has only seven digits to give.
                if (n > 7) throw std::invalid_argument("Input string was not in a correct format.");
                // Padding to seven digits before the cut keeps leading zeros: 500000 ticks become
                // "0500000", so "ff" writes "05". The rest is cut off, not rounded.
                std::string digits = fmt::format("{:07}", fraction).substr(0, n);
                if (c == 'F') {
                    // 'F' drops trailing zeros and, when no digit is left, also the point already
                    // written. With "s.FFF" a whole second 9 gives "9" and not "9.".
                    while (!digits.empty() && digits.back() == '0')
                        digits.pop_back();
                    if (digits.empty() && !out.empty() && out.back() == '.') out.pop_back();
                }
                out += digits;
                i += n;
                break;
            }
            case 't':
                out += n == 1 ? std::string(1, hour < 12 ? 'A' : 'P') : std::string(hour < 12 ? "AM" : "PM");
                i += n;
                break;
            case 'z':
                out += Offset(LocalOffsetTicks(v), n >= 3 ? 3 : static_cast<int>(n));
                i += n;
                break;
            case 'K':
                // A value that is neither Utc nor Local writes nothing here. Each K counts by
                // itself, whatever the length of its run.
                if (v.Kind() == DateTimeKind::Utc)
                    out += 'Z';
                else if (v.Kind() == DateTimeKind::Local)
                    out += Offset(LocalOffsetTicks(v), 3);
                i += 1;
                break;
            case '\'':
            case '"': {
                // The literal ends at the next quote of the same kind, so the other kind may stand
                // inside it. A backslash has no special meaning between quotes.
                const size_t end = f.find(c, i + 1);
                if (end == std::string_view::npos)
                    throw std::invalid_argument("Cannot find a matching quote character for the character '" +
                                                std::string(1, c) + "'.");
                out += f.substr(i + 1, end - i - 1);
                i = end + 1;
                break;
            }
            case '%':
                // The percent sign lets a single letter be used as a custom field, because a
                // one-letter format is otherwise taken as a standard one. For December 27, 2026,
                // "%d" gives "27" while "d" gives "12/27/2026". The recursive call sees just that
                // one letter.
                if (i + 1 < f.size() && f[i + 1] != '%') {
                    out += FormatCustomDate(v, f.substr(i + 1, 1));
                    i += 2;
                } else {
                    throw std::invalid_argument("Input string was not in a correct format.");
                }
                break;
            case '\\':
                // A backslash needs a character after it to copy, so one at the end is an error.
                if (i + 1 >= f.size())
                    throw std::invalid_argument("Input string was not in a correct format.");
                out += f[i + 1];
                i += 2;
                break;
            default:
                out += c;
                i += 1;
                break;
        }
    }
    return out;
}

}  // namespace

// A format of exactly one character must be a standard one, and an unknown letter throws. Longer
// formats go to the custom walk unchanged.
std::string Culture::FormatDateTime(const DateTime& value, std::string_view format) {
    if (format.empty()) format = "G";
    if (format.size() == 1) {
        const std::string_view pattern = StandardPattern(format[0]);
        if (pattern.empty()) throw std::invalid_argument("Input string was not in a correct format.");
        // The pattern has no zone field, so the clock itself must be moved to UTC before it is
        // written.
        if (format[0] == 'U') return FormatCustomDate(value.ToUniversalTime(), pattern);
        // The pattern prints a fixed GMT, so a local time is converted first. A value of another
        // kind keeps its clock as it stands.
        if ((format[0] == 'R' || format[0] == 'r') && value.Kind() == DateTimeKind::Local)
            return FormatCustomDate(value.ToUniversalTime(), pattern);
        return FormatCustomDate(value, pattern);
    }
    return FormatCustomDate(value, format);
}

}  // namespace Tarsil::System
