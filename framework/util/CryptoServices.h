#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Text-friendly forms of standard digests and ciphers. Texts are taken as UTF-8 bytes.
class CryptoServices {
public:
    // Standard Base64, with "=" padding, of the text's bytes.
    static std::string Base64Encode(const std::string& plainText);
    // MD5 as 16 upper-case hex pairs joined by "-".
    static std::string GetMD5(const std::string& text);
    // Pairs of hex digits (either case) to bytes; an odd length or a non-hex digit throws
    // std::invalid_argument.
    static std::vector<uint8_t> ParseBytes(const std::string& hex);
    // 2 raised to the number of significant bits of the number; 1 for 0 or less.
    static int32_t NextPowerOf2(int32_t number);
    // Twofish-CBC under the key's bytes (16, 24 or 32 of them) with a fresh random 16-byte vector;
    // the payload is zero-padded to NextPowerOf2 of its length, and to at least one 16-byte block.
    // Returns Base64 of the Base64 text of vector + cipher text.
    static std::string Encrypt(const std::string& payload, const std::string& encryptionKey);
};
