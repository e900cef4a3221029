/*
 * Offers text helpers for Base64, MD5 and hex, together with a Twofish encryption that returns
 * printable text. Encrypt sizes its buffer with NextPowerOf2, fills in a random vector and the
 * payload, enciphers in CBC mode and encodes the result twice. The functions keep no state between
 * calls.
 */
#include "framework/util/CryptoServices.h"

// Crypto++ keeps MD5 in its Weak namespace and expects this macro before md5.h is included.
#define CRYPTOPP_ENABLE_NAMESPACE_WEAK 1
#include <crypto++/md5.h>
#include <crypto++/modes.h>
#include <crypto++/osrng.h>
#include <crypto++/twofish.h>

#include <algorithm>
#include <stdexcept>

#include "framework/util/Base64.h"

namespace {
constexpr char kHexDigits[] = "0123456789ABCDEF";

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}
}  // namespace

std::string CryptoServices::Base64Encode(const std::string& plainText) {
    return Tarsil::Util::Base64::Encode(plainText);
}

// The 16 digest bytes become upper-case pairs joined by hyphens, 47 characters in all.
std::string CryptoServices::GetMD5(const std::string& text) {
    uint8_t digest[CryptoPP::Weak::MD5::DIGESTSIZE];
    CryptoPP::Weak::MD5().CalculateDigest(digest, reinterpret_cast<const uint8_t*>(text.data()), text.size());
    std::string out;
    for (size_t i = 0; i < sizeof(digest); ++i) {
        if (i > 0) out.push_back('-');
        out.push_back(kHexDigits[digest[i] >> 4]);
        out.push_back(kHexDigits[digest[i] & 0xF]);
    }
    return out;
}

std::vector<uint8_t> CryptoServices::ParseBytes(const std::string& hex) {
    if (hex.size() % 2 != 0) throw std::invalid_argument("Hex text has an odd number of digits");
    std::vector<uint8_t> bytes(hex.size() / 2);
    for (size_t i = 0; i < bytes.size(); ++i) {
        // HexValue gives -1 for a non-digit, so both values are checked before they are shifted
        // together. "1aF0" gives the bytes 0x1A and 0xF0.
        const int hi = HexValue(hex[2 * i]), lo = HexValue(hex[2 * i + 1]);
        if (hi < 0 || lo < 0)
            throw std::invalid_argument("Hex text holds a character that is not a hex digit");
        bytes[i] = static_cast<uint8_t>(hi << 4 | lo);
    }
    return bytes;
}

// The result is strictly greater than the number: 5 gives 8, but 8 gives 16. Zero and negative
// numbers give 1. Counting in 64 bits lets 2^31, reached from 2^30 upwards, be detected and
// refused instead of overflowing.
int32_t CryptoServices::NextPowerOf2(int32_t number) {
    int64_t result = 1;
    for (int64_t n = number; n > 0; n >>= 1)
        result <<= 1;
    if (result > INT32_MAX) throw std::out_of_range("NextPowerOf2: the result does not fit a 32-bit integer");
    return static_cast<int32_t>(result);
}

std::string CryptoServices::Encrypt(const std::string& payload, const std::string& encryptionKey) {
    constexpr size_t kBlock = CryptoPP::Twofish::BLOCKSIZE;
    // Payloads under 8 bytes would give a buffer shorter than one block; they get one zero-padded
    // block, as any partial block would.
    const size_t length =
        std::max<size_t>(static_cast<size_t>(NextPowerOf2(static_cast<int32_t>(payload.size()))), kBlock);
    // Layout is the 16-byte vector, then the payload, then zeros. A 20-byte payload gets a length
    // of 32 and a 48-byte buffer. The length is a power of two of at least 16, hence whole blocks,
    // as CBC requires.
    std::vector<uint8_t> buffer(kBlock + length, 0);
    std::copy(payload.begin(), payload.end(), buffer.begin() + kBlock);

    // The vector travels in the clear in front of the cipher text; it only has to be unpredictable.
    CryptoPP::AutoSeededRandomPool rng;
    rng.GenerateBlock(buffer.data(), kBlock);

    CryptoPP::CBC_Mode<CryptoPP::Twofish>::Encryption cipher;
    // The key text's bytes are used directly, without derivation, so their count must be a key
    // length Twofish accepts; the library throws otherwise.
    cipher.SetKeyWithIV(reinterpret_cast<const uint8_t*>(encryptionKey.data()), encryptionKey.size(),
                        buffer.data(), kBlock);
    cipher.ProcessData(buffer.data() + kBlock, buffer.data() + kBlock, length);

    // The Base64 text is itself encoded again, so a reader must decode twice. The 48-byte buffer
    // above becomes 64 characters, then 88.
    return Tarsil::Util::Base64::Encode(Tarsil::Util::Base64::Encode(buffer));
}
