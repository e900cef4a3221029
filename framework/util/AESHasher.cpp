/*
 * Derives a 16-byte key from a string and a salt, and runs AES in CBC mode over byte buffers. The
 * string overloads wrap the byte ones: Encrypt returns Base64 text, and Decrypt decodes that text
 * first.
 */
#include "framework/util/AESHasher.h"

#include <crypto++/aes.h>
#include <crypto++/modes.h>
#include <crypto++/pwdbased.h>
#include <crypto++/sha.h>

#include <stdexcept>

#include "framework/util/Base64.h"

namespace Tarsil::Security::Crypto {

namespace {
constexpr size_t kBlock = CryptoPP::AES::BLOCKSIZE;
// Changing this count changes every derived key, so data encrypted under the old keys could no
// longer be read.
constexpr unsigned kIterations = 1000;
constexpr size_t kMinSaltBytes = 8;

void CheckKey(const std::vector<uint8_t>& key) {
    if (key.size() != kBlock) throw std::invalid_argument("AES key must be 16 bytes; it is also the vector");
}
}  // namespace

std::vector<uint8_t> AESHasher::GetHashKey(const std::string& hashKey, const std::string& salt) {
    // The length is counted in bytes, not characters.
    if (salt.size() < kMinSaltBytes) throw std::invalid_argument("Salt is not at least eight bytes.");
    std::vector<uint8_t> key(kBlock);
    CryptoPP::PKCS5_PBKDF2_HMAC<CryptoPP::SHA1> kdf;
    // The 0 is the purpose byte of the library's interface, which PBKDF2 does not use.
    kdf.DeriveKey(key.data(), key.size(), 0, reinterpret_cast<const uint8_t*>(hashKey.data()), hashKey.size(),
                  reinterpret_cast<const uint8_t*>(salt.data()), salt.size(), kIterations);
    return key;
}

std::vector<uint8_t> AESHasher::Encrypt(const std::vector<uint8_t>& key,
                                        const std::vector<uint8_t>& dataToEncrypt) {
    CheckKey(key);
    std::vector<uint8_t> data = dataToEncrypt;
    // CBC needs whole blocks, so the end is filled with zeros: 17 bytes give (17 + 15) / 16 * 16 =
    // 32, while 16 stay 16.
    data.resize((data.size() + kBlock - 1) / kBlock * kBlock, 0);
    if (data.empty()) return data;
    CryptoPP::CBC_Mode<CryptoPP::AES>::Encryption cipher;
    cipher.SetKeyWithIV(key.data(), key.size(), key.data(), kBlock);
    cipher.ProcessData(data.data(), data.data(), data.size());
    return data;
}

std::string AESHasher::Encrypt(const std::vector<uint8_t>& key, const std::string& stringToEncrypt) {
    return Util::Base64::Encode(
        Encrypt(key, std::vector<uint8_t>(stringToEncrypt.begin(), stringToEncrypt.end())));
}

// The result is as long as the input and keeps the fill zeros: 5 encrypted bytes come back as 16.
std::vector<uint8_t> AESHasher::Decrypt(const std::vector<uint8_t>& key,
                                        const std::vector<uint8_t>& encryptedData) {
    CheckKey(key);
    if (encryptedData.size() % kBlock != 0)
        throw std::invalid_argument("AES cipher text is not a whole number of 16-byte blocks");
    std::vector<uint8_t> data = encryptedData;
    if (data.empty()) return data;
    CryptoPP::CBC_Mode<CryptoPP::AES>::Decryption cipher;
    cipher.SetKeyWithIV(key.data(), key.size(), key.data(), kBlock);
    // Works in place on the copy, so the caller's buffer is unchanged.
    cipher.ProcessData(data.data(), data.data(), data.size());
    return data;
}

std::string AESHasher::Decrypt(const std::vector<uint8_t>& key, const std::string& encryptedString) {
    const auto plain = Decrypt(key, Util::Base64::Decode(encryptedString));
    return std::string(plain.begin(), plain.end());
}

}  // namespace Tarsil::Security::Crypto
