/*
 * Supplies the text helpers that date formatting and date parsing share, together with the bool
 * parser and the English month and day names. A one-letter date format goes through
 * StandardPattern to become a custom pattern, whose runs of equal letters RepeatCount then
 * measures. Letter case is folded for ASCII only, so no comparison depends on the host locale.
 */
#include "framework/system/Culture.h"

#include <stdexcept>

#include "framework/system/CultureInternals.h"

namespace Tarsil::System {

namespace CultureInternals {

namespace {

char Lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

}  // namespace

// Strips NUL characters as well as white space from both ends. The result is a view into the
// caller's text and lives no longer than that text.
std::string_view Trim(std::string_view s) {
    while (!s.empty() && (IsSpace(s.front()) || s.front() == '\0'))
        s.remove_prefix(1);
    while (!s.empty() && (IsSpace(s.back()) || s.back() == '\0'))
        s.remove_suffix(1);
    return s;
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (Lower(a[i]) != Lower(b[i])) return false;
    return true;
}

// An empty view means that no such standard format exists, and callers refuse it. 'U' shares the
// pattern of 'F'; the change to UTC is left to the formatter.
std::string_view StandardPattern(char c) {
    switch (c) {
        case 'd':
            return "M/d/yyyy";
        case 'D':
            return "dddd, MMMM d, yyyy";
        case 'f':
            return "dddd, MMMM d, yyyy h:mm tt";
        case 'F':
            return "dddd, MMMM d, yyyy h:mm:ss tt";
        case 'g':
            return "M/d/yyyy h:mm tt";
        case 'G':
            return "M/d/yyyy h:mm:ss tt";
        case 'm':
        case 'M':
            return "MMMM d";
        case 'y':
        case 'Y':
            return "MMMM yyyy";
        case 't':
            return "h:mm tt";
        case 'T':
            return "h:mm:ss tt";
        case 's':
            return "yyyy'-'MM'-'dd'T'HH':'mm':'ss";
        case 'u':
            return "yyyy'-'MM'-'dd HH':'mm':'ss'Z'";
        case 'U':
            return "dddd, MMMM d, yyyy h:mm:ss tt";
        case 'o':
        case 'O':
            return "yyyy'-'MM'-'dd'T'HH':'mm':'ss'.'fffffffK";
        case 'r':
        case 'R':
            // The quotes around GMT keep its M from being read as a month field.
            return "ddd, dd MMM yyyy HH':'mm':'ss 'GMT'";
        default:
            return {};
    }
}

// The index i must lie inside f. The result is at least 1, so a loop that advances by it cannot
// stall; "MMMM d" at 0 gives 4.
size_t RepeatCount(std::string_view f, size_t i) {
    size_t n = 1;
    while (i + n < f.size() && f[i + n] == f[i])
        ++n;
    return n;
}

}  // namespace CultureInternals

using namespace CultureInternals;

// On failure the result keeps its old value.
bool Culture::TryParseBool(std::string_view text, bool& result) {
    text = Trim(text);
    if (EqualsIgnoreCase(text, "true"))
        result = true;
    else if (EqualsIgnoreCase(text, "false"))
        result = false;
    else
        return false;
    return true;
}

std::string_view Culture::MonthName(int32_t month) {
    if (month < 1 || month > 12) throw std::out_of_range("Month must be between one and twelve.");
    return MonthNames[month - 1];
}
std::string_view Culture::AbbreviatedMonthName(int32_t month) {
    return MonthName(month).substr(0, 3);
}
std::string_view Culture::DayName(DayOfWeek day) {
    // The remainder folds a value of 7 or more back into the table of seven names.
    return DayNames[static_cast<int>(day) % 7];
}
std::string_view Culture::AbbreviatedDayName(DayOfWeek day) {
    return DayName(day).substr(0, 3);
}

}  // namespace Tarsil::System
