#include "engine/net/Uri.h"

#include <array>

namespace Engine {
namespace {

constexpr bool Unreserved(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '_' || c == '.' || c == '~';
}

// Unreserved by byte value: the escaping reads one entry a byte.
constexpr auto kUnreserved = [] {
    std::array<bool, 256> table{};
    for (int c = 0; c < 256; ++c)
        table[static_cast<size_t>(c)] = Unreserved(static_cast<unsigned char>(c));
    return table;
}();

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

}  // namespace

std::string Uri::EscapeDataString(const std::string& text) {
    static const char* kHex = "0123456789ABCDEF";
    // Most values (numbers, ids, dates) need nothing escaped: counted first, they are copied as they are.
    size_t escapes = 0;
    for (unsigned char c : text)
        escapes += kUnreserved[c] ? 0 : 1;
    if (escapes == 0) return text;
    std::string out(text.size() + 2 * escapes, '\0');
    size_t o = 0;
    for (unsigned char c : text) {
        if (kUnreserved[c]) {
            out[o++] = static_cast<char>(c);
        } else {
            out[o++] = '%';
            out[o++] = kHex[c >> 4];
            out[o++] = kHex[c & 0xF];
        }
    }
    return out;
}

std::string Uri::UnescapeDataString(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%' && i + 2 < text.size()) {
            int hi = HexValue(text[i + 1]);
            int lo = HexValue(text[i + 2]);
            if (hi >= 0 && lo >= 0) {
                out.push_back(static_cast<char>(hi * 16 + lo));
                i += 2;
                continue;
            }
        }
        out.push_back(text[i]);
    }
    return out;
}

}  // namespace Engine
