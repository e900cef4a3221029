// Date parsing of Culture: the lenient reading and the exact one.
#include "framework/system/Culture.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "framework/system/CultureInternals.h"

namespace Tarsil::System {

using namespace CultureInternals;

namespace {

// Returns 1 to 12, or 0 for no month, so callers can use the result as a yes or no. Besides the
// full name and its first three letters it takes "Sept". A dot after an abbreviation has already
// been removed by Tokenize.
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

constexpr int64_t MAX_YEAR = 9999;
constexpr size_t MAX_FRACTION_DIGITS = 7;

// The count of written digits decides, not the value: "29" becomes 2029 and "30" becomes 1930, but
// "0029" stays the year 29.
int32_t ExpandYear(uint64_t value, int digits) {
    if (digits <= 2) return static_cast<int32_t>(value < 30 ? 2000 + value : 1900 + value);
    return static_cast<int32_t>(value);
}

// The digit count is kept next to the number because leading zeros carry meaning: "05" is number 5
// with 2 digits, which matters for years, fractions and offsets. The text is a view into the
// parsed string, which must outlive the token. A symbol fills only its own character.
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
    // The storage is chosen once and never grows, so maxCount must cover every later push_back.
    // For a short list m_Data points into this very object, which is why the list is handed on by
    // reference and not copied.
    explicit TokenList(size_t maxCount) {
        if (maxCount > Inline) m_Heap.resize(maxCount);
        m_Data = maxCount > Inline ? m_Heap.data() : m_Inline.items;
    }
    // The inline room holds no live objects at first, so the token is constructed in place instead
    // of being assigned.
    void push_back(const Token& t) { std::construct_at(m_Data + m_Size++, t); }
    size_t size() const { return m_Size; }
    bool empty() const { return m_Size == 0; }
    const Token& operator[](size_t i) const { return m_Data[i]; }

private:
    static constexpr size_t Inline = 32;
    // Left unmade until a token is added.
    union Room {
        // Needed because the default member values of Token would otherwise leave the union
        // without a usable default constructor.
        Room() {}
        Token items[Inline];
    } m_Inline;
    std::vector<Token> m_Heap;
    Token* m_Data = nullptr;
    size_t m_Size = 0;
};

// White space only separates tokens and is dropped, so "12 / 27 / 2026" reads like "12/27/2026".
// "Dec. 27, 2026" becomes the word "Dec", the number 27, a comma and the number 2026. An overlong
// run of digits is the one reason to fail here; odd symbols are left for the reader to refuse.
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
                // Eighteen digits always fit in a signed 64-bit integer, so the later casts to
                // int64_t keep the value.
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
            // Dots belong to a word so that "Dec." is one token, and a single dot at its end is
            // then removed. Dots inside stay: "p.m." becomes "p.m", which is no designator.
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

// What both ways of parsing fill in and Compose checks. A zero year, month or day has not been
// read yet, the fraction is in ticks, and zoneTicks counts only when hasZone is set. An hour of 99
// marks a time that was read but is impossible.
struct Parsed {
    int32_t year = 0, month = 0, day = 0;
    bool hasDate = false, hasTime = false;
    int64_t hour = 0, minute = 0, second = 0, fraction = 0;
    bool hasZone = false;
    int64_t zoneTicks = 0;
};

// Reads the tokens from left to right with m_I as the position. A reading method first looks ahead
// and moves m_I only when the shape fits, so the next method can try the same tokens. The position
// is not reset, so one reader serves one Read.
class DateReader {
public:
    explicit DateReader(const TokenList& t) : m_T(t) {}

    // Tries the ISO form first, then a date followed by a time, or a time followed by a date, and
    // last a zone. "Sun, 27 Dec 2026 14:05:00 GMT" loses its day name and comma, then gives its
    // date, time and zone in turn. Tokens left over at the end make the whole text fail, which is
    // why the single steps need not report what they could not read.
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
    // Null past the last token. IsSymbol, IsNumber and IsWord therefore double as bounds checks,
    // and a Peek result is dereferenced only after one of them has held for that position.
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
    // The day name is skipped without comparing it with the date, so "Mon, 27 Dec 2026" reads the
    // same as with "Sun".
    void SkipDayName() {
        if (IsWord(0) && IsDayName(Peek()->text)) {
            ++m_I;
            SkipSymbol(',');
        }
    }

