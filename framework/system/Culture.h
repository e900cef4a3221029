#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>

#include "framework/system/DateTime.h"

namespace Tarsil::System {

// The app's current culture, en-US, in our own code so that no output depends on the host locale.
//
//   Culture::FormatNumber(1234567, "N0");    // "1,234,567"
//   Culture::FormatNumber(1234.5, "C");      // "$1,234.50"   ("-$1,234.50" when negative)
//   Culture::FormatNumber(7, "00");          // "07"
//   Culture::FormatNumber(0.1);              // "0.1"  (general form: up to 15 significant digits)
//   Culture::TryParseDouble("1,234.5e1", d); // thousands separators, fraction, exponent
//   Culture::FormatDateTime(d, "h:mm tt");   // "2:05 PM"
//   Culture::FormatBool(true);               // "True"
//
// Number formats: standard "G", "N", "C", "F", "D", "E", "X" with an optional precision, or a
// custom pattern of '0', '#', ',' and '.' with literal text around it. Midpoints round away from
// zero; doubles are formatted from their 15 significant digits, floats from 7.
class Culture {
public:
    static constexpr std::string_view Name = "en-US";

    static std::string FormatNumber(int64_t value, std::string_view format = "G");
    static std::string FormatNumber(uint64_t value, std::string_view format = "G");
    static std::string FormatNumber(double value, std::string_view format = "G");
    static std::string FormatNumber(float value, std::string_view format = "G");
    template <std::integral T>
    requires(!std::same_as<T, bool>) static std::string FormatNumber(T value, std::string_view format = "G") {
        if constexpr (std::is_signed_v<T>)
            return FormatNumber(static_cast<int64_t>(value), format);
        else
            return FormatNumber(static_cast<uint64_t>(value), format);
    }

    // Decimal integers: optional sign, white space around; nothing else.
    static bool TryParseInt32(std::string_view text, int32_t& result);
    static bool TryParseInt64(std::string_view text, int64_t& result);
    static bool TryParseUInt64(std::string_view text, uint64_t& result);
    // Decimal numbers: sign, thousands separators, fraction, exponent, white space around;
    // "Infinity", "-Infinity" and "NaN". A value beyond the type's range fails.
    static bool TryParseDouble(std::string_view text, double& result);
    static bool TryParseFloat(std::string_view text, float& result);

    static std::string FormatBool(bool value) { return value ? "True" : "False"; }
    // "true" or "false" in any letter case, white space around.
    static bool TryParseBool(std::string_view text, bool& result);

    // Standard patterns: "d" M/d/yyyy, "D" dddd, MMMM d, yyyy, "t" h:mm tt, "T" h:mm:ss tt,
    // "f", "F", "g", "G" (the general pattern M/d/yyyy h:mm:ss tt), "M", "Y", "s", "u", "o", "R";
    // anything else is a custom pattern (d dd ddd dddd M MM MMM MMMM y yy yyyy h hh H HH m mm
    // s ss f.. F.. t tt z zz zzz K, quoted literals, \ escapes).
    static std::string FormatDateTime(const DateTime& value, std::string_view format = "G");
    // The platform's lenient reading of en-US dates: "12/27/2026 2:05:00 PM", "12/27/2026",
    // "2:05 PM" (today), "December 27, 2026", "Sun, 27 Dec 2026 14:05:00 GMT", ISO 8601.
    // A text with Z or an offset gives local time.
    static bool TryParseDateTime(std::string_view text, DateTime& result);
    static bool TryParseDateTimeExact(std::string_view text, std::string_view format, DateTime& result);

    static std::string_view MonthName(int32_t month);             // "January"
    static std::string_view AbbreviatedMonthName(int32_t month);  // "Jan"
    static std::string_view DayName(DayOfWeek day);               // "Sunday"
    static std::string_view AbbreviatedDayName(DayOfWeek day);    // "Sun"
};

}  // namespace Tarsil::System
