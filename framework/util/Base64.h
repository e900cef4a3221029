#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Tarsil::Util {

// Standard Base64 (RFC 4648 alphabet, "=" padding, no line breaks). Decoding is strict: white space is
// skipped, anything else outside the alphabet, misplaced padding or a length that is not a multiple
// of 4 is refused with std::invalid_argument.
class Base64 {
public:
    static std::string Encode(std::span<const uint8_t> bytes);
    static std::string Encode(std::string_view text);
    static std::vector<uint8_t> Decode(std::string_view text);
    // Decodes into out (its text replaced only once the whole text has decoded), leaving at least
    // `room` bytes of spare capacity past the bytes for readers that read ahead of the end.
    static void Decode(std::string_view text, std::string& out, size_t room);
    // The same for a text whose closing "=" may be left off: read as the text with "=" added up to
    // a multiple of 4 (and refused as that text is).
    static void DecodeUnpadded(std::string_view text, std::string& out, size_t room);
};

}  // namespace Tarsil::Util
