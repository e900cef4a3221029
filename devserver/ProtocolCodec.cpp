#include "devserver/ProtocolCodec.h"

#include <cstdint>
#include <vector>

#include "framework/util/Base64.h"
#include "framework/util/Blowfish.h"
#include "framework/util/MD5Util.h"

namespace Vexlo::DevServer {

namespace {
std::string Value(const std::map<std::string, std::string>& query, const char* key) {
    auto it = query.find(key);
    return it == query.end() ? std::string() : it->second;
}

std::vector<uint8_t> AsciiBytes(const std::string& text) {
    // UTF-8 in; each character outside ASCII (one lead byte and its continuation bytes) becomes "?".
    std::vector<uint8_t> out;
    for (unsigned char c : text) {
        if (c < 0x80)
            out.push_back(c);
        else if ((c & 0xC0) != 0x80)
            out.push_back('?');
    }
    return out;
}
}  // namespace

std::string ProtocolCodec::Encrypt20(const std::string& json,
                                     const Tarsil::Security::Crypto::Blowfish& cipherKey) {
    std::vector<uint8_t> plain(json.begin(), json.end());
    auto cipher = cipherKey.Encrypt_ECB(plain);
    return Tarsil::Util::Base64::Encode(cipher);
}

std::string ProtocolCodec::Encrypt10(const std::string& json,
                                     const Tarsil::Security::Crypto::Blowfish& cipher) {
    return cipher.Encrypt_ECB(json);
}

std::string ProtocolCodec::ExpectedVerifier(const std::map<std::string, std::string>& query,
                                            const std::string& sharedKey) {
    const std::string text =
        Value(query, "email") + ":" + Value(query, "gmt") + ":" + Value(query, "requestId") + ":" + sharedKey;
    return Tarsil::Util::MD5Util::MD5HashToHexString(AsciiBytes(text));
}

bool ProtocolCodec::CheckVerifier(const std::map<std::string, std::string>& query,
                                  const std::string& sharedKey) {
    auto it = query.find("verifier");
    return it != query.end() && it->second == ExpectedVerifier(query, sharedKey);
}

}  // namespace Vexlo::DevServer
