#include "engine/core/LogFilter.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace Engine {

namespace {

// Longer names are no keys of ours; bounding them keeps every look-back and look-ahead short.
constexpr size_t kMaxKey = 64;
constexpr size_t kMaxEmailLocal = 64;
constexpr size_t kMaxEmailDomain = 255;

char LowerASCII(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

bool IsAlpha(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool IsAlnum(char c) {
    return IsAlpha(c) || (c >= '0' && c <= '9');
}

// Whether the text equals the lower-case word, ignoring ASCII case.
bool EqualsWord(std::string_view text, std::string_view word) {
    if (text.size() != word.size()) return false;
    for (size_t i = 0; i < text.size(); ++i)
        if (LowerASCII(text[i]) != word[i]) return false;
    return true;
}

// Whether the lower-case word occurs in the text, ignoring ASCII case.
bool ContainsWord(std::string_view text, std::string_view word) {
    if (text.size() < word.size()) return false;
    for (size_t at = 0; at + word.size() <= text.size(); ++at)
        if (EqualsWord(text.substr(at, word.size()), word)) return true;
    return false;
}

bool IsKeyChar(char c) {
    return IsAlnum(c) || c == '_' || c == '-' || c == '.';
}

// Where the value of key=value ends: a query's separators, white space, quotes and brackets.
bool EndsValue(char c) {
    return std::strchr("&# \t\r\n\"',;)]}<>|", c) != nullptr && c != '\0';
}

// Where a JSON value that is not a string ends.
bool EndsLiteral(char c) {
    return c == ',' || c == '}' || c == ']' || c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

bool IsEmailLocalChar(char c) {
    return IsAlnum(c) || c == '.' || c == '_' || c == '%' || c == '+' || c == '-';
}

bool IsDomainChar(char c) {
    return IsAlnum(c) || c == '.' || c == '-';
}

bool IsMaskedKey(std::string_view key, bool inQuery) {
    return LogFilter::IsSecretKey(key) || LogFilter::IsPlayerKey(key, inQuery);
}

// The end of a string that starts after an opening quote: its closing quote, or the text's end.
size_t StringEnd(std::string_view text, size_t from) {
    size_t at = from;
    while (at < text.size() && text[at] != '"')
        at += text[at] == '\\' ? 2 : 1;
    return std::min(at, text.size());
}

// Where to cut a piece so that it keeps at most `limit` bytes from its start, backing off to the
// start of a UTF-8 character.
size_t HeadEnd(std::string_view text, size_t limit) {
    if (limit >= text.size()) return text.size();
    size_t at = limit;
    while (at > 0 && (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80)
        --at;
    return at;
}

// Where to cut a piece so that it keeps at most `limit` bytes up to its end, moving on to the start
// of a UTF-8 character.
size_t TailStart(std::string_view text, size_t limit) {
    if (limit >= text.size()) return 0;
    size_t at = text.size() - limit;
    while (at < text.size() && (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80)
        ++at;
    return at;
}

void AppendMark(std::string& out, size_t leftOut) {
    out.append(" [... ").append(std::to_string(leftOut)).append(" bytes left out ...] ");
}

}  // namespace

bool LogFilter::IsSecretKey(std::string_view key) {
    // Every secret name has five letters or more; a key is judged in one pass over it.
    if (key.size() < 5) return false;
    if (EqualsWord(key, "authorization")) return true;
    // The game server's name for the Facebook token for business.
    if (EqualsWord(key, "fbbusinessid")) return true;
    if (EqualsWord(key.substr(key.size() - 5), "token")) return true;
    for (size_t at = 0; at + 6 <= key.size(); ++at) {
        const std::string_view rest = key.substr(at);
        switch (LowerASCII(key[at])) {
            case 'p':
                if (EqualsWord(rest.substr(0, 6), "passwd") || EqualsWord(rest.substr(0, 8), "password"))
                    return true;
                break;
            case 't':
                if (EqualsWord(rest.substr(0, 6), "ticket")) return true;
                break;
            case 's':
                if (EqualsWord(rest.substr(0, 6), "secret")) return true;
                break;
            default:
                break;
        }
    }
    return false;
}

bool LogFilter::IsPlayerKey(std::string_view key, bool inQuery) {
    if (inQuery && (EqualsWord(key, "e") || EqualsWord(key, "em"))) return true;
    if (key.size() < 3) return false;
    if (EqualsWord(key, "emh") || EqualsWord(key, "fbid") || EqualsWord(key, "fullname")) return true;
    return ContainsWord(key, "gmt") || ContainsWord(key, "email") || ContainsWord(key, "cookie") ||
           ContainsWord(key, "uuid");
}

namespace {

// What masking replaces: [from, to) of a text.
struct Span {
    size_t from, to;
};

// How many times a value may be percent-encoded inside another for the masking to look into it.
constexpr int kMaxEncodingDepth = 4;

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    c = LowerASCII(c);
    return c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1;
}

bool IsEscape(std::string_view text, size_t at) {
    return at + 2 < text.size() && text[at] == '%' && HexValue(text[at + 1]) >= 0 &&
           HexValue(text[at + 2]) >= 0;
}

void CollectMasks(std::string_view text, int depth, std::vector<Span>& spans);

// The percent-encoded runs of the text outside the spans found so far: each is decoded once, the
// decoded text masked as a text of its own (so at every level of encoding, down to the depth), and
// what that masks is masked in the run, in its encoded form.
void CollectEncodedMasks(std::string_view text, int depth, std::vector<Span>& spans) {
    if (depth <= 0) return;
    const std::vector<Span> direct = spans;
    size_t next = 0;  // the next direct span
    size_t i = 0;
    const size_t n = text.size();
    std::string decoded;
    std::vector<size_t> source;  // where each decoded byte (and the end) starts in the run
    std::vector<Span> inner;
    while (i < n) {
        if (next < direct.size() && i >= direct[next].from) {
            i = std::max(i, direct[next].to);
            ++next;
            continue;
        }
        const size_t limit = next < direct.size() ? direct[next].from : n;
        if (EndsValue(text[i])) {
            ++i;
            continue;
        }
        size_t end = i;
        bool escaped = false;
        while (end < limit && !EndsValue(text[end])) {
            escaped = escaped || IsEscape(text, end);
            ++end;
        }
        if (escaped) {
            const std::string_view run = text.substr(i, end - i);
            decoded.clear();
            source.clear();
            for (size_t at = 0; at < run.size();) {
                source.push_back(at);
                if (IsEscape(run, at)) {
                    decoded.push_back(static_cast<char>(HexValue(run[at + 1]) * 16 + HexValue(run[at + 2])));
                    at += 3;
                } else {
                    decoded.push_back(run[at]);
                    ++at;
                }
            }
            source.push_back(run.size());
            inner.clear();
            CollectMasks(decoded, depth - 1, inner);
            for (const Span& s : inner)
                spans.push_back({i + source[s.from], i + source[s.to]});
        }
        i = end;
    }
    std::sort(spans.begin(), spans.end(), [](const Span& a, const Span& b) { return a.from < b.from; });
}

void CollectMasks(std::string_view text, int depth, std::vector<Span>& spans) {
    size_t copied = 0;  // the end of the last span
    const auto mask = [&](size_t from, size_t to) {
        if (to <= from) return;
        const std::string_view value = text.substr(from, to - from);
        if (value == LogFilter::MASK || EqualsWord(value, "true") || EqualsWord(value, "false")) return;
        spans.push_back({from, to});
        copied = to;
    };
    const size_t n = text.size();
    size_t i = 0;
    while (i < n) {
        const char c = text[i];
        if (c == '=') {
            size_t k = i;
            while (k > copied && i - k < kMaxKey && IsKeyChar(text[k - 1]))
                --k;
            const bool whole = k == copied || !IsKeyChar(text[k - 1]);
            const bool inQuery = k > 0 && (text[k - 1] == '?' || text[k - 1] == '&');
            if (whole && k < i && IsMaskedKey(text.substr(k, i - k), inQuery)) {
                size_t end = i + 1;
                while (end < n && !EndsValue(text[end]))
                    ++end;
                mask(i + 1, end);
                i = std::max(end, i + 1);
                continue;
            }
        } else if (c == '"' && (i == 0 || text[i - 1] != '\\')) {
            // A JSON key: a short string, then ':' (blanks around it allowed), then its value.
            const size_t limit = std::min(n, i + 2 + kMaxKey);
            size_t close = i + 1;
            while (close < limit && text[close] != '"' && text[close] != '\\')
                ++close;
            if (close < limit && text[close] == '"' && close > i + 1 &&
                IsMaskedKey(text.substr(i + 1, close - i - 1), false)) {
                size_t j = close + 1;
                while (j < n && (text[j] == ' ' || text[j] == '\t'))
                    ++j;
                if (j < n && text[j] == ':') {
                    ++j;
                    while (j < n && (text[j] == ' ' || text[j] == '\t'))
                        ++j;
                    if (j < n && text[j] == '"') {
                        const size_t end = StringEnd(text, j + 1);
                        mask(j + 1, end);
                        i = end + 1;
                    } else {
                        size_t end = j;
                        while (end < n && !EndsLiteral(text[end]))
                            ++end;
                        mask(j, end);
                        i = std::max(end, j);
                    }
                    continue;
                }
            }
        } else if (c == '@' || (c == '%' && i + 2 < n && text[i + 1] == '4' && text[i + 2] == '0')) {
            // An e-mail address: a local part, "@" (or "%40"), a domain with a dot and letters at its end.
            const size_t atEnd = i + (c == '@' ? 1 : 3);
            size_t k = i;
            while (k > copied && i - k < kMaxEmailLocal && IsEmailLocalChar(text[k - 1]))
                --k;
            size_t end = atEnd;
            while (end < n && end - atEnd < kMaxEmailDomain && IsDomainChar(text[end]))
                ++end;
            while (end > atEnd && (text[end - 1] == '.' || text[end - 1] == '-'))
                --end;
            const std::string_view domain = text.substr(atEnd, end - atEnd);
            const size_t dot = domain.rfind('.');
            const std::string_view top = dot == std::string_view::npos ? "" : domain.substr(dot + 1);
            if (k < i && dot != std::string_view::npos && dot > 0 && top.size() >= 2 &&
                std::all_of(top.begin(), top.end(), IsAlpha)) {
                mask(k, end);
                i = end;
                continue;
            }
        }
        ++i;
    }
    CollectEncodedMasks(text, depth, spans);
}

}  // namespace

std::string LogFilter::Mask(std::string_view text) {
    std::vector<Span> spans;
    CollectMasks(text, kMaxEncodingDepth, spans);
    if (spans.empty()) return std::string(text);
    std::string out;
    out.reserve(text.size());
    size_t copied = 0;
    for (const Span& s : spans) {
        if (s.from < copied) continue;
        out.append(text.substr(copied, s.from - copied)).append(MASK);
        copied = s.to;
    }
    out.append(text.substr(copied));
    return out;
}

std::string LogFilter::Cut(std::string_view text) {
    if (text.size() <= MAX_LINE_CHARS) return std::string(text);
    std::string out;
    out.reserve(std::min(text.size(), MAX_TEXT_CHARS + 64));
    size_t at = 0;
    while (at < text.size()) {
        if (out.size() >= MAX_TEXT_CHARS) {
            AppendMark(out, text.size() - at);
            return out;
        }
        const size_t lineBreak = text.find('\n', at);
        const size_t lineEnd = lineBreak == std::string_view::npos ? text.size() : lineBreak;
        const std::string_view line = text.substr(at, lineEnd - at);
        if (line.size() <= MAX_LINE_CHARS) {
            out.append(line);
        } else {
            // The start and the end of a line say what it is about; the middle is what came from
            // outside.
            const size_t head = HeadEnd(line, MAX_LINE_CHARS - LINE_TAIL_CHARS);
            const size_t tail = TailStart(line, LINE_TAIL_CHARS);
            out.append(line.substr(0, head));
            AppendMark(out, tail - head);
            out.append(line.substr(tail));
        }
        if (lineBreak == std::string_view::npos) break;
        out.push_back('\n');
        at = lineBreak + 1;
    }
    return out;
}

std::string LogFilter::ForLog(std::string_view text) {
    return Cut(Mask(text));
}

}  // namespace Engine
