/*
 * Turns the text of a local file into cipher blocks and back, building a cipher from the key
 * setting for each operation. Both directions take the path because it supplies the vector: blocks
 * read under a path with other first 8 bytes come out with a wrong first block.
 */
#include "shell/app/LocalFileCipher.h"

#include <algorithm>

#include "framework/core/Settings.h"
#include "framework/util/Blowfish.h"

namespace Vexlo::Lotto::App {

using Tarsil::Security::Crypto::Blowfish;

namespace {
Blowfish Cipher() {
    // Checked before the key is read, so an unset key raises KeyMissing instead of giving a cipher
    // made from no bytes.
    LocalFileCipher::RequireKey();
    const std::string key = Tarsil::Core::Settings::Get(LocalFileCipher::SETTING_LOCAL_FILE_KEY, "");
    return Blowfish(std::vector<uint8_t>(key.begin(), key.end()));
}
}  // namespace

LocalFileCipher::KeyMissing::KeyMissing()
    : std::runtime_error(std::string("The local-file key is not set: the setting ") + SETTING_LOCAL_FILE_KEY +
                         " (or the environment variable " +
                         Tarsil::Core::Settings::EnvironmentName(SETTING_LOCAL_FILE_KEY) + ") must hold it") {
}

bool LocalFileCipher::HasKey() {
    return !Tarsil::Core::Settings::Get(SETTING_LOCAL_FILE_KEY, "").empty();
}

void LocalFileCipher::RequireKey() {
    if (!HasKey()) throw KeyMissing();
}

std::vector<uint8_t> LocalFileCipher::VectorOf(const std::string& filePath) {
    std::vector<uint8_t> iv(Blowfish::BLOCK_SIZE, 0);
    std::copy_n(filePath.begin(), std::min(filePath.size(), iv.size()), iv.begin());
    return iv;
}

std::vector<uint8_t> LocalFileCipher::Encrypt(const std::string& text, const std::string& filePath) {
    const Blowfish cipher = Cipher();
    std::vector<uint8_t> plain(text.begin(), text.end());
    // Adds 8 - size % 8 zero bytes: 13 bytes grow to 16, and 16 grow to 24.
    plain.resize(plain.size() + Blowfish::BLOCK_SIZE - plain.size() % Blowfish::BLOCK_SIZE, 0);
    return cipher.Encrypt_CBC(plain, VectorOf(filePath));
}

std::string LocalFileCipher::Decrypt(const std::vector<uint8_t>& cipherBytes, const std::string& filePath) {
    const Blowfish cipher = Cipher();
    if (cipherBytes.size() % Blowfish::BLOCK_SIZE != 0)
        throw std::invalid_argument("a local file is a whole number of cipher blocks");
    const std::vector<uint8_t> plain = cipher.Decrypt_CBC(cipherBytes, VectorOf(filePath));
    std::string text(plain.begin(), plain.end());
    // The padding length is not stored, so the whole run of zeros at the end is taken off. JSON
    // text does not end in a zero byte and so loses nothing.
    while (!text.empty() && text.back() == '\0')
        text.pop_back();
    return text;
}

}  // namespace Vexlo::Lotto::App
