#include "framework/util/Base64.h"

#include <crypto++/base64.h>
#include <crypto++/filters.h>

#include <algorithm>
#include <array>
#include <stdexcept>

namespace Tarsil::Util {

std::string Base64::Encode(std::span<const uint8_t> bytes) {
    CryptoPP::Base64Encoder encoder(nullptr, false);
    encoder.Put(bytes.data(), bytes.size());
    encoder.MessageEnd();
    std::string out(static_cast<size_t>(encoder.MaxRetrievable()), '\0');
    encoder.Get(reinterpret_cast<CryptoPP::byte*>(out.data()), out.size());
    return out;
}

std::string Base64::Encode(std::string_view text) {
    return Encode(std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
}

namespace {
bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

constexpr uint8_t kNotInAlphabet = 0xFF;

// The six bits each alphabet character stands for; kNotInAlphabet for every other byte.
constexpr auto kSextets = [] {
    std::array<uint8_t, 256> table{};
    table.fill(kNotInAlphabet);
    const char* alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    for (uint8_t i = 0; i < 64; ++i)
        table[static_cast<unsigned char>(alphabet[i])] = i;
    return table;
}();
}  // namespace

std::vector<uint8_t> Base64::Decode(std::string_view text) {
    // Encrypted answers arrive as one long line: white space is rare, and only then is the text copied.
    std::string clean;
    if (std::any_of(text.begin(), text.end(), IsSpace)) {
        clean.reserve(text.size());
        for (char c : text)
            if (!IsSpace(c)) clean.push_back(c);
        text = clean;
    }
    if (text.size() % 4 != 0) throw std::invalid_argument("Base64 text length is not a multiple of 4");
    size_t padding = 0;
    while (padding < text.size() && text[text.size() - 1 - padding] == '=')
        ++padding;
    const size_t digits = text.size() - padding;
    auto sextet = [&text](size_t i) {
        const uint8_t v = kSextets[static_cast<unsigned char>(text[i])];
        if (v == kNotInAlphabet) {
            if (text[i] == '=') throw std::invalid_argument("Base64 text has characters after its padding");
            throw std::invalid_argument("Base64 text holds a character outside the alphabet");
        }
        return static_cast<uint32_t>(v);
    };
    std::vector<uint8_t> out(digits * 6 / 8);
    size_t i = 0, o = 0;
    // Four characters make three bytes; a padded last group makes one or two, its spare bits dropped.
    for (; i + 4 <= digits; i += 4, o += 3) {
        const uint32_t a = sextet(i), b = sextet(i + 1), c = sextet(i + 2), d = sextet(i + 3);
        const uint32_t group = a << 18 | b << 12 | c << 6 | d;
        out[o] = static_cast<uint8_t>(group >> 16);
        out[o + 1] = static_cast<uint8_t>(group >> 8);
        out[o + 2] = static_cast<uint8_t>(group);
    }
    uint32_t bits = 0;
    int held = 0;
    for (; i < digits; ++i) {
        bits = (bits << 6) | sextet(i);
        held += 6;
        if (held >= 8) {
            held -= 8;
            out[o++] = static_cast<uint8_t>(bits >> held);
        }
    }
    if (padding > 2) throw std::invalid_argument("Base64 text has more than two padding characters");
    return out;
}

}  // namespace Tarsil::Util