    bool ReadIso(Parsed& p) {
        // Exactly four digits are needed for the year here; other year-first dates are left to
        // ReadDate.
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
        // Time and zone are both optional, so "2026-12-27" alone is complete. Whatever they do not
        // take is caught by the end check in Read.
        ReadTime(p);
        ReadZone(p);
        return true;
    }

    void ReadDate(Parsed& p) {
        if (IsNumber(0) && (IsSymbol(1, '/') || IsSymbol(1, '-') || IsSymbol(1, '.')) && IsNumber(2)) {
            const char sep = Peek(1)->symbol;
            const Token& a = *Peek(0);
            const Token& b = *Peek(2);
            // The second separator must equal the first for three numbers to count as one date.
            if (IsSymbol(3, sep) && IsNumber(4)) {
                const Token& c = *Peek(4);
                // Three or more digits in front mean year first, as in "2026/12/27". Otherwise the
                // order is month, day, year, and "12/27/26" gives 2026.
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
            // The digit count tells a year from a day: "December 2026" is the first of that month,
            // "December 27" a day.
            if (n.digits >= 3) {
                p.year = static_cast<int32_t>(n.number);
                p.day = 1;
            } else {
                p.day = static_cast<int32_t>(n.number);
                SkipSymbol(',');
                // A number followed by a colon is an hour and not a year, so "December 27 14:05"
                // keeps 14 for ReadTime and takes the current year.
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
            // The same test as after a month name: "27 Dec 14:05" has no year of its own.
            if (IsNumber(0) && !IsSymbol(1, ':')) {
                p.year = ExpandYear(Peek()->number, Peek()->digits);
                ++m_I;
            } else {
                p.year = DateTime::Now().Year();
            }
            p.hasDate = true;
        }
    }

    // Returns false only for a designator after an hour past 12. Any other word stays in place,
    // since it may be a zone such as GMT. 12 AM becomes 0, 12 PM stays 12 and 2 PM becomes 14.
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

    // Takes "14:05", "14:05:09", "14:05:09.25" or "2 PM", and leaves the position alone when none
    // of them fits. Ranges are not checked here but in Compose.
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
                    // The digit count sets the scale: ".5" gives 5000000 ticks, while ".05", also
                    // the number 5, gives 500000.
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
            // Moves past the hour only, because ReadDesignator below reads the AM or PM itself.
            m_I += 1;
        } else {
            return false;
        }
        p.hasTime = true;
        // The tokens have been used up, so the method still reports a time. The impossible hour
        // then makes Compose refuse a text such as "14:05 PM".
        if (!ReadDesignator(p)) p.hour = 99;
        return true;
    }

    // A zone name may stand alone, with an offset of zero, or be followed by an offset:
    // "GMT+02:00" means two hours ahead.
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
            // Four digits hold hours and minutes together: "-0530" splits into 5 and 30, the same
            // as "-05:30". With fewer digits and no colon the number is whole hours.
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
            // The sign applies to the sum, so "-05:30" is five and a half hours behind and not
            // five behind plus thirty minutes.
            p.zoneTicks =
                (negative ? -1 : 1) * (hours * TimeSpan::TicksPerHour + minutes * TimeSpan::TicksPerMinute);
        }
    }

    const TokenList& m_T;
    size_t m_I = 0;
};

// The common last step of both parsers: it checks the ranges, builds the value and applies the
// zone. The result is written only on success, so a failed parse leaves the caller's value alone.
// A time without a date falls on today.
bool Compose(const Parsed& p, DateTime& result) {
    int32_t year = p.year, month = p.month, day = p.day;
    if (!p.hasDate) {
        const DateTime today = DateTime::Now();
        year = today.Year();
        month = today.Month();
        day = today.Day();
    }
    // The order matters: DaysInMonth is asked only once year and month are known to be in range.
    // February 29, 2026 fails at this point.
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 ||
        day > DateTime::DaysInMonth(year, month))
        return false;
    // Upper bounds are enough, because the readers produce no negative numbers. The marker hour 99
    // is refused here too.
    if (p.hour > 23 || p.minute > 59 || p.second > 59) return false;
    DateTime value(year, month, day, static_cast<int32_t>(p.hour), static_cast<int32_t>(p.minute),
                   static_cast<int32_t>(p.second));
    value = value.AddTicks(p.fraction);
    if (p.hasZone) {
        // The offset is subtracted to reach UTC: "14:05-05:00" is 19:05 UTC, which is then turned
        // into local time. Near the ends of the calendar this can leave the valid range, as with
        // the first midnight of year 1 at +02:00, so the ticks are checked before a DateTime is
        // built from them.
        const int64_t utc = value.Ticks() - p.zoneTicks;
        if (utc < DateTime::MinTicks || utc > DateTime::MaxTicks) return false;
        value = DateTime(utc, DateTimeKind::Utc).ToLocalTime();
    }
    result = value;
    return true;
}

