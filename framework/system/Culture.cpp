#include "framework/system/Culture.h"

#include <fmt/format.h>
#include <charconv>
#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <stdexcept>
#include <vector>

namespace Tarsil::System {

namespace {

constexpr std::string_view MonthNames[12] = {"January",   "February", "March",    "April",
                                             "May",       "June",     "July",     "August",
                                             "September", "October",  "November", "December"};
constexpr std::string_view DayNames[7] = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                          "Thursday", "Friday", "Saturday"};

bool IsSpace(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}
bool IsAlpha(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
char Lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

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

// ---- numbers ----

// A decimal number as significant digits: value = 0.d1d2d3... * 10^scale. No digits is zero.
struct Digits {
    bool negative = false;
    std::string digits;
    int scale = 0;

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
        if (keep >= static_cast<int>(digits.size())) return;
        if (keep < 0) {
            digits.clear();
            Normalize();
            return;
        }
        const bool up = digits[static_cast<size_t>(keep)] >= '5';
        digits.resize(static_cast<size_t>(keep));
        if (up) {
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
        Normalize();
    }

    char At(int index) const {
        return index >= 0 && index < static_cast<int>(digits.size()) ? digits[static_cast<size_t>(index)]
                                                                     : '0';
    }
};

Digits FromUnsigned(uint64_t magnitude, bool negative) {
    Digits d;
    d.negative = negative;
    d.digits = std::to_string(magnitude);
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
    std::from_chars(text.data() + e + 1 + (text[e + 1] == '+' ? 1 : 0), text.data() + text.size(), exponent);
    for (char c : text.substr(0, e))
        if (IsDigit(c)) d.digits += c;
    d.scale = exponent + 1;
    d.Normalize();
    return d;
}

Digits FromDouble(double value, int precision) {
    if (value == 0) return Digits{};
    return FromScientific(fmt::format("{:.{}e}", std::fabs(value), precision - 1), std::signbit(value));
}

template <typename F>
Digits Shortest(F value) {
    if (value == 0) return Digits{};
    char buf[64];
    auto r = std::to_chars(buf, buf + sizeof buf, std::fabs(value), std::chars_format::scientific);
    return FromScientific(std::string_view(buf, static_cast<size_t>(r.ptr - buf)), std::signbit(value));
}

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

std::string IntegerPart(const Digits& d) {
    if (d.scale <= 0) return "0";
    std::string s;
    for (int i = 0; i < d.scale; ++i)
        s += d.At(i);
    return s;
}

// Fixed notation with exactly `decimals` fraction digits.
std::string Fixed(Digits d, int decimals, bool grouping) {
    d.Round(d.scale + decimals);
    std::string out = grouping ? Group(IntegerPart(d)) : IntegerPart(d);
    if (decimals > 0) {
        out += '.';
        for (int i = 0; i < decimals; ++i)
            out += d.At(d.scale + i);
    }
    return out;
}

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
        for (int i = d.scale; i < static_cast<int>(d.digits.size()); ++i)
            out += d.At(i);
    }
    return out;
}

struct Standard {
    char kind = 0;
    int precision = -1;
};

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
    const bool nonZero = body.find_first_of("123456789") != std::string::npos;
    if (d.negative && nonZero) body.insert(body.begin(), '-');
    return body;
}

