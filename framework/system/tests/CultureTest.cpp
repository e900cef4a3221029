/*
 * Checks en-US formatting and parsing of numbers and dates through Culture and DateTime. Most
 * tests walk a table of inputs and expected texts, where a null or empty expectation means that
 * the parse must fail. Parsed dates are mainly checked by formatting them again, so those checks
 * rely on the formatter too. The device clock and the process time zone are shared state, so tests
 * whose results depend on them set them before parsing.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <ctime>
#include <functional>
#include <optional>

#include "engine/core/Runtime.h"
#include "framework/system/Culture.h"
#include "framework/system/tests/ZoneGuard.h"

using namespace Tarsil::System;

namespace {

TEST(CultureTest, FormatsNumbers) {
    // The call is stored as a function because the rows pass different argument types (int,
    // uint64_t, float, double), and the type affects the result.
    struct Case {
        std::function<std::string()> format;
        const char* expected;
    };
    // Rounding sends halves away from zero, so 2.5 becomes "3", and a negative that rounds to zero
    // loses its sign: -0.4 gives "0". Without a format a double shows up to 15 significant digits,
    // while "R" shows as many as are needed to read the same value back, hence
    // "0.30000000000000004" for 0.1 + 0.2.
    const Case cases[] = {
        {[] { return Culture::FormatNumber(1234567, "N0"); }, "1,234,567"},
        {[] { return Culture::FormatNumber(-1234567, "N0"); }, "-1,234,567"},
        {[] { return Culture::FormatNumber(999, "N0"); }, "999"},
        {[] { return Culture::FormatNumber(0, "N0"); }, "0"},
        {[] { return Culture::FormatNumber(uint64_t{18446744073709551615ULL}, "N0"); },
         "18,446,744,073,709,551,615"},
        {[] { return Culture::FormatNumber(1000.0, "N"); }, "1,000.00"},
        {[] { return Culture::FormatNumber(1234.5, "N0"); }, "1,235"},  // midpoint away from zero
        {[] { return Culture::FormatNumber(2.5, "N0"); }, "3"},
        {[] { return Culture::FormatNumber(-0.4, "N0"); }, "0"},
        {[] { return Culture::FormatNumber(0.125, "N2"); }, "0.13"},
        {[] { return Culture::FormatNumber(1000000.0, "C"); }, "$1,000,000.00"},
        {[] { return Culture::FormatNumber(250000, "C0"); }, "$250,000"},
        {[] { return Culture::FormatNumber(-5.5, "C"); }, "-$5.50"},
        {[] { return Culture::FormatNumber(7, "D3"); }, "007"},
        {[] { return Culture::FormatNumber(-7, "D3"); }, "-007"},
        {[] { return Culture::FormatNumber(7, "00"); }, "07"},
        {[] { return Culture::FormatNumber(123, "00"); }, "123"},
        {[] { return Culture::FormatNumber(1234.567, "#,##0.00"); }, "1,234.57"},
        {[] { return Culture::FormatNumber(0.5, "0.##"); }, "0.5"},
        {[] { return Culture::FormatNumber(3.14159, "F3"); }, "3.142"},
        {[] { return Culture::FormatNumber(255, "X"); }, "FF"},
        {[] { return Culture::FormatNumber(16711680, "X6"); }, "FF0000"},
        {[] { return Culture::FormatNumber(1234.5678, "E2"); }, "1.23E+003"},
        {[] { return Culture::FormatNumber(0.1); }, "0.1"},
        {[] { return Culture::FormatNumber(1.0 / 3.0); }, "0.333333333333333"},
        {[] { return Culture::FormatNumber(123456789012345680.0); }, "1.23456789012346E+17"},
        {[] { return Culture::FormatNumber(0.0001); }, "0.0001"},
        {[] { return Culture::FormatNumber(0.00001); }, "1E-05"},
        {[] { return Culture::FormatNumber(0.1f); }, "0.1"},
        {[] { return Culture::FormatNumber(std::nan("")); }, "NaN"},
        {[] { return Culture::FormatNumber(-HUGE_VAL); }, "-Infinity"},
        {[] { return Culture::FormatNumber(0.1 + 0.2, "R"); }, "0.30000000000000004"},
        {[] { return Culture::FormatBool(true); }, "True"},
        {[] { return Culture::FormatBool(false); }, "False"},
    };
    for (const auto& c : cases) {
        // A stored function has no readable form, so the expected text identifies the failing row.
        SCOPED_TRACE(c.expected);
        EXPECT_EQ(c.format(), c.expected);
    }
    // "D" is for whole numbers only; a double is refused even though the format string itself is
    // valid.
    EXPECT_THROW(Culture::FormatNumber(1.5, "D2"), std::invalid_argument);
}

TEST(CultureTest, ParsesNumbers) {
    // Each text goes through both parsers, and an empty optional means that this parser must
    // reject it.
    struct Case {
        const char* text;
        std::optional<double> asDouble;
        std::optional<int64_t> asInt;
    };
    // The integer parser takes a sign and surrounding spaces but no group separators, point or
    // exponent, so even "5." fails there. The last rows sit on the int64_t limits:
    // 9223372036854775808 is one too many for the integer but still reads as a double.
    const Case cases[] = {
        {"12", 12, 12},
        {"  -12 ", -12, -12},
        {"+7", 7, 7},
        {"1,234,567.5", 1234567.5, std::nullopt},
        {"1.5e3", 1500, std::nullopt},
        {"1E-2", 0.01, std::nullopt},
        {".5", 0.5, std::nullopt},
        {"5.", 5, std::nullopt},
        {",5", std::nullopt, std::nullopt},
        {"1.2.3", std::nullopt, std::nullopt},
        {"12abc", std::nullopt, std::nullopt},
        {"", std::nullopt, std::nullopt},
        {"-", std::nullopt, std::nullopt},
        {"1e", std::nullopt, std::nullopt},
        {"1e999", std::nullopt, std::nullopt},
        {"9223372036854775807", 9223372036854775807.0, INT64_MAX},
        {"9223372036854775808", 9223372036854775808.0, std::nullopt},
        {"-9223372036854775808", -9223372036854775808.0, INT64_MIN},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // The value is compared only after a successful parse; what a failed parse leaves in it is
        // not checked.
        double d = -1;
        EXPECT_EQ(Culture::TryParseDouble(c.text, d), c.asDouble.has_value());
        if (c.asDouble) {
            EXPECT_EQ(d, *c.asDouble);
        }
        int64_t i = -1;
        EXPECT_EQ(Culture::TryParseInt64(c.text, i), c.asInt.has_value());
        if (c.asInt) {
            EXPECT_EQ(i, *c.asInt);
        }
    }
    double d = 0;
    // The word is accepted as a value, whereas "1e999" in the table fails: a number too large for
    // a double is an error and does not turn into infinity.
    EXPECT_TRUE(Culture::TryParseDouble("Infinity", d));
    EXPECT_TRUE(std::isinf(d));
    int32_t i32 = 0;
    // One above the int32_t maximum fails, while the minimum, whose magnitude is the same
    // 2147483648, succeeds.
    EXPECT_FALSE(Culture::TryParseInt32("2147483648", i32));
    EXPECT_TRUE(Culture::TryParseInt32("-2147483648", i32));
    EXPECT_EQ(i32, INT32_MIN);
    uint64_t u = 0;
    EXPECT_FALSE(Culture::TryParseUInt64("-1", u));
    EXPECT_TRUE(Culture::TryParseUInt64("18446744073709551615", u));
    // One above the uint64_t maximum, which the line before accepts.
    EXPECT_FALSE(Culture::TryParseUInt64("18446744073709551616", u));
    float f = 0;
    // 1e39 is an ordinary double but lies beyond the float maximum of about 3.4e38.
    EXPECT_FALSE(Culture::TryParseFloat("1e39", f));
    bool b = false;
    // Case and surrounding spaces are ignored, but a digit is not a truth value.
    EXPECT_TRUE(Culture::TryParseBool(" tRuE ", b));
    EXPECT_TRUE(b);
    EXPECT_FALSE(Culture::TryParseBool("1", b));
}

TEST(CultureTest, FormatsDatesWithStandardAndCustomPatterns) {
    // The single-digit day and the afternoon hour tell padded fields from unpadded ones and
    // 12-hour from 24-hour ones; 45 milliseconds tests the leading zero of a fraction. The second
    // value covers the hour after midnight, which a 12-hour field shows as 12, and has no kind.
    const DateTime pm(2026, 12, 7, 14, 5, 9, 45, DateTimeKind::Utc);
    const DateTime am(2026, 3, 1, 0, 7, 0);
    struct Case {
        DateTime value;
        const char* format;
        const char* expected;
    };
    // "o" ends in Z only for the UTC value. Upper-case F drops trailing zeros, and the point with
    // them when nothing is left: "09.045" against "00". Five Ms act like four, letters that are no
    // field, such as "ET", are copied through, and "%h" makes a lone letter a custom pattern
    // instead of a standard one.
    const Case cases[] = {
        {pm, "G", "12/7/2026 2:05:09 PM"},
        {am, "G", "3/1/2026 12:07:00 AM"},
        {pm, "d", "12/7/2026"},
        {pm, "D", "Monday, December 7, 2026"},
        {pm, "t", "2:05 PM"},
        {pm, "T", "2:05:09 PM"},
        {pm, "g", "12/7/2026 2:05 PM"},
        {pm, "s", "2026-12-07T14:05:09"},
        {pm, "o", "2026-12-07T14:05:09.0450000Z"},
        {am, "o", "2026-03-01T00:07:00.0000000"},
        {pm, "R", "Mon, 07 Dec 2026 14:05:09 GMT"},
        {pm, "h:mm tt", "2:05 PM"},
        {am, "h:mm tt", "12:07 AM"},
        {pm, "h tt", "2 PM"},
        {pm, "MM/dd/yyyy HH:mm:ss", "12/07/2026 14:05:09"},
        {pm, "yyyy MMMMM dd", "2026 December 07"},
        {pm, "MMMM d, yyyy", "December 7, 2026"},
        {pm, "MMMM yyyy", "December 2026"},
        {pm, "MM/dd/yy", "12/07/26"},
        {pm, "ddd MMM", "Mon Dec"},
        {pm, "HH:mm:ss.fff", "14:05:09.045"},
        {pm, "ss.FFFF", "09.045"},
        {am, "ss.FFFF", "00"},
        {pm, "'day' d \\h", "day 7 h"},
        {pm, "%h", "2"},
        {pm, "MMddyyhh:mmttET", "12072602:05PMET"},
        {pm, "Y", "December 2026"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.format);
        EXPECT_EQ(c.value.ToString(c.format), c.expected);
    }
    EXPECT_EQ(pm.ToString(), "12/7/2026 2:05:09 PM");
    // A single letter is read as a standard format, so an unknown one throws and is not copied as
    // text.
    EXPECT_THROW(pm.ToString("Q"), std::invalid_argument);
}

TEST(CultureTest, ParsesDateTexts) {
    // Texts without a full date borrow from the clock: "2:05 PM" lands on 2026-06-15 and "12/7"
    // takes the year 2026. Without the pin those rows would change with the day of the run.
    DateTime::SetUtcNowOverride(DateTime(2026, 6, 15, 12, 0, 0, DateTimeKind::Utc));
    ZoneGuard zone("UTC");
    struct Case {
        const char* text;
        const char* expected;  // nullptr: fails
    };
    // Two-digit years fall in different centuries: 26 is 2026 but 99 is 1999. An hour of 13 is
    // refused together with PM, and a day that its month lacks fails the parse instead of rolling
    // over into the next month.
    const Case cases[] = {
        {"12/7/2026 2:05:09 PM", "2026-12-07 14:05:09"},
        {"12/07/2026 14:05:09", "2026-12-07 14:05:09"},
        {"12/7/2026", "2026-12-07 00:00:00"},
        {"  12/7/2026 12:00 AM ", "2026-12-07 00:00:00"},
        {"12/7/26", "2026-12-07 00:00:00"},
        {"12/7/99", "1999-12-07 00:00:00"},
        {"2026-12-07", "2026-12-07 00:00:00"},
        {"2026-12-07T14:05:09.5", "2026-12-07 14:05:09"},
        {"2026-12-07 14:05:09", "2026-12-07 14:05:09"},
        {"2026-12-07T14:05:09.123456789", "2026-12-07 14:05:09"},
        {"December 7, 2026", "2026-12-07 00:00:00"},
        {"Monday, December 7, 2026 2:05 PM", "2026-12-07 14:05:00"},
        {"7 Dec 2026", "2026-12-07 00:00:00"},
        {"2:05 PM", "2026-06-15 14:05:00"},
        {"12/7", "2026-12-07 00:00:00"},
        {"2/30/2026", nullptr},
        {"13/1/2026", nullptr},
        {"12/7/2026 25:00", nullptr},
        {"12/7/2026 13:00 PM", nullptr},
        {"yesterday", nullptr},
        {"", nullptr},
        {"12.5", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        DateTime d;
        const bool ok = Culture::TryParseDateTime(c.text, d);
        EXPECT_EQ(ok, c.expected != nullptr);
        if (ok && c.expected) {
            // The pattern stops at seconds, so for the rows with a fraction this shows only that
            // the fraction is accepted, not its value.
            EXPECT_EQ(d.ToString("yyyy-MM-dd HH:mm:ss"), c.expected);
        }
    }
    DateTime z;
    ASSERT_TRUE(DateTime::TryParse("2026-12-07T14:05:09Z", z));
    // A text with Z names an exact moment and is returned as local time, so the kind is Local even
    // in the UTC zone.
    EXPECT_EQ(z.Kind(), DateTimeKind::Local);
    // From here local time differs from UTC, which makes the conversion visible. 14:05:09+01:00 is
    // 13:05:09 UTC and, five hours behind in December, 08:05:09 in New York; the GMT text below
    // gives 09:05:09.
    ZoneGuard::Use("America/New_York");
    ASSERT_TRUE(DateTime::TryParse("2026-12-07T14:05:09+01:00", z));
    EXPECT_EQ(z.ToString("yyyy-MM-dd HH:mm:ss"), "2026-12-07 08:05:09");
    ASSERT_TRUE(DateTime::TryParse("Mon, 07 Dec 2026 14:05:09 GMT", z));
    EXPECT_EQ(z.ToString("yyyy-MM-dd HH:mm:ss"), "2026-12-07 09:05:09");
    // Unpins the clock set at the top, so that later tests do not inherit the fixed date.
    Engine::Runtime::Reset();
}

// Texts in the general pattern are read without tokens; the same text with a space before its first
// "/" takes the token reading. Both must give the same result, failures included.
TEST(CultureTest, TheGeneralPatternReadsAsTheTokenReading) {
    struct Case {
        const char* text;
        const char* expected;  // nullptr: fails
    };
    // The rows sit on the edges of each field: the first and last representable dates, leap days,
    // 12 AM and 12 PM, and values one past the limit such as hour 24 or second 60. Others put
    // something extra after the seconds, such as a fraction, a zone name or a shortened "P", or
    // use one digit too many, as in "012" or "20261".
    const Case cases[] = {
        {"12/7/2026 2:05:09 PM", "2026-12-07 14:05:09"},
        {"06/15/2020 13:00:00", "2020-06-15 13:00:00"},
        {"1/1/0001 12:00:00 AM", "0001-01-01 00:00:00"},
        {"12/31/9999 11:59:59 pm", "9999-12-31 23:59:59"},
        {"2/29/2000 12:00:00 PM", "2000-02-29 12:00:00"},
        {"2/29/2000 12:00:00 am", "2000-02-29 00:00:00"},
        {"2/3/2026 1:2:3 Am", "2026-02-03 01:02:03"},
        {" 12/7/2026 2:05:09 PM  ", "2026-12-07 14:05:09"},
        {"2/29/2001 10:00:00", nullptr},
        {"12/7/2026 13:05:09 PM", nullptr},
        {"12/7/2026 0:05:09 AM", "2026-12-07 00:05:09"},
        {"12/7/2026 24:00:00", nullptr},
        {"12/7/2026 23:60:00", nullptr},
        {"12/7/2026 23:00:60", nullptr},
        {"0/7/2026 1:00:00", nullptr},
        {"12/0/2026 1:00:00", nullptr},
        {"12/7/0000 1:00:00", nullptr},
        {"12/7/2026 2:05:09 XM", nullptr},
        {"12/7/2026 2:05:09 P", "2026-12-07 14:05:09"},
        {"12/7/2026 2:05:09 PM.", "2026-12-07 14:05:09"},
        {"12/7/2026 2:05:09 PMX", nullptr},
        {"12/7/20261 2:05:09", nullptr},
        {"12/7/2026 2:05:09 GMT", "2026-12-07 02:05:09"},
        {"12/7/2026 2:05:09.5", "2026-12-07 02:05:09"},
        {"012/7/2026 2:05:09", nullptr},
    };
    // The row ending in GMT is converted to local time, so its expected hour holds only in this
    // zone.
    ZoneGuard zone("UTC");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        DateTime quick, tokens;
        const bool ok = Culture::TryParseDateTime(c.text, quick);
        std::string spaced = c.text;
        // "12/7/2026" becomes "12 /7/2026". Each row must contain a "/", since insert throws when
        // find returns npos.
        spaced.insert(spaced.find('/'), " ");
        const bool tokensOk = Culture::TryParseDateTime(spaced, tokens);
        // Asserted, not just expected: when the two readings disagree on success, comparing their
        // values would mean nothing.
        ASSERT_EQ(ok, tokensOk);
        EXPECT_EQ(ok, c.expected != nullptr);
        if (ok && c.expected) {
            EXPECT_EQ(quick.ToString("yyyy-MM-dd HH:mm:ss"), c.expected);
        }
        if (ok && tokensOk) {
            // Ticks catch a difference below one second, as in the ".5" row, that the printed
            // pattern hides. The kind needs its own check because date comparison ignores it.
            EXPECT_EQ(quick.Ticks(), tokens.Ticks());
            EXPECT_EQ(quick.Kind(), tokens.Kind());
        }
    }
}

TEST(CultureTest, TheGeneralPatternReadsBackWhatItWrites) {
    // All the values are whole seconds, because the general pattern prints no fraction and a finer
    // value would not come back equal. They cover both ends of the range and noon on a leap day.
    for (const DateTime d : {DateTime(2026, 12, 7, 14, 5, 9), DateTime(1, 1, 1),
                             DateTime(9999, 12, 31, 23, 59, 59), DateTime(2000, 2, 29, 12, 0, 0)}) {
        SCOPED_TRACE(d.ToString());
        EXPECT_EQ(DateTime::Parse(d.ToString()), d);
    }
    EXPECT_THROW(DateTime::Parse("nope"), std::invalid_argument);
}

TEST(CultureTest, ParsesExactPatterns) {
    struct Case {
        const char* text;
        const char* format;
        const char* expected;
    };
    // Exact parsing is strict about width and completeness: "MM/dd" refuses the one-digit day in
    // "12/7/2026", and a text that ends before the time fields fails. An hour of 13 does not fit
    // the 12-hour field.
    const Case cases[] = {
        {"12/07/2026 14:05:09", "MM/dd/yyyy HH:mm:ss", "2026-12-07 14:05:09"},
        {"2:05 PM", "h:mm tt", "14:05"},
        {"December 7, 2026", "MMMM d, yyyy", "2026-12-07 00:00:00"},
        {"2026-12-07T14:05:09.0450000Z", "o", "2026-12-07 14:05:09.045"},
        {"12/7/2026 14:05:09", "MM/dd/yyyy HH:mm:ss", nullptr},
        {"12/07/2026", "MM/dd/yyyy HH:mm:ss", nullptr},
        {"13:05 PM", "h:mm tt", nullptr},
    };
    // The text ending in Z is expected with its hour unchanged, which holds when local time is
    // UTC.
    ZoneGuard zone("UTC");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        DateTime d;
        const bool ok = DateTime::TryParseExact(c.text, c.format, d);
        EXPECT_EQ(ok, c.expected != nullptr);
        if (!ok || !c.expected) continue;
        const std::string expected = c.expected;
        // The length of the expected text picks the pattern: 5 characters is a time alone, 19 a
        // date with seconds, and 23 adds milliseconds. The time-only row therefore does not depend
        // on which date the parse fills in.
        const char* fmt = expected.size() == 5   ? "HH:mm"
                          : expected.size() > 19 ? "yyyy-MM-dd HH:mm:ss.fff"
                                                 : "yyyy-MM-dd HH:mm:ss";
        EXPECT_EQ(d.ToString(fmt), expected);
    }
}

// A field takes no more digits than its pattern allows, and a long run of digits fails the parse
// rather than overflowing what it is read into.
TEST(CultureTest, ExactFieldsBoundTheirDigits) {
    const std::string twentyY(20, 'y'), twentyF(20, 'f'), eightF(8, 'f');
    // These are strings and not pointers because some formats are joined at run time and the row
    // has to own the result.
    struct Case {
        std::string text;
        std::string format;
        const char* expected;
    };
    // The long rows bracket the 64-bit limits: 12345678901234567890 fits uint64_t but not int64_t,
    // and twenty nines fit neither. Twenty digits are fine when leading zeros leave 2026. Seven
    // fraction digits pass and eight fail, and "HH" takes only two digits, so the rest of its text
    // is left over. A format with only a year gives January 1.
    const Case cases[] = {
        {"12345678901234567890", twentyY, nullptr},
        {"99999999999999999999", twentyY, nullptr},
        {"00000000000000002026", twentyY, "2026-01-01 00:00:00.000"},
        {"10000", "yyyyy", nullptr},
        {"09999", "yyyyy", "9999-01-01 00:00:00.000"},
        {"2026 12345678901234567890", "yyyy " + twentyF, nullptr},
        {"2026 12345678", "yyyy " + eightF, nullptr},
        {"2026 1234567", "yyyy fffffff", "2026-01-01 00:00:00.123"},
        {"2026 99999999999999999999", "yyyy FFFFFFFFFFFFFFFFFFFF", nullptr},
        {"2026 123456789012345678901", "yyyy HH", nullptr},
    };
    ZoneGuard zone("UTC");
    for (const auto& c : cases) {
        // Several rows share a format or nearly the same text, so the trace shows both.
        SCOPED_TRACE(c.text + " / " + c.format);
        DateTime d;
        const bool ok = DateTime::TryParseExact(c.text, c.format, d);
        EXPECT_EQ(ok, c.expected != nullptr);
        if (ok && c.expected) {
            // Milliseconds are printed so that the seven-digit fraction is checked: .1234567 shows
            // as .123.
            EXPECT_EQ(d.ToString("yyyy-MM-dd HH:mm:ss.fff"), c.expected);
        }
    }
}

}  // namespace