// The general pattern "12/27/2026 2:05:09 PM" (and its 24-hour form without a designator), which
// servers send in most answers, read straight from the characters: one space between date and time
// and before the designator, a four-digit year, one or two digits elsewhere. It fills `p` as the
// token reading would; false for any other shape, which the token reading then reads.
bool ReadGeneralPattern(std::string_view s, Parsed& p) {
    size_t i = 0;
    // Also fails when another digit follows, so that "123/" is refused instead of being read as
    // month 12.
    auto number = [&](size_t minDigits, size_t maxDigits, int64_t& out) {
        size_t n = 0;
        int64_t v = 0;
        while (i < s.size() && n < maxDigits && IsDigit(s[i])) {
            v = v * 10 + (s[i++] - '0');
            ++n;
        }
        out = v;
        return n >= minDigits && (i == s.size() || !IsDigit(s[i]));
    };
    auto symbol = [&](char c) {
        if (i == s.size() || s[i] != c) return false;
        ++i;
        return true;
    };
    int64_t month = 0, day = 0, year = 0;
    // The || chain runs from left to right and each call moves i, so the order of the calls is the
    // pattern itself. A mismatch can leave p partly filled, so after false it must not be used.
    if (!number(1, 2, month) || !symbol('/') || !number(1, 2, day) || !symbol('/') || !number(4, 4, year) ||
        !symbol(' ') || !number(1, 2, p.hour) || !symbol(':') || !number(1, 2, p.minute) || !symbol(':') ||
        !number(1, 2, p.second))
        return false;
    p.year = static_cast<int32_t>(year);
    p.month = static_cast<int32_t>(month);
    p.day = static_cast<int32_t>(day);
    p.hasDate = p.hasTime = true;
    if (i == s.size()) return true;
    // Exactly two characters must remain. The length is tested before s[i + 1] is read.
    if (!symbol(' ') || s.size() - i != 2 || (s[i + 1] != 'M' && s[i + 1] != 'm')) return false;
    const bool am = s[i] == 'A' || s[i] == 'a';
    const bool pm = s[i] == 'P' || s[i] == 'p';
    if (!am && !pm) return false;
    // As the token reading: an hour past 12 with a designator is no time.
    if (p.hour > 12)
        p.hour = 99;
    else if (am && p.hour == 12)
        p.hour = 0;
    else if (pm && p.hour < 12)
        p.hour += 12;
    return true;
}

}  // namespace

// Once the quick reading has recognised the shape, its outcome is final: "13/27/2026 2:05:09 PM"
// fails in Compose without a second attempt. Other shapes go through the tokens.
bool Culture::TryParseDateTime(std::string_view text, DateTime& result) {
    const std::string_view trimmed = Trim(text);
    if (Parsed quick; ReadGeneralPattern(trimmed, quick)) return Compose(quick, result);
    TokenList tokens(trimmed.size());
    if (!Tokenize(trimmed, tokens) || tokens.empty()) return false;
    // Starts from a new Parsed, since the quick reading may have set an hour or minute before it
    // gave up.
    Parsed p;
    DateReader reader(tokens);
    if (!reader.Read(p)) return false;
    return Compose(p, result);
}

