/*
 * Runs Blowfish over byte buffers one 8-byte block at a time, with Crypto++ doing the block
 * transform and this code doing the padding and chaining. The constructor expands the key into an
 * encryption and a decryption schedule, which the const cipher methods then only read. Except for
 * the in-place variant, the byte methods work on a padded copy of their input, so the caller's
 * data stays untouched. The text overloads wrap the ECB byte methods in hex.
 */
#include "framework/util/Blowfish.h"

#include <crypto++/blowfish.h>

#include <stdexcept>

#include "framework/util/CryptoServices.h"

namespace Tarsil::Security::Crypto {

// Crypto++ cipher objects work in one direction, so both are keyed from the same bytes.
struct Blowfish::Impl {
    CryptoPP::Blowfish::Encryption encryption;
    CryptoPP::Blowfish::Decryption decryption;
};

namespace {
// Whole-block input, empty input included, gains nothing, unlike PKCS#7, which would add a full
// block. For example, 13 bytes leave a rest of 5 and get three bytes of value 3, while 16 bytes
// stay 16.
std::vector<uint8_t> Padded(std::span<const uint8_t> data) {
    std::vector<uint8_t> out(data.begin(), data.end());
    const size_t rest = out.size() % Blowfish::BLOCK_SIZE;
    if (rest != 0) {
        const size_t added = Blowfish::BLOCK_SIZE - rest;
        out.insert(out.end(), added, static_cast<uint8_t>(added));
    }
    return out;
}

// The chaining loops read 8 bytes through a bare pointer to the vector, so its length must be
// settled before they start.
void CheckIV(std::span<const uint8_t> iv) {
    if (iv.size() != Blowfish::BLOCK_SIZE) throw std::invalid_argument("Blowfish vector must be 8 bytes");
}
}  // namespace

Blowfish::Blowfish(std::span<const uint8_t> key) : m_Impl(std::make_unique<Impl>()) {
    if (key.size() < MIN_KEY_LENGTH || key.size() > MAX_KEY_LENGTH)
        throw std::invalid_argument("Blowfish key must be 1 to 72 bytes, not " + std::to_string(key.size()));
    // The library's checked keying stops at 4 to 56 bytes; the key schedule itself takes any length
    // (it cycles through the key bytes), which the published variable-length vectors exercise.
    const auto length = static_cast<unsigned>(key.size());
    m_Impl->encryption.UncheckedSetKey(key.data(), length, CryptoPP::g_nullNameValuePairs);
    m_Impl->decryption.UncheckedSetKey(key.data(), length, CryptoPP::g_nullNameValuePairs);
}

// Thirty digits give a 15-byte key. Empty text parses to no bytes and is then refused by the
// constructor's length check.
Blowfish Blowfish::FromHexKey(const std::string& hexKey) {
    return Blowfish(CryptoServices::ParseBytes(hexKey));
}

// These are defaulted here because unique_ptr needs the complete Impl to destroy it. A moved-from
// object holds a null m_Impl and must not be used for ciphering until it is assigned again.
Blowfish::Blowfish(Blowfish&&) noexcept = default;
Blowfish& Blowfish::operator=(Blowfish&&) noexcept = default;
Blowfish::~Blowfish() = default;

std::vector<uint8_t> Blowfish::Encrypt_ECB(std::span<const uint8_t> plain) const {
    auto data = Padded(plain);
    for (size_t i = 0; i < data.size(); i += BLOCK_SIZE)
        m_Impl->encryption.ProcessBlock(&data[i]);
    return data;
}

std::vector<uint8_t> Blowfish::Decrypt_ECB(std::span<const uint8_t> cipher) const {
    auto data = Padded(cipher);
    for (size_t i = 0; i < data.size(); i += BLOCK_SIZE)
        m_Impl->decryption.ProcessBlock(&data[i]);
    return data;
}

void Blowfish::DecryptInPlace_ECB(std::span<uint8_t> data) const {
    if (data.size() % BLOCK_SIZE != 0)
        throw std::invalid_argument("Blowfish data of " + std::to_string(data.size()) +
                                    " bytes is not a whole number of blocks");
    for (size_t i = 0; i < data.size(); i += BLOCK_SIZE)
        m_Impl->decryption.ProcessBlock(&data[i]);
}

std::vector<uint8_t> Blowfish::Encrypt_CBC(std::span<const uint8_t> plain,
                                           std::span<const uint8_t> iv) const {
    CheckIV(iv);
    auto data = Padded(plain);
    const uint8_t* previous = iv.data();
    for (size_t i = 0; i < data.size(); i += BLOCK_SIZE) {
        for (size_t k = 0; k < BLOCK_SIZE; ++k)
            data[i + k] ^= previous[k];
        m_Impl->encryption.ProcessBlock(&data[i]);
        // Points at the block just enciphered, which is mixed into the next one. The buffer is
        // never resized in the loop, so the pointer stays valid.
        previous = &data[i];
    }
    return data;
}

std::vector<uint8_t> Blowfish::Decrypt_CBC(std::span<const uint8_t> cipher,
                                           std::span<const uint8_t> iv) const {
    CheckIV(iv);
    // Deciphering overwrites data, yet each block must be XORed with the cipher form of the one
    // before, so an untouched copy is kept.
    const auto input = Padded(cipher);
    std::vector<uint8_t> data = input;
    const uint8_t* previous = iv.data();
    for (size_t i = 0; i < data.size(); i += BLOCK_SIZE) {
        m_Impl->decryption.ProcessBlock(&data[i]);
        for (size_t k = 0; k < BLOCK_SIZE; ++k)
            data[i + k] ^= previous[k];
        previous = &input[i];
    }
    return data;
}

std::string Blowfish::Encrypt_ECB(const std::string& text) const {
    static constexpr char kHex[] = "0123456789ABCDEF";
    // The explicit span selects the byte overload. Five characters become one 8-byte block and so
    // 16 hex digits.
    const auto cipher = Encrypt_ECB(std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
    std::string out;
    out.reserve(cipher.size() * 2);
    for (uint8_t b : cipher) {
        out.push_back(kHex[b >> 4]);
        out.push_back(kHex[b & 0xF]);
    }
    return out;
}

std::string Blowfish::Decrypt_ECB(const std::string& hexText) const {
    const auto plain = Decrypt_ECB(CryptoServices::ParseBytes(hexText));
    return std::string(plain.begin(), plain.end());
}

}  // namespace Tarsil::Security::Crypto
