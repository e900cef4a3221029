// Number formatting and parsing of Culture.
#include "framework/system/Culture.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <functional>
#include <limits>
#include <stdexcept>

#include "framework/system/CultureInternals.h"

namespace Tarsil::System {

using namespace CultureInternals;

namespace {

// A decimal number as significant digits: value = 0.d1d2d3... * 10^scale. No digits is zero.
struct Digits {
    // 123.45 is held as "12345" with scale 3, and 0.05 as "5" with scale -1. After Normalize there
    // are no zeros at either end, and zero itself has an empty string, scale 0 and no sign, which
    // is why the formatting code tests digits.empty() for zero.
    bool negative = false;
    std::string digits;
    int scale = 0;

    // Dropping a leading zero moves the decimal point, so the scale falls with it: "005" at scale
    // 3 becomes "5" at scale 1. Trailing zeros add no value in this form and go without touching
    // the scale.
    void Normalize() {
        size_t lead = 0;
        while (lead < digits.size() && digits[lead] == '0')
            ++lead;
        if (lead) {
            digits.erase(0, lead);
            scale -= static_cast<int>(lead);
        }
        while (!digits.empty() && digits.back() == '0')
            digits.pop_back();
        if (digits.empty()) {
            scale = 0;
            negative = false;
        }
    }

    // Keeps the first `keep` significant digits, rounding the midpoint away from zero.
    void Round(int keep) {
        // Asking for more digits than are stored changes nothing; At supplies the missing zeros.
        if (keep >= static_cast<int>(digits.size())) return;
        // A negative count means the value is less than a tenth of the last place kept, so it
        // rounds to zero: 0.004 ("4", scale -2) at one decimal gives keep = -1.
        if (keep < 0) {
            digits.clear();
            Normalize();
            return;
        }
        const bool up = digits[static_cast<size_t>(keep)] >= '5';
        digits.resize(static_cast<size_t>(keep));
        if (up) {
            // The carry runs left through nines: "996" cut to two digits becomes "00", then "100"
            // with the scale raised by one, so 9.96 turns into 10. With keep = 0 no digit is left
            // to raise and the insert alone makes the result: 0.06 at one decimal becomes 0.1.
            int i = keep - 1;
            while (i >= 0 && digits[static_cast<size_t>(i)] == '9')
                digits[static_cast<size_t>(i--)] = '0';
            if (i < 0) {
                digits.insert(digits.begin(), '1');
                ++scale;
            } else {
                ++digits[static_cast<size_t>(i)];
            }
        }
        // Cutting and carrying can leave trailing zeros or no digits at all, so the normal form is
        // restored here.
        Normalize();
    }

