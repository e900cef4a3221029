#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace Tarsil::Security::Crypto {

// The standard Blowfish cipher (8-byte blocks read as two big-endian 32-bit halves) under a key of
// 1 to 72 bytes, in ECB and CBC mode. Input that is not a whole number of blocks is first extended to
// the next multiple of 8 with bytes whose value is the number of bytes added; nothing is removed on
// decryption, so callers that pad their own plain text see it come back whole.
class Blowfish {
public:
    static constexpr size_t BLOCK_SIZE = 8;
    static constexpr size_t MIN_KEY_LENGTH = 1;
    static constexpr size_t MAX_KEY_LENGTH = 72;

    // A key of another length throws std::invalid_argument.
    explicit Blowfish(std::span<const uint8_t> key);
    // The key spelled as hex digit pairs (a key setting such as a 30-digit shared key).
    static Blowfish FromHexKey(const std::string& hexKey);

    Blowfish(Blowfish&&) noexcept;
    Blowfish& operator=(Blowfish&&) noexcept;
    ~Blowfish();

    std::vector<uint8_t> Encrypt_ECB(std::span<const uint8_t> plain) const;
    std::vector<uint8_t> Decrypt_ECB(std::span<const uint8_t> cipher) const;
    // Deciphers whole blocks where they are; a length that is not a whole number of blocks throws
    // std::invalid_argument and leaves the bytes as they were.
    void DecryptInPlace_ECB(std::span<uint8_t> data) const;
    // The vector is one block (8 bytes); another length throws std::invalid_argument.
    std::vector<uint8_t> Encrypt_CBC(std::span<const uint8_t> plain, std::span<const uint8_t> iv) const;
    std::vector<uint8_t> Decrypt_CBC(std::span<const uint8_t> cipher, std::span<const uint8_t> iv) const;

    // The text's bytes enciphered in ECB mode, as upper-case hex digit pairs.
    std::string Encrypt_ECB(const std::string& text) const;
    // Hex digit pairs (either case) deciphered in ECB mode; the plain bytes as they come, pad included.
    std::string Decrypt_ECB(const std::string& hexText) const;

private:
    struct Impl;
    std::unique_ptr<Impl> m_Impl;
};

}  // namespace Tarsil::Security::Crypto
