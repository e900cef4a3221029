#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Tarsil::Security::Crypto {

// AES-CBC with a PBKDF2-derived key that doubles as the initialisation vector, zero padding.
class AESHasher {
public:
    // 16 bytes of PBKDF2 (HMAC-SHA1, 1000 iterations) of the key text under the salt text; a salt of
    // fewer than 8 bytes throws std::invalid_argument.
    static std::vector<uint8_t> GetHashKey(const std::string& hashKey, const std::string& salt);

    // The key must be 16 bytes (it is also the vector); a last partial block is filled with zeros.
    static std::vector<uint8_t> Encrypt(const std::vector<uint8_t>& key,
                                        const std::vector<uint8_t>& dataToEncrypt);
    // Base64 of the encryption of the text's bytes.
    static std::string Encrypt(const std::vector<uint8_t>& key, const std::string& stringToEncrypt);

    // The zero padding stays on the plain bytes. Data that is not whole blocks throws.
    static std::vector<uint8_t> Decrypt(const std::vector<uint8_t>& key,
                                        const std::vector<uint8_t>& encryptedData);
    // Decrypts Base64 text; the trailing zero characters stay on the result.
    static std::string Decrypt(const std::vector<uint8_t>& key, const std::string& encryptedString);
};

}  // namespace Tarsil::Security::Crypto
