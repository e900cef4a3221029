#include "framework/util/Base64.h"

#include <crypto++/base64.h>
#include <crypto++/filters.h>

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
bool IsAlphabet(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' || c == '/';
}
bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}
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

    CryptoPP::Base64Decoder decoder;
    decoder.Put(reinterpret_cast<const CryptoPP::byte*>(clean.data()), clean.size());
    decoder.MessageEnd();
    std::vector<uint8_t> decoded(static_cast<size_t>(decoder.MaxRetrievable()));
    decoder.Get(decoded.data(), decoded.size());
    return decoded;
}

}  // namespace Tarsil::Util
