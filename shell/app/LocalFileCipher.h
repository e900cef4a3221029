#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace Vexlo::Lotto::App {

// The format of the app's small encrypted files: the record's JSON text followed by 1 to 8 zero
// bytes (a whole block when its length is already a multiple of 8), enciphered with Blowfish in
// CBC mode under the local-file key, with the first 8 bytes of the file's own path as the vector.
// No header, length or checksum: the file is the cipher blocks and nothing else.
class LocalFileCipher {
public:
    // The setting that holds the local-file key (the same key for every local file).
    static constexpr const char* SETTING_LOCAL_FILE_KEY = "LocalFiles.LOCAL_FILE_KEY";

    // Raised when the key setting is missing or empty.
    class KeyMissing : public std::runtime_error {
    public:
        KeyMissing();
    };

    // Throws KeyMissing when the key setting is unset.
    static void RequireKey();
    static bool HasKey();

    static std::vector<uint8_t> Encrypt(const std::string& text, const std::string& filePath);
    // The plain text with the zero bytes at its end removed; a length that is not a whole number
    // of blocks throws std::invalid_argument.
    static std::string Decrypt(const std::vector<uint8_t>& cipher, const std::string& filePath);

    // The vector of a path: its first 8 bytes, zero-filled when the path is shorter.
    static std::vector<uint8_t> VectorOf(const std::string& filePath);
};

}  // namespace Vexlo::Lotto::App
