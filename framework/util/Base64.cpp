#include "framework/util/Base64.h"

#include <crypto++/base64.h>
#include <crypto++/filters.h>

#include <stdexcept>

namespace Tarsil::Util {

std::string Base64::Encode(std::span<const uint8_t> bytes) {
    std::string out;
    CryptoPP::StringSource(bytes.data(), bytes.size(), true,
                           new CryptoPP::Base64Encoder(new CryptoPP::StringSink(out), false));
    return out;
}

std::string Base64::Encode(std::string_view text) {
    return Encode(std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
}

namespace {
bool IsAlphabet(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' || c == '/';
}
bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }
}  // namespace

std::vector<uint8_t> Base64::Decode(std::string_view text) {
    // The decoder of the library skips what it does not know; malformed text must fail instead.
    std::string clean;
    clean.reserve(text.size());
    for (char c : text)
        if (!IsSpace(c)) clean.push_back(c);
    if (clean.size() % 4 != 0) throw std::invalid_argument("Base64 text length is not a multiple of 4");
    size_t padding = 0;
    for (size_t i = 0; i < clean.size(); ++i) {
        const char c = clean[i];
        if (c == '=') {
            ++padding;
            continue;
        }
        if (padding > 0) throw std::invalid_argument("Base64 text has characters after its padding");
        if (!IsAlphabet(c)) throw std::invalid_argument("Base64 text holds a character outside the alphabet");
    }
    if (padding > 2) throw std::invalid_argument("Base64 text has more than two padding characters");

    std::string decoded;
    CryptoPP::StringSource(clean, true, new CryptoPP::Base64Decoder(new CryptoPP::StringSink(decoded)));
    return std::vector<uint8_t>(decoded.begin(), decoded.end());
}

}  // namespace Tarsil::Util
