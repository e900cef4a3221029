/*
 * Turns a value tree into compact JSON, with no spaces or line breaks between tokens, appended to
 * a string. WriteValue picks the form from the value's type and calls itself for the items of
 * lists and trees. Texts, dates and tree keys go through WriteString, which copies printable ASCII
 * and escapes everything else, so a string token is pure ASCII whatever bytes it came from. Text
 * already in the output string is kept.
 */
#include "framework/data/JsonWriter.h"

#include <charconv>
#include <cmath>

#include "framework/data/Tree.h"
#include "framework/data/ValueList.h"
#include "framework/system/Culture.h"

namespace Tarsil::Data {

namespace {

constexpr char Hex[] = "0123456789abcdef";

void Unit(uint32_t u, std::string& out) {
    char buf[6] = {'\\', 'u', Hex[(u >> 12) & 15], Hex[(u >> 8) & 15], Hex[(u >> 4) & 15], Hex[u & 15]};
    out.append(buf, 6);
}

// Decodes one UTF-8 sequence at s[i]; a malformed one reads as U+FFFD and consumes one byte.
uint32_t Decode(std::string_view s, size_t& i) {
    const auto b = static_cast<unsigned char>(s[i]);
    auto cont = [&](size_t k) {
        return i + k < s.size() && (static_cast<unsigned char>(s[i + k]) & 0xC0) == 0x80;
    };
    // Has no bounds check of its own, so it may be called only for a k that cont has accepted.
    auto at = [&](size_t k) { return static_cast<uint32_t>(static_cast<unsigned char>(s[i + k]) & 0x3F); };
    uint32_t cp = 0xFFFD;
    size_t len = 1;
    if (b < 0x80) {
        cp = b;
    } else if (b >= 0xC2 && b <= 0xDF && cont(1)) {
        cp = ((b & 0x1Fu) << 6) | at(1);
        len = 2;
    } else if (b >= 0xE0 && b <= 0xEF && cont(1) && cont(2)) {
        const uint32_t c = ((b & 0x0Fu) << 12) | (at(1) << 6) | at(2);
        // Refuses overlong forms and lone surrogates. The length then stays 1, so ED A0 80 comes
        // out as three U+FFFD, one for each byte.
        if (c >= 0x800 && (c < 0xD800 || c > 0xDFFF)) {
            cp = c;
            len = 3;
        }
    } else if (b >= 0xF0 && b <= 0xF4 && cont(1) && cont(2) && cont(3)) {
        const uint32_t c = ((b & 0x07u) << 18) | (at(1) << 12) | (at(2) << 6) | at(3);
        if (c >= 0x10000 && c <= 0x10FFFF) {
            cp = c;
            len = 4;
        }
    }
    i += len;
    return cp;
}

template <typename T>
void Integer(T v, std::string& out) {
    // The longest 64-bit values take 20 characters, sign included, so to_chars cannot run out of
    // room and its error code needs no check.
    char buf[24];
    auto r = std::to_chars(buf, buf + sizeof buf, v);
    out.append(buf, r.ptr);
}

// A template so that a float is formatted as a float: widened to double, 0.1f would be
// 0.10000000149011612.
template <typename F>
void Floating(F v, std::string& out) {
    // JSON has no form for NaN or the infinities.
    if (!std::isfinite(v)) {
        out += "null";
        return;
    }
    out += System::Culture::FormatNumber(v, "R");
}

void WriteValue(const Value& value, std::string& out) {
    const auto& raw = value.Raw();
    switch (value.Type()) {
        case ValueType::None:
            out += "null";
            break;
        case ValueType::Bool:
            out += std::get<bool>(raw) ? "true" : "false";
            break;
        case ValueType::Int32:
            Integer(std::get<int32_t>(raw), out);
            break;
        case ValueType::Int64:
            Integer(std::get<int64_t>(raw), out);
            break;
        case ValueType::UInt64:
            Integer(std::get<uint64_t>(raw), out);
            break;
        case ValueType::Float:
            Floating(std::get<float>(raw), out);
            break;
        case ValueType::Double:
            Floating(std::get<double>(raw), out);
            break;
        case ValueType::Text:
            JsonWriter::WriteString(std::get<std::string>(raw), out);
            break;
        case ValueType::DateTime:
            JsonWriter::WriteString(std::get<System::DateTime>(raw).ToString(), out);
            break;
        case ValueType::List: {
            out += '[';
            bool first = true;
            for (const Value& item : *std::get<ValueListPtr>(raw)) {
                if (!first) out += ',';
                first = false;
                WriteValue(item, out);
            }
            out += ']';
            break;
        }
        case ValueType::Tree: {
            out += '{';
            bool first = true;
            // Keys come out in the tree's own iteration order; nothing is sorted here.
            for (const auto& [key, item] : *std::get<TreePtr>(raw)) {
                if (!first) out += ',';
                first = false;
                JsonWriter::WriteString(key, out);
                out += ':';
                WriteValue(item, out);
            }
            out += '}';
            break;
        }
    }
}

}  // namespace

void JsonWriter::WriteString(std::string_view s, std::string& out) {
    out += '"';
    size_t i = 0;
    while (i < s.size()) {
        // Copy the run of characters that need no escape in one go.
        size_t j = i;
        while (j < s.size()) {
            const auto c = static_cast<unsigned char>(s[j]);
            if (c < 32 || c > 126 || c == '"' || c == '\\') break;
            ++j;
        }
        out.append(s.data() + i, j - i);
        i = j;
        // The run reached the end of the text, so there is no byte left to read at s[i].
        if (i >= s.size()) break;
        const char c = s[i];
        switch (c) {
            case '"':
                out += "\\\"";
                ++i;
                continue;
            case '\\':
                out += "\\\\";
                ++i;
                continue;
            case '\b':
                out += "\\b";
                ++i;
                continue;
            case '\f':
                out += "\\f";
                ++i;
                continue;
            case '\n':
                out += "\\n";
                ++i;
                continue;
            case '\r':
                out += "\\r";
                ++i;
                continue;
            case '\t':
                out += "\\t";
                ++i;
                continue;
            default:
                break;
        }
        const uint32_t cp = Decode(s, i);
        if (cp >= 0x10000) {
            const uint32_t v = cp - 0x10000;
            Unit(0xD800 + (v >> 10), out);
            Unit(0xDC00 + (v & 0x3FF), out);
        } else {
            Unit(cp, out);
        }
    }
    out += '"';
}

void JsonWriter::Write(const Value& value, std::string& out) {
    WriteValue(value, out);
}

std::string JsonWriter::Write(const Value& value) {
    std::string out;
    WriteValue(value, out);
    return out;
}

}  // namespace Tarsil::Data