// The pattern leads: i walks the format while t walks the text, and each field must match right
// where t stands. The text is not trimmed, so even surrounding spaces have to be in the pattern.
// The result changes only when Compose succeeds.
bool Culture::TryParseDateTimeExact(std::string_view text, std::string_view format, DateTime& result) {
    // As in formatting, a single letter names a standard pattern; a lone custom field needs a
    // percent sign, as in "%d".
    if (format.size() == 1) {
        const std::string_view pattern = StandardPattern(format[0]);
        if (pattern.empty()) return false;
        format = pattern;
    }
    Parsed p;
    p.hasDate = false;
    bool anyDate = false, pm = false, am = false;
    size_t t = 0;
    // A field of many pattern letters may take as many digits (leading zeros of a year); past
    // MAX_VALUE the value only says "too large", so that no run of digits can overflow it.
    constexpr int64_t MAX_VALUE = 1'000'000'000'000;
    // Stops at maxDigits without looking at the next character, so fields may touch: "yyyyMMdd"
    // splits "20261227" into 2026, 12 and 27.
    auto number = [&](size_t minDigits, size_t maxDigits, int64_t& out) {
        size_t n = 0;
        int64_t v = 0;
        while (t < text.size() && n < maxDigits && IsDigit(text[t])) {
            v = std::min<int64_t>(v * 10 + (text[t++] - '0'), MAX_VALUE);
            ++n;
        }
        out = v;
        return n >= minDigits;
    };
    // Matches a name at t in any letter case and moves past it. Near the end of the text substr
    // yields a shorter piece, which simply does not compare equal.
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
                    // "d" takes one or two digits, "dd" needs both. A written day name is only
                    // consumed: it neither sets the date nor has to agree with it.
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
                // "yyyy" takes exactly four digits, "yyy" three or four, and "yyyyy" needs five,
                // as in "02026". The limit is tested before the value is narrowed to 32 bits.
                if (!number(n, n <= 2 ? 2 : std::max<size_t>(n, 4), v) || v > MAX_YEAR) return false;
                p.year = n <= 2 ? ExpandYear(static_cast<uint64_t>(v), 2) : static_cast<int32_t>(v);
                anyDate = true;
                break;
            case 'h':
            case 'H':
                if (!number(n >= 2 ? 2 : 1, 2, v)) return false;
                p.hour = v;
                // A 12-hour field allows only 1 to 12. For 'H' the upper limit is left to Compose.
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
                // Seven digits are ticks; a longer fraction field is no valid pattern.
                if (n > MAX_FRACTION_DIGITS) return false;
                const size_t before = t;
                // 'f' needs all n digits, while 'F' accepts fewer or none, as the formatter may
                // have dropped trailing zeros.
                if (!number(c == 'f' ? n : 0, n, v)) return false;
                // Scales to ticks by the digits really read: "250" under "fff" becomes 2500000.
                for (size_t d = t - before; d < 7; ++d)
                    v *= 10;
                p.fraction = v;
                break;
            }
            case 't': {
                const std::string_view rest = text.substr(t);
                // The designator is only noted here, because "tt" may stand before the hour in the
                // pattern. It is applied after the walk.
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
                // K accepts a Z, an offset or nothing at all, matching what the formatter writes
                // for it. 'z' insists on an offset.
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
                // Quoted text must match exactly, letter case included. The index is already past
                // the closing quote, so continue skips the common step at the bottom of the loop.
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
                // Only the percent sign is passed over; the letter after it is read as an ordinary
                // field on the next turn.
                i += 1;
                continue;
            default:
                // Any other character stands for itself, and a run of it must appear in full: two
                // spaces in the pattern need two in the text.
                for (size_t k = 0; k < n; ++k) {
                    if (t >= text.size() || text[t] != c) return false;
                    ++t;
                }
                break;
        }
        i += n;
    }
    // Text left over after the pattern has ended is a mismatch.
    if (t != text.size()) return false;
    // The same rule as in ReadDesignator: 12 AM becomes 0, 2 PM becomes 14, and an hour past 12
    // fails.
    if (am || pm) {
        if (p.hour > 12) return false;
        if (am && p.hour == 12) p.hour = 0;
        if (pm && p.hour < 12) p.hour += 12;
    }
    // Fills the date parts that the pattern did not ask for: "MMMM d" takes the current year, and
    // "MMMM yyyy" the first of the month. Without any date field hasDate stays false and Compose
    // uses today.
    if (anyDate) {
        p.hasDate = true;
        if (p.year == 0) p.year = DateTime::Now().Year();
        if (p.month == 0) p.month = 1;
        if (p.day == 0) p.day = 1;
    }
    return Compose(p, result);
}

}  // namespace Tarsil::System