    // Places outside the stored digits read as '0', so callers can walk across them without bounds
    // checks. The fraction of 0.05 (scale -1) starts at index -1 and gives '0', then '5'.
    char At(int index) const {
        return index >= 0 && index < static_cast<int>(digits.size()) ? digits[static_cast<size_t>(index)]
                                                                     : '0';
    }
};

Digits FromUnsigned(uint64_t magnitude, bool negative) {
    Digits d;
    d.negative = negative;
    d.digits = std::to_string(magnitude);
    // The scale is the full length, taken before Normalize strips zeros: 1500 ends as "15" with
    // scale 4.
    d.scale = static_cast<int>(d.digits.size());
    d.Normalize();
    return d;
}

// The value's digits from scientific text "d.ddde[+-]xx".
Digits FromScientific(std::string_view text, bool negative) {
    Digits d;
    d.negative = negative;
    const size_t e = text.find_first_of("eE");
    int exponent = 0;
    // std::from_chars rejects a leading '+', so it is stepped over. The text must contain an
    // exponent, since the position of the 'e' is used unchecked.
    std::from_chars(text.data() + e + 1 + (text[e + 1] == '+' ? 1 : 0), text.data() + text.size(), exponent);
    for (char c : text.substr(0, e))
        if (IsDigit(c)) d.digits += c;
    // Scientific text has one digit before the point and this form has none, hence the extra one:
    // "1.25e+02" becomes "125" with scale 3.
    d.scale = exponent + 1;
    d.Normalize();
    return d;
}

// Precision counts significant digits and must be at least 1; one stands before the point, so the
// format asks for one fewer. The value must be finite. Negative zero compares equal to 0 and comes
// back without a sign.
Digits FromDouble(double value, int precision) {
    if (value == 0) return Digits{};
    return FromScientific(fmt::format("{:.{}e}", std::fabs(value), precision - 1), std::signbit(value));
}

// Without a precision argument std::to_chars writes the fewest digits that read back as the same
// F. The type therefore matters: 0.1f gives "1", whereas the same value widened to double would
// need many more digits.
template <typename F>
Digits Shortest(F value) {
    if (value == 0) return Digits{};
    char buf[64];
    auto r = std::to_chars(buf, buf + sizeof buf, std::fabs(value), std::chars_format::scientific);
    return FromScientific(std::string_view(buf, static_cast<size_t>(r.ptr - buf)), std::signbit(value));
}

// Expects bare digits, as a sign would be counted as one. A comma goes in where the number of
// digits still to come is a multiple of three: 1234567 becomes 1,234,567.
std::string Group(std::string integer) {
    std::string out;
    const size_t n = integer.size();
    out.reserve(n + n / 3);
    for (size_t i = 0; i < n; ++i) {
        if (i && (n - i) % 3 == 0) out += ',';
        out += integer[i];
    }
    return out;
}

// Places beyond the stored digits are filled with zeros, so "15" with scale 4 gives 1500. The
// fraction is cut off, not rounded; callers that need rounding do it first.
std::string IntegerPart(const Digits& d) {
    if (d.scale <= 0) return "0";
    std::string s;
    for (int i = 0; i < d.scale; ++i)
        s += d.At(i);
    return s;
}

// Fixed notation with exactly `decimals` fraction digits.
std::string Fixed(Digits d, int decimals, bool grouping) {
    // Rounding comes first because a carry can raise the scale: 99.96 at one decimal becomes
    // 100.0, and both loops below must use the new scale. The digits are a copy, so the caller's
    // stay exact. The sign is left to Sign.
    d.Round(d.scale + decimals);
    std::string out = grouping ? Group(IntegerPart(d)) : IntegerPart(d);
    if (decimals > 0) {
        out += '.';
        for (int i = 0; i < decimals; ++i)
            out += d.At(d.scale + i);
    }
    return out;
}

// Pads to at least minDigits but does not cut longer exponents: 5 with three digits and plus set
// gives "+005".
std::string Exponent(int value, int minDigits, bool plus) {
    std::string out = value < 0 ? "-" : (plus ? "+" : "");
    std::string digits = std::to_string(std::abs(value));
    while (static_cast<int>(digits.size()) < minDigits)
        digits.insert(digits.begin(), '0');
    return out + digits;
}

// The general form of digits already cut to their precision.
std::string General(const Digits& d, int precision, char e) {
    if (d.digits.empty()) return "0";
    std::string out = d.negative ? "-" : "";
    // Scientific form is used when the integer part would need more digits than the precision, or
    // when more than three zeros follow the point: 0.0001 (scale -3) stays fixed, while 0.00001
    // (scale -4) becomes 1E-05.
    if (d.scale > precision || d.scale < -3) {
        out += d.digits[0];
        if (d.digits.size() > 1) {
            out += '.';
            out.append(d.digits, 1);
        }
        out += e;
        out += Exponent(d.scale - 1, 2, true);
        return out;
    }
    out += IntegerPart(d);
    if (static_cast<int>(d.digits.size()) > d.scale) {
        out += '.';
        // For a value below 0.1 the start index is negative, and At turns those places into the
        // zeros after the point.
        for (int i = d.scale; i < static_cast<int>(d.digits.size()); ++i)
            out += d.At(i);
    }
    return out;
}

struct Standard {
    char kind = 0;
    // -1 means that no precision was given, which differs from an explicit 0: "N" shows two
    // decimals, "N0" none.
    int precision = -1;
};

// A standard format is one letter with at most two digits, such as "N2". False sends the format to
// Custom, as for "0.00". The letter itself is not checked here; FormatDigits throws for one it
// does not know.
bool ParseStandard(std::string_view format, Standard& s) {
    if (format.empty()) {
        s.kind = 'G';
        return true;
    }
    if (!IsAlpha(format[0]) || format.size() > 3) return false;
    for (char c : format.substr(1))
        if (!IsDigit(c)) return false;
    s.kind = format[0];
    if (format.size() > 1) std::from_chars(format.data() + 1, format.data() + format.size(), s.precision);
    return true;
}

// A negative number whose shown digits are all zero shows no sign.
std::string Sign(const Digits& d, std::string body) {
    // The text is searched, not the digits, because Fixed rounds its own copy: -0.004 as "N2"
    // still has a digit in d, but its body is "0.00".
    const bool nonZero = body.find_first_of("123456789") != std::string::npos;
    if (d.negative && nonZero) body.insert(body.begin(), '-');
    return body;
}

// A custom pattern: literal prefix, placeholders ('0', '#', ',', '.'), literal suffix.
std::string Custom(Digits d, std::string_view format) {
    std::string prefix, suffix;
    int intZeros = 0, fracZeros = 0, fracAll = 0;
    bool grouping = false, inFraction = false, seenPlaceholder = false, seenZero = false, percent = false;
    // Literals go to the prefix until the first placeholder or decimal point, and to the suffix
    // from then on, even when they stand between placeholders.
    std::string* literal = &prefix;
    for (size_t i = 0; i < format.size(); ++i) {
        const char c = format[i];
        if (c == '0' || c == '#') {
            seenPlaceholder = true;
            literal = &suffix;
            if (inFraction) {
                ++fracAll;
                // Holds the position of the last '0', so any '#' before it counts as required too:
                // "0.#0" has two required decimals.
                if (c == '0') fracZeros = fracAll;
            } else if (c == '0' || seenZero) {
                // After the first '0', later '#' characters in the integer part also count as
                // required digits, so "0##" pads to three.
                seenZero = true;
                ++intZeros;
            }
        } else if (c == '.' && !inFraction) {
            inFraction = true;
            literal = &suffix;
        } else if (c == ',' && !inFraction) {
            if (seenPlaceholder) grouping = true;
        } else if (c == '%') {
            percent = true;
            *literal += c;
        } else if (c == '\\' && i + 1 < format.size()) {
            *literal += format[++i];
        } else if (c == '\'' || c == '"') {
            const size_t end = format.find(c, i + 1);
            *literal +=
                format.substr(i + 1, end == std::string_view::npos ? std::string_view::npos : end - i - 1);
            // The loop's own increment then steps past the closing quote. An unclosed quote takes
            // the rest of the pattern as literal text and ends the loop.
            i = end == std::string_view::npos ? format.size() : end;
        } else {
            *literal += c;
        }
    }
    // Multiplies by 100. Zero is left out because a scale of 2 without digits would print as "00".
    if (percent && !d.digits.empty()) d.scale += 2;
    d.Round(d.scale + fracAll);
    // A value below 1 has no integer digits of its own here, so "#.##" shows 0.5 as ".5", while
    // "0.##" gets its zero from the padding below.
    std::string integer = d.scale > 0 ? IntegerPart(d) : "";
    while (static_cast<int>(integer.size()) < intZeros)
        integer.insert(integer.begin(), '0');
    // Grouping follows padding, so the added zeros are grouped too: 5 as "0,000" gives 0,005.
    if (grouping) integer = Group(integer);
    std::string fraction;
    for (int i = 0; i < fracAll; ++i)
        fraction += d.At(d.scale + i);
    // Optional zeros are removed back to the last required place. If nothing remains, the decimal
    // point is dropped as well: 2 as "0.##" gives "2".
    while (static_cast<int>(fraction.size()) > fracZeros && !fraction.empty() && fraction.back() == '0')
        fraction.pop_back();
    std::string out = prefix + integer;
    if (!fraction.empty()) {
        out += '.';
        out += fraction;
    }
    out += suffix;
    // The sign stands before the literal prefix, so -5 as "$0" gives "-$5". Round has already
    // cleared the digits of a value that vanished, which then gets no sign.
    if (d.negative && !d.digits.empty()) out.insert(out.begin(), '-');
    return out;
}

// `exact` serves the fixed, exponent and custom forms. digitsFor lets 'G' fetch a floating value
// again at the requested precision instead of rounding digits that were already rounded; for
// integers it returns the full digits whatever it is asked.
std::string FormatDigits(const Digits& exact, bool integral, int defaultPrecision, std::string_view format,
                         const std::function<Digits(int)>& digitsFor) {
    Standard s;
    if (!ParseStandard(format, s)) return Custom(exact, format);
    const int p = s.precision;
    switch (s.kind) {
        case 'G':
        case 'g': {
            if (integral && p <= 0) return Sign(exact, exact.digits.empty() ? "0" : IntegerPart(exact));
            Digits d = p > 0 ? digitsFor(p) : digitsFor(defaultPrecision);
            const int precision = p > 0 ? p : defaultPrecision;
            // Needed for integers, whose digitsFor ignores the precision: 1234 as "G3" is cut to
            // "123" with scale 4 and prints as 1.23E+03.
            d.Round(precision);
            return General(d, integral && p <= 0 ? 99 : precision, s.kind == 'g' ? 'e' : 'E');
        }
        case 'N':
        case 'n':
            return Sign(exact, Fixed(exact, p < 0 ? 2 : p, true));
        case 'F':
        case 'f':
            return Sign(exact, Fixed(exact, p < 0 ? 2 : p, false));
        case 'C':
        case 'c':
            // The '$' goes in before Sign runs, so a negative amount reads "-$1.50".
            return Sign(exact, Fixed(exact, p < 0 ? 2 : p, true).insert(0, 1, '$'));
        case 'P':
        case 'p': {
            Digits d = exact;
            // Zero keeps scale 0, or it would print as "00.00 %".
            if (!d.digits.empty()) d.scale += 2;
            return Sign(d, Fixed(d, p < 0 ? 2 : p, true) + " %");
        }
        case 'E':
        case 'e': {
            const int precision = p < 0 ? 6 : p;
            Digits d = exact;
            // One digit stands before the point, so precision + 1 digits are kept: 1234.5 as "E2"
            // gives 1.23E+003.
            d.Round(precision + 1);
            std::string body(1, d.At(0));
            if (precision > 0) {
                body += '.';
                for (int i = 1; i <= precision; ++i)
                    body += d.At(i);
            }
            body += s.kind;
            // Zero has scale 0, which would otherwise show an exponent of -1.
            body += Exponent(d.digits.empty() ? 0 : d.scale - 1, 3, true);
            return Sign(d, body);
        }
        case 'D':
        case 'd': {
            if (!integral) throw std::invalid_argument("Format specifier was invalid.");
            std::string body = exact.digits.empty() ? "0" : IntegerPart(exact);
            // The precision is a minimum digit count that leaves out the sign: -5 as "D3" gives
            // -005.
            while (static_cast<int>(body.size()) < p)
                body.insert(body.begin(), '0');
            return Sign(exact, body);
        }
        case 'R':
        case 'r':
            if (integral) return Sign(exact, exact.digits.empty() ? "0" : IntegerPart(exact));
            return General(digitsFor(0), 15, 'E');
        default:
            throw std::invalid_argument("Format specifier was invalid.");
    }
}

// The format must have passed IsHexFormat, since its first character is read unchecked. That
// letter's case selects the case of the digits, and the precision is a minimum width: 255 as "X4"
// gives 00FF.
std::string Hex(uint64_t value, std::string_view format) {
    std::string out = format[0] == 'X' ? fmt::format("{:X}", value) : fmt::format("{:x}", value);
    int p = 0;
    if (format.size() > 1) std::from_chars(format.data() + 1, format.data() + format.size(), p);
    while (static_cast<int>(out.size()) < p)
        out.insert(out.begin(), '0');
    return out;
}

bool IsHexFormat(std::string_view format) {
    Standard s;
    return ParseStandard(format, s) && (s.kind == 'X' || s.kind == 'x');
}

template <typename F>
std::string FormatFloating(F value, std::string_view format, int precision) {
    // NaN and infinities are dealt with first, whatever the format, because Digits cannot
    // represent them.
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    if (IsHexFormat(format)) throw std::invalid_argument("Format specifier was invalid.");
    const bool general = format.empty() || format == "G" || format == "g";
    // A float takes its shortest digits here; 15 digits of the widened double would show 0.1f as
    // 0.100000001490116.
    if (format == "R" || format == "r" || (general && std::is_same_v<F, float>))
        return General(Shortest(value), 15, format == "g" ? 'e' : 'E');
    if (general) {
        Digits d = FromDouble(static_cast<double>(value), 15);
        return General(d, 15, format == "g" ? 'e' : 'E');
    }
    // Fixed, exponent and custom forms see just `precision` significant digits, and later places
    // print as zeros. "G17" still gets 17, through the callback.
    const Digits exact = FromDouble(static_cast<double>(value), precision);
    return FormatDigits(exact, false, precision, format,
                        [&](int p) { return FromDouble(static_cast<double>(value), p > 0 ? p : precision); });
}

// Accepts outer white space, one sign and decimal digits, without separators. `result` is written
// only on success.
template <typename T>
bool ParseInteger(std::string_view text, T& result) {
    text = Trim(text);
    bool negative = false;
    if (!text.empty() && (text[0] == '+' || text[0] == '-')) {
        negative = text[0] == '-';
        text.remove_prefix(1);
    }
    if (text.empty()) return false;
    uint64_t magnitude = 0;
    for (char c : text) {
        if (!IsDigit(c)) return false;
        const uint64_t digit = static_cast<uint64_t>(c - '0');
        // Tested before multiplying, so the accumulator cannot wrap.
        if (magnitude > (std::numeric_limits<uint64_t>::max() - digit) / 10) return false;
        magnitude = magnitude * 10 + digit;
    }
    if constexpr (std::is_signed_v<T>) {
        // The negative side reaches one further: for int32_t, -2147483648 is accepted and
        // 2147483648 is not.
        const uint64_t limit = static_cast<uint64_t>(std::numeric_limits<T>::max()) + (negative ? 1 : 0);
        if (magnitude > limit) return false;
        // The subtraction is unsigned and wraps, so the minimum value needs no signed negation,
        // which would overflow.
        result = negative ? static_cast<T>(0 - magnitude) : static_cast<T>(magnitude);
    } else {
        // "-0" is still valid for an unsigned type.
        if (negative && magnitude != 0) return false;
        result = static_cast<T>(magnitude);
    }
    return true;
}

}  // namespace

std::string Culture::FormatNumber(int64_t value, std::string_view format) {
    // Hex shows the two's complement bits, so -1 as "X" gives sixteen F digits and no minus sign.
    if (IsHexFormat(format)) return Hex(static_cast<uint64_t>(value), format);
    const bool negative = value < 0;
    // Negating after the cast also gives the right magnitude for INT64_MIN, which has no positive
    // int64_t counterpart.
    const Digits d =
        FromUnsigned(negative ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value), negative);
    return FormatDigits(d, true, 19, format, [&](int) { return d; });
}

