/*
 * Converts between byte vectors and text for the tests, either as hexadecimal digits or as the raw
 * characters.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "framework/util/CryptoServices.h"

namespace TestBytes {

inline std::vector<uint8_t> Hex(const std::string& hex) {
    return CryptoServices::ParseBytes(hex);
}

inline std::string ToHex(const std::vector<uint8_t>& bytes) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    // High nibble first, two digits per byte: 0x3F becomes "3F" and 0x05 becomes "05".
    for (uint8_t b : bytes) {
        out.push_back(kHex[b >> 4]);
        out.push_back(kHex[b & 0xF]);
    }
    return out;
}

inline std::vector<uint8_t> Bytes(const std::string& text) {
    return std::vector<uint8_t>(text.begin(), text.end());
}

}  // namespace TestBytes
