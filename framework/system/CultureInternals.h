#pragma once

// Internals shared by the Culture sources (numbers, date formatting, date parsing); not for use elsewhere.

#include <cstddef>
#include <string_view>

namespace Tarsil::System::CultureInternals {

inline constexpr std::string_view MonthNames[12] = {"January",   "February", "March",    "April",
                                                    "May",       "June",     "July",     "August",
                                                    "September", "October",  "November", "December"};
inline constexpr std::string_view DayNames[7] = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                                 "Thursday", "Friday", "Saturday"};

inline bool IsSpace(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}
inline bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}
inline bool IsAlpha(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// Without white space and NUL characters at either end.
std::string_view Trim(std::string_view s);
// ASCII letters compared without case.
bool EqualsIgnoreCase(std::string_view a, std::string_view b);

// The custom pattern of a one-letter standard date format; empty for an unknown letter.
std::string_view StandardPattern(char c);
// How many times the character at i repeats, counting itself.
size_t RepeatCount(std::string_view f, size_t i);

}  // namespace Tarsil::System::CultureInternals