// A custom pattern: literal prefix, placeholders ('0', '#', ',', '.'), literal suffix.
std::string Custom(Digits d, std::string_view format) {
    std::string prefix, suffix;
    int intZeros = 0, fracZeros = 0, fracAll = 0;
    bool grouping = false, inFraction = false, seenPlaceholder = false, seenZero = false, percent = false;
    std::string* literal = &prefix;
    for (size_t i = 0; i < format.size(); ++i) {
        const char c = format[i];
        if (c == '0' || c == '#') {
            seenPlaceholder = true;
            literal = &suffix;
            if (inFraction) {
                ++fracAll;
                if (c == '0') fracZeros = fracAll;
            } else if (c == '0' || seenZero) {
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
            i = end == std::string_view::npos ? format.size() : end;
        } else {
            *literal += c;
        }
    }
    if (percent && !d.digits.empty()) d.scale += 2;
    d.Round(d.scale + fracAll);
    std::string integer = d.scale > 0 ? IntegerPart(d) : "";
    while (static_cast<int>(integer.size()) < intZeros)
        integer.insert(integer.begin(), '0');
    if (grouping) integer = Group(integer);
    std::string fraction;
    for (int i = 0; i < fracAll; ++i)
        fraction += d.At(d.scale + i);
    while (static_cast<int>(fraction.size()) > fracZeros && !fraction.empty() && fraction.back() == '0')
        fraction.pop_back();
    std::string out = prefix + integer;
    if (!fraction.empty()) {
        out += '.';
        out += fraction;
    }
    out += suffix;
    if (d.negative && !d.digits.empty()) out.insert(out.begin(), '-');
    return out;
}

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
            return Sign(exact, Fixed(exact, p < 0 ? 2 : p, true).insert(0, 1, '$'));
        case 'P':
        case 'p': {
            Digits d = exact;
            if (!d.digits.empty()) d.scale += 2;
            return Sign(d, Fixed(d, p < 0 ? 2 : p, true) + " %");
        }
        case 'E':
        case 'e': {
            const int precision = p < 0 ? 6 : p;
            Digits d = exact;
            d.Round(precision + 1);
            std::string body(1, d.At(0));
            if (precision > 0) {
                body += '.';
                for (int i = 1; i <= precision; ++i)
                    body += d.At(i);
            }
            body += s.kind;
            body += Exponent(d.digits.empty() ? 0 : d.scale - 1, 3, true);
            return Sign(d, body);
        }
        case 'D':
        case 'd': {
            if (!integral) throw std::invalid_argument("Format specifier was invalid.");
            std::string body = exact.digits.empty() ? "0" : IntegerPart(exact);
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
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    if (IsHexFormat(format)) throw std::invalid_argument("Format specifier was invalid.");
    const bool general = format.empty() || format == "G" || format == "g";
    if (format == "R" || format == "r" || (general && std::is_same_v<F, float>))
        return General(Shortest(value), 15, format == "g" ? 'e' : 'E');
    if (general) {
        Digits d = FromDouble(static_cast<double>(value), 15);
        return General(d, 15, format == "g" ? 'e' : 'E');
    }
    const Digits exact = FromDouble(static_cast<double>(value), precision);
    return FormatDigits(exact, false, precision, format,
                        [&](int p) { return FromDouble(static_cast<double>(value), p > 0 ? p : precision); });
}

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
        if (magnitude > (std::numeric_limits<uint64_t>::max() - digit) / 10) return false;
        magnitude = magnitude * 10 + digit;
    }
    if constexpr (std::is_signed_v<T>) {
        const uint64_t limit = static_cast<uint64_t>(std::numeric_limits<T>::max()) + (negative ? 1 : 0);
        if (magnitude > limit) return false;
        result = negative ? static_cast<T>(0 - magnitude) : static_cast<T>(magnitude);
    } else {
        if (negative && magnitude != 0) return false;
        result = static_cast<T>(magnitude);
    }
    return true;
}

// ---- dates ----

int64_t LocalOffsetTicks(const DateTime& value) {
    if (value.Kind() == DateTimeKind::Utc) return 0;
    return DateTime::SpecifyKind(value, DateTimeKind::Local).UtcOffset().Ticks();
}

std::string Offset(int64_t ticks, int width) {
    const char sign = ticks < 0 ? '-' : '+';
    const int64_t minutes = (ticks < 0 ? -ticks : ticks) / TimeSpan::TicksPerMinute;
    if (width == 1) return fmt::format("{}{}", sign, minutes / 60);
    if (width == 2) return fmt::format("{}{:02}", sign, minutes / 60);
    return fmt::format("{}{:02}:{:02}", sign, minutes / 60, minutes % 60);
}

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
            return "ddd, dd MMM yyyy HH':'mm':'ss 'GMT'";
        default:
            return {};
    }
}

size_t RepeatCount(std::string_view f, size_t i) {
    size_t n = 1;
    while (i + n < f.size() && f[i + n] == f[i])
        ++n;
    return n;
}

