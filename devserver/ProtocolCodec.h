#pragma once

#include <map>
#include <string>

namespace Vexlo::DevServer {

// How the game server encodes its answers and checks the 1.0 request verifier, under the shared
// key of the settings (ServerConstants).
class ProtocolCodec {
public:
    // 2.0: Base64 of the Blowfish-ECB cipher text of the answer's bytes.
    static std::string Encrypt20(const std::string& json);
    // 1.0: the Blowfish-ECB cipher text as upper-case hexadecimal digit pairs.
    static std::string Encrypt10(const std::string& json);
    // MD5 over email ":" gmt ":" requestId ":" shared key, the values as the request carried them
    // (decoded), characters outside ASCII as "?"; 32 upper-case hexadecimal digits.
    static std::string ExpectedVerifier(const std::map<std::string, std::string>& query);
    // Whether the request carries the verifier that its own values give.
    static bool CheckVerifier(const std::map<std::string, std::string>& query);
};

}  // namespace Vexlo::DevServer