std::string Culture::FormatNumber(uint64_t value, std::string_view format) {
    if (IsHexFormat(format)) return Hex(value, format);
    const Digits d = FromUnsigned(value, false);
    return FormatDigits(d, true, 20, format, [&](int) { return d; });
}

std::string Culture::FormatNumber(double value, std::string_view format) {
    return FormatFloating(value, format, 15);
}
std::string Culture::FormatNumber(float value, std::string_view format) {
    return FormatFloating(value, format, 7);
}

bool Culture::TryParseInt32(std::string_view text, int32_t& result) {
    return ParseInteger(text, result);
}
bool Culture::TryParseInt64(std::string_view text, int64_t& result) {
    return ParseInteger(text, result);
}
bool Culture::TryParseUInt64(std::string_view text, uint64_t& result) {
    return ParseInteger(text, result);
}

// The special words must match in case. Other text is checked by hand and copied, because
// std::from_chars accepts neither commas nor a leading '+'. `result` changes only on success.
bool Culture::TryParseDouble(std::string_view text, double& result) {
    text = Trim(text);
    if (text == "NaN") {
        result = std::numeric_limits<double>::quiet_NaN();
        return true;
    }
    if (text == "Infinity" || text == "+Infinity" || text == "-Infinity") {
        result = text[0] == '-' ? -std::numeric_limits<double>::infinity()
                                : std::numeric_limits<double>::infinity();
        return true;
    }
    // Copy without thousands separators, checking the shape as we go.
    std::string clean;
    clean.reserve(text.size());
    size_t i = 0;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        if (text[i] == '-') clean += '-';
        ++i;
    }
    int digits = 0;
    // Commas may stand anywhere after the first digit, whatever the group size; after the decimal
    // point they end the number and fail the length check below.
    while (i < text.size() && (IsDigit(text[i]) || (text[i] == ',' && digits > 0))) {
        if (text[i] != ',') {
            clean += text[i];
            ++digits;
        }
        ++i;
    }
    if (i < text.size() && text[i] == '.') {
        clean += '.';
        ++i;
        while (i < text.size() && IsDigit(text[i])) {
            clean += text[i++];
            ++digits;
        }
    }
    // Digits on both sides of the point count together, so "5." and ".5" pass while "." fails.
    if (digits == 0) return false;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        // Written in lower case whatever the input had, so the search in the range-error branch
        // finds it.
        clean += 'e';
        ++i;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) clean += text[i++];
        int expDigits = 0;
        while (i < text.size() && IsDigit(text[i])) {
            clean += text[i++];
            ++expDigits;
        }
        if (expDigits == 0) return false;
    }
    if (i != text.size()) return false;
    double value = 0;
    const auto r = std::from_chars(clean.data(), clean.data() + clean.size(), value);
    if (r.ec == std::errc::result_out_of_range) {
        // Underflow reads as zero; overflow fails.
        const size_t e = clean.find('e');
        if (e != std::string::npos && clean[e + 1] == '-') {
            // The sign survives: "-1e-400" reads as -0.0.
            result = clean[0] == '-' ? -0.0 : 0.0;
            return true;
        }
        return false;
    }
    if (r.ec != std::errc() || r.ptr != clean.data() + clean.size()) return false;
    result = value;
    return true;
}

bool Culture::TryParseFloat(std::string_view text, float& result) {
    double value = 0;
    if (!TryParseDouble(text, value)) return false;
    // Infinity and NaN pass through, but a finite value beyond float's range, such as 1e39, fails
    // before the cast, whose result would be undefined.
    if (std::isfinite(value) && std::fabs(value) > static_cast<double>(std::numeric_limits<float>::max()))
        return false;
    result = static_cast<float>(value);
    return true;
}

}  // namespace Tarsil::System