std::string FormatCustomDate(const DateTime& v, std::string_view f) {
    std::string out;
    const int32_t year = v.Year(), month = v.Month(), day = v.Day(), hour = v.Hour();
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
                if (n == 1)
                    out += std::to_string(year % 100);
                else if (n == 2)
                    out += fmt::format("{:02}", year % 100);
                else
                    out += fmt::format("{:0{}}", year, n);
                i += n;
                break;
            case 'h': {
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
                if (n > 7) throw std::invalid_argument("Input string was not in a correct format.");
                std::string digits = fmt::format("{:07}", fraction).substr(0, n);
                if (c == 'F') {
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
                if (v.Kind() == DateTimeKind::Utc)
                    out += 'Z';
                else if (v.Kind() == DateTimeKind::Local)
                    out += Offset(LocalOffsetTicks(v), 3);
                i += 1;
                break;
            case '\'':
            case '"': {
                const size_t end = f.find(c, i + 1);
                if (end == std::string_view::npos)
                    throw std::invalid_argument("Cannot find a matching quote character for the character '" +
                                                std::string(1, c) + "'.");
                out += f.substr(i + 1, end - i - 1);
                i = end + 1;
                break;
            }
            case '%':
                if (i + 1 < f.size() && f[i + 1] != '%') {
                    out += FormatCustomDate(v, f.substr(i + 1, 1));
                    i += 2;
                } else {
                    throw std::invalid_argument("Input string was not in a correct format.");
                }
                break;
            case '\\':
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

int MonthFromName(std::string_view word) {
    for (int m = 0; m < 12; ++m) {
        if (EqualsIgnoreCase(word, MonthNames[m]) || EqualsIgnoreCase(word, MonthNames[m].substr(0, 3)) ||
            (m == 8 && EqualsIgnoreCase(word, "Sept")))
            return m + 1;
    }
    return 0;
}

bool IsDayName(std::string_view word) {
    for (auto d : DayNames)
        if (EqualsIgnoreCase(word, d) || EqualsIgnoreCase(word, d.substr(0, 3))) return true;
    return false;
}

int32_t ExpandYear(uint64_t value, int digits) {
    if (digits <= 2) return static_cast<int32_t>(value < 30 ? 2000 + value : 1900 + value);
    return static_cast<int32_t>(value);
}

struct Token {
    enum Type { Number, Word, Symbol } type = Number;
    uint64_t number = 0;
    int digits = 0;
    std::string_view text;
    char symbol = 0;
};

// The tokens of one text. Each token takes at least one character, so a text's tokens fit in
// room for its length; a date's text is short and its tokens stay on the stack.
class TokenList {
public:
    explicit TokenList(size_t maxCount) {
        if (maxCount > Inline) m_Heap.resize(maxCount);
        m_Data = maxCount > Inline ? m_Heap.data() : m_Inline.items;
    }
    void push_back(const Token& t) { std::construct_at(m_Data + m_Size++, t); }
    size_t size() const { return m_Size; }
    bool empty() const { return m_Size == 0; }
    const Token& operator[](size_t i) const { return m_Data[i]; }

private:
    static constexpr size_t Inline = 32;
    // Left unmade until a token is added.
    union Room {
        Room() {}
        Token items[Inline];
    } m_Inline;
    std::vector<Token> m_Heap;
    Token* m_Data = nullptr;
    size_t m_Size = 0;
};

bool Tokenize(std::string_view s, TokenList& tokens) {
    for (size_t i = 0; i < s.size();) {
        const char c = s[i];
        if (IsSpace(c)) {
            ++i;
        } else if (IsDigit(c)) {
            Token t;
            t.type = Token::Number;
            const size_t start = i;
            while (i < s.size() && IsDigit(s[i])) {
                if (t.digits >= 18) return false;
                t.number = t.number * 10 + static_cast<uint64_t>(s[i++] - '0');
                ++t.digits;
            }
            t.text = s.substr(start, i - start);
            tokens.push_back(t);
        } else if (IsAlpha(c)) {
            Token t;
            t.type = Token::Word;
            const size_t start = i;
            while (i < s.size() && (IsAlpha(s[i]) || s[i] == '.'))
                ++i;
            t.text = s.substr(start, i - start);
            if (t.text.back() == '.') t.text.remove_suffix(1);
            tokens.push_back(t);
        } else {
            Token t;
            t.type = Token::Symbol;
            t.symbol = c;
            tokens.push_back(t);
            ++i;
        }
    }
    return true;
}

struct Parsed {
    int32_t year = 0, month = 0, day = 0;
    bool hasDate = false, hasTime = false;
    int64_t hour = 0, minute = 0, second = 0, fraction = 0;
    bool hasZone = false;
    int64_t zoneTicks = 0;
};

class DateReader {
public:
    explicit DateReader(const TokenList& t) : m_T(t) {}

    bool Read(Parsed& p) {
        SkipDayName();
        if (ReadIso(p)) return AtEnd();
        ReadDate(p);
        SkipSymbol(',');
        if (ReadTime(p)) {
            if (!p.hasDate) {
                SkipSymbol(',');
                ReadDate(p);
            }
        }
        ReadZone(p);
        return (p.hasDate || p.hasTime) && AtEnd();
    }

private:
    const Token* Peek(size_t ahead = 0) const {
        return m_I + ahead < m_T.size() ? &m_T[m_I + ahead] : nullptr;
    }
    bool IsSymbol(size_t ahead, char c) const {
        const Token* t = Peek(ahead);
        return t && t->type == Token::Symbol && t->symbol == c;
    }
    bool IsNumber(size_t ahead) const {
        const Token* t = Peek(ahead);
        return t && t->type == Token::Number;
    }
    bool IsWord(size_t ahead) const {
        const Token* t = Peek(ahead);
        return t && t->type == Token::Word;
    }
    bool AtEnd() const { return m_I == m_T.size(); }
    void SkipSymbol(char c) {
        if (IsSymbol(0, c)) ++m_I;
    }
    void SkipDayName() {
        if (IsWord(0) && IsDayName(Peek()->text)) {
            ++m_I;
            SkipSymbol(',');
        }
    }

    bool ReadIso(Parsed& p) {
        if (!(IsNumber(0) && Peek()->digits == 4 && IsSymbol(1, '-') && IsNumber(2) && IsSymbol(3, '-') &&
              IsNumber(4)))
            return false;
        p.year = static_cast<int32_t>(Peek(0)->number);
        p.month = static_cast<int32_t>(Peek(2)->number);
        p.day = static_cast<int32_t>(Peek(4)->number);
        p.hasDate = true;
        m_I += 5;
        // "2026-12-27T14:05:00" tokenizes the T as a word of its own.
        if (IsWord(0) && EqualsIgnoreCase(Peek()->text, "T")) ++m_I;
        ReadTime(p);
        ReadZone(p);
        return true;
    }

    void ReadDate(Parsed& p) {
        if (IsNumber(0) && (IsSymbol(1, '/') || IsSymbol(1, '-') || IsSymbol(1, '.')) && IsNumber(2)) {
            const char sep = Peek(1)->symbol;
            const Token& a = *Peek(0);
            const Token& b = *Peek(2);
            if (IsSymbol(3, sep) && IsNumber(4)) {
                const Token& c = *Peek(4);
                if (a.digits >= 3) {
                    p.year = static_cast<int32_t>(a.number);
                    p.month = static_cast<int32_t>(b.number);
                    p.day = static_cast<int32_t>(c.number);
                } else {
                    p.month = static_cast<int32_t>(a.number);
                    p.day = static_cast<int32_t>(b.number);
                    p.year = ExpandYear(c.number, c.digits);
                }
                m_I += 5;
            } else if (sep == '/') {
                p.month = static_cast<int32_t>(a.number);
                p.day = static_cast<int32_t>(b.number);
                p.year = DateTime::Now().Year();
                m_I += 3;
            } else {
                return;  // "12.5" and "12-5" are not dates
            }
            p.hasDate = true;
        } else if (IsWord(0) && MonthFromName(Peek()->text) && IsNumber(1)) {
            p.month = MonthFromName(Peek()->text);
            const Token& n = *Peek(1);
            m_I += 2;
            if (n.digits >= 3) {
                p.year = static_cast<int32_t>(n.number);
                p.day = 1;
            } else {
                p.day = static_cast<int32_t>(n.number);
                SkipSymbol(',');
                if (IsNumber(0) && !IsSymbol(1, ':')) {
                    p.year = ExpandYear(Peek()->number, Peek()->digits);
                    ++m_I;
                } else {
                    p.year = DateTime::Now().Year();
                }
            }
            p.hasDate = true;
        } else if (IsNumber(0) && IsWord(1) && MonthFromName(Peek(1)->text)) {
            p.day = static_cast<int32_t>(Peek(0)->number);
            p.month = MonthFromName(Peek(1)->text);
            m_I += 2;
            SkipSymbol(',');
            if (IsNumber(0) && !IsSymbol(1, ':')) {
                p.year = ExpandYear(Peek()->number, Peek()->digits);
                ++m_I;
            } else {
                p.year = DateTime::Now().Year();
            }
            p.hasDate = true;
        }
    }

    bool ReadDesignator(Parsed& p) {
        if (!IsWord(0)) return true;
        const std::string_view w = Peek()->text;
        const bool am = EqualsIgnoreCase(w, "AM") || EqualsIgnoreCase(w, "A");
        const bool pm = EqualsIgnoreCase(w, "PM") || EqualsIgnoreCase(w, "P");
        if (!am && !pm) return true;
        ++m_I;
        if (p.hour > 12) return false;
        if (am && p.hour == 12) p.hour = 0;
        if (pm && p.hour < 12) p.hour += 12;
        return true;
    }

    bool ReadTime(Parsed& p) {
        if (IsNumber(0) && IsSymbol(1, ':') && IsNumber(2)) {
            p.hour = static_cast<int64_t>(Peek(0)->number);
            p.minute = static_cast<int64_t>(Peek(2)->number);
            m_I += 3;
            if (IsSymbol(0, ':') && IsNumber(1)) {
                p.second = static_cast<int64_t>(Peek(1)->number);
                m_I += 2;
                if (IsSymbol(0, '.') && IsNumber(1)) {
                    // Seven digits are ticks; more are cut off.
                    int64_t f = static_cast<int64_t>(Peek(1)->number);
                    for (int d = Peek(1)->digits; d < 7; ++d)
                        f *= 10;
                    for (int d = Peek(1)->digits; d > 7; --d)
                        f /= 10;
                    p.fraction = f;
                    m_I += 2;
                }
            }
        } else if (IsNumber(0) && IsWord(1) &&
                   (EqualsIgnoreCase(Peek(1)->text, "AM") || EqualsIgnoreCase(Peek(1)->text, "PM"))) {
            p.hour = static_cast<int64_t>(Peek(0)->number);
            m_I += 1;
        } else {
            return false;
        }
        p.hasTime = true;
        if (!ReadDesignator(p)) p.hour = 99;
        return true;
    }

    void ReadZone(Parsed& p) {
        if (IsWord(0) && (EqualsIgnoreCase(Peek()->text, "Z") || EqualsIgnoreCase(Peek()->text, "GMT") ||
                          EqualsIgnoreCase(Peek()->text, "UTC"))) {
            p.hasZone = true;
            ++m_I;
        }
        if ((IsSymbol(0, '+') || IsSymbol(0, '-')) && IsNumber(1)) {
            const bool negative = Peek()->symbol == '-';
            const Token& h = *Peek(1);
            int64_t hours = static_cast<int64_t>(h.number), minutes = 0;
            m_I += 2;
            if (h.digits == 4) {
                hours = static_cast<int64_t>(h.number / 100);
                minutes = static_cast<int64_t>(h.number % 100);
            } else if (IsSymbol(0, ':') && IsNumber(1)) {
                minutes = static_cast<int64_t>(Peek(1)->number);
                m_I += 2;
            }
            if (hours > 14 || minutes > 59) {
                m_I = m_T.size() + 1;  // not at the end: fails
                return;
            }
            p.hasZone = true;
            p.zoneTicks =
                (negative ? -1 : 1) * (hours * TimeSpan::TicksPerHour + minutes * TimeSpan::TicksPerMinute);
        }
    }

    const TokenList& m_T;
    size_t m_I = 0;
};

bool Compose(const Parsed& p, DateTime& result) {
    int32_t year = p.year, month = p.month, day = p.day;
    if (!p.hasDate) {
        const DateTime today = DateTime::Now();
        year = today.Year();
        month = today.Month();
        day = today.Day();
    }
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 ||
        day > DateTime::DaysInMonth(year, month))
        return false;
    if (p.hour > 23 || p.minute > 59 || p.second > 59) return false;
    DateTime value(year, month, day, static_cast<int32_t>(p.hour), static_cast<int32_t>(p.minute),
                   static_cast<int32_t>(p.second));
    value = value.AddTicks(p.fraction);
    if (p.hasZone) {
        const int64_t utc = value.Ticks() - p.zoneTicks;
        if (utc < DateTime::MinTicks || utc > DateTime::MaxTicks) return false;
        value = DateTime(utc, DateTimeKind::Utc).ToLocalTime();
    }
    result = value;
    return true;
}

}  // namespace

std::string Culture::FormatNumber(int64_t value, std::string_view format) {
    if (IsHexFormat(format)) return Hex(static_cast<uint64_t>(value), format);
    const bool negative = value < 0;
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
    if (digits == 0) return false;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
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
    if (std::isfinite(value) && std::fabs(value) > static_cast<double>(std::numeric_limits<float>::max()))
        return false;
    result = static_cast<float>(value);
    return true;
}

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

std::string Culture::FormatDateTime(const DateTime& value, std::string_view format) {
    if (format.empty()) format = "G";
    if (format.size() == 1) {
        const std::string_view pattern = StandardPattern(format[0]);
        if (pattern.empty()) throw std::invalid_argument("Input string was not in a correct format.");
        if (format[0] == 'U') return FormatCustomDate(value.ToUniversalTime(), pattern);
        if ((format[0] == 'R' || format[0] == 'r') && value.Kind() == DateTimeKind::Local)
            return FormatCustomDate(value.ToUniversalTime(), pattern);
        return FormatCustomDate(value, pattern);
    }
    return FormatCustomDate(value, format);
}

bool Culture::TryParseDateTime(std::string_view text, DateTime& result) {
    const std::string_view trimmed = Trim(text);
    TokenList tokens(trimmed.size());
    if (!Tokenize(trimmed, tokens) || tokens.empty()) return false;
    Parsed p;
    DateReader reader(tokens);
    if (!reader.Read(p)) return false;
    return Compose(p, result);
}

bool Culture::TryParseDateTimeExact(std::string_view text, std::string_view format, DateTime& result) {
    if (format.size() == 1) {
        const std::string_view pattern = StandardPattern(format[0]);
        if (pattern.empty()) return false;
        format = pattern;
    }
    Parsed p;
    p.hasDate = false;
    bool anyDate = false, pm = false, am = false;
    size_t t = 0;
    auto number = [&](size_t minDigits, size_t maxDigits, int64_t& out) {
        size_t n = 0;
        int64_t v = 0;
        while (t < text.size() && n < maxDigits && IsDigit(text[t])) {
            v = v * 10 + (text[t++] - '0');
            ++n;
        }
        out = v;
        return n >= minDigits;
    };
    auto word = [&](auto names, size_t count, bool abbreviated, int& index) {
        for (size_t k = 0; k < count; ++k) {
            const std::string_view name = abbreviated ? names[k].substr(0, 3) : names[k];
            if (EqualsIgnoreCase(text.substr(t, name.size()), name)) {
                t += name.size();
                index = static_cast<int>(k);
                return true;
            }
        }
        return false;
    };
    for (size_t i = 0; i < format.size();) {
        const char c = format[i];
        const size_t n = RepeatCount(format, i);
        int64_t v = 0;
        int index = 0;
        switch (c) {
            case 'd':
                if (n <= 2) {
                    if (!number(n, 2, v)) return false;
                    p.day = static_cast<int32_t>(v);
                    anyDate = true;
                } else if (!word(DayNames, 7, n == 3, index)) {
                    return false;
                }
                break;
            case 'M':
                if (n <= 2) {
                    if (!number(n, 2, v)) return false;
                    p.month = static_cast<int32_t>(v);
                } else {
                    if (!word(MonthNames, 12, n == 3, index)) return false;
                    p.month = index + 1;
                }
                anyDate = true;
                break;
            case 'y':
                if (!number(n <= 2 ? n : n, n <= 2 ? 2 : std::max<size_t>(n, 4), v)) return false;
                p.year = n <= 2 ? ExpandYear(static_cast<uint64_t>(v), 2) : static_cast<int32_t>(v);
                anyDate = true;
                break;
            case 'h':
            case 'H':
                if (!number(n >= 2 ? 2 : 1, 2, v)) return false;
                p.hour = v;
                if (c == 'h' && (v < 1 || v > 12)) return false;
                break;
            case 'm':
                if (!number(n >= 2 ? 2 : 1, 2, v)) return false;
                p.minute = v;
                break;
            case 's':
                if (!number(n >= 2 ? 2 : 1, 2, v)) return false;
                p.second = v;
                break;
            case 'f':
            case 'F': {
                const size_t before = t;
                if (!number(c == 'f' ? n : 0, n, v)) return false;
                for (size_t d = t - before; d < 7; ++d)
                    v *= 10;
                p.fraction = v;
                break;
            }
            case 't': {
                const std::string_view rest = text.substr(t);
                if (n == 1 ? EqualsIgnoreCase(rest.substr(0, 1), "A")
                           : EqualsIgnoreCase(rest.substr(0, 2), "AM"))
                    am = true;
                else if (n == 1 ? EqualsIgnoreCase(rest.substr(0, 1), "P")
                                : EqualsIgnoreCase(rest.substr(0, 2), "PM"))
                    pm = true;
                else
                    return false;
                t += n == 1 ? 1 : 2;
                break;
            }
            case 'K':
            case 'z': {
                if (t < text.size() && (text[t] == 'Z' || text[t] == 'z') && c == 'K') {
                    ++t;
                    p.hasZone = true;
                    break;
                }
                if (t >= text.size() || (text[t] != '+' && text[t] != '-')) {
                    if (c == 'K') break;
                    return false;
                }
                const bool negative = text[t++] == '-';
                int64_t hours = 0, minutes = 0;
                if (!number(1, 2, hours)) return false;
                if (t < text.size() && text[t] == ':') {
                    ++t;
                    if (!number(2, 2, minutes)) return false;
                }
                p.hasZone = true;
                p.zoneTicks = (negative ? -1 : 1) *
                              (hours * TimeSpan::TicksPerHour + minutes * TimeSpan::TicksPerMinute);
                break;
            }
            case '\'':
            case '"': {
                const size_t end = format.find(c, i + 1);
                if (end == std::string_view::npos) return false;
                const std::string_view lit = format.substr(i + 1, end - i - 1);
                if (text.substr(t, lit.size()) != lit) return false;
                t += lit.size();
                i = end + 1;
                continue;
            }
            case '\\':
                if (i + 1 >= format.size() || t >= text.size() || text[t] != format[i + 1]) return false;
                ++t;
                i += 2;
                continue;
            case '%':
                i += 1;
                continue;
            default:
                for (size_t k = 0; k < n; ++k) {
                    if (t >= text.size() || text[t] != c) return false;
                    ++t;
                }
                break;
        }
        i += n;
    }
    if (t != text.size()) return false;
    if (am || pm) {
        if (p.hour > 12) return false;
        if (am && p.hour == 12) p.hour = 0;
        if (pm && p.hour < 12) p.hour += 12;
    }
    if (anyDate) {
        p.hasDate = true;
        if (p.year == 0) p.year = DateTime::Now().Year();
        if (p.month == 0) p.month = 1;
        if (p.day == 0) p.day = 1;
    }
    return Compose(p, result);
}

std::string_view Culture::MonthName(int32_t month) {
    if (month < 1 || month > 12) throw std::out_of_range("Month must be between one and twelve.");
    return MonthNames[month - 1];
}
std::string_view Culture::AbbreviatedMonthName(int32_t month) {
    return MonthName(month).substr(0, 3);
}
std::string_view Culture::DayName(DayOfWeek day) {
    return DayNames[static_cast<int>(day) % 7];
}
std::string_view Culture::AbbreviatedDayName(DayOfWeek day) {
    return DayName(day).substr(0, 3);
}

}  // namespace Tarsil::System
