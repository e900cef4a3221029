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
    std::vector<uint8_t> out;
    out.reserve(text.size() / 4 * 3);
    uint32_t bits = 0;
    int held = 0;
    for (size_t i = 0; i < digits; ++i) {
        const uint8_t sextet = kSextets[static_cast<unsigned char>(text[i])];
        if (sextet == kNotInAlphabet) {
            if (text[i] == '=') throw std::invalid_argument("Base64 text has characters after its padding");
            throw std::invalid_argument("Base64 text holds a character outside the alphabet");
        }
        bits = (bits << 6) | sextet;
        held += 6;
        if (held >= 8) {
            held -= 8;
            out.push_back(static_cast<uint8_t>(bits >> held));
        }
    }
    if (padding > 2) throw std::invalid_argument("Base64 text has more than two padding characters");
    // Bits left over in a padded last group are dropped.
    return out;
}

}  // namespace Tarsil::Util
