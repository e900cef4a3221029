#pragma once

#include <map>
#include <string>

namespace Tarsil::Security::Crypto {
class Blowfish;
}

namespace Vexlo::DevServer {

// How the game server encodes its answers and checks the 1.0 request verifier.
class ProtocolCodec {
public:
    // 2.0: Base64 of the Blowfish-ECB cipher text of the answer's bytes.
    static std::string Encrypt20(const std::string& json, const Tarsil::Security::Crypto::Blowfish& cipher);
    // 1.0: the Blowfish-ECB cipher text as upper-case hexadecimal digit pairs.
    static std::string Encrypt10(const std::string& json, const Tarsil::Security::Crypto::Blowfish& cipher);
    // MD5 over email ":" gmt ":" requestId ":" shared key, with the values the request carried
    // (decoded; a missing one is empty) and characters outside ASCII as "?"; 32 upper-case hex digits.
    static std::string ExpectedVerifier(const std::map<std::string, std::string>& query,
                                        const std::string& sharedKey);
    // Whether the request carries the verifier that its own values give.
    static bool CheckVerifier(const std::map<std::string, std::string>& query, const std::string& sharedKey);
};

}  // namespace Vexlo::DevServer
