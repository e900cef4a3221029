#pragma once

#include <cstddef>
#include <string>

namespace Tarsil::Net {
class RESTResponseData;
class RESTService;
}  // namespace Tarsil::Net

namespace Vexlo::Lotto::Net {

// What the 1.0 and 2.0 service bases share: the answer decryption, the reactions to a failed
// call and to maintenance, the configuration's protocol switches and which host is the game server.
class GameServerProtocol {
public:
    GameServerProtocol() = delete;

    // 1.0: hexadecimal digit pairs of Blowfish-ECB cipher text, deciphered with the shared key and
    // read as UTF-8 with NUL characters removed. Throws std::invalid_argument (bad hex digits, or a
    // cipher text that is not a whole number of 8-byte blocks).
    static std::string DecryptHexAnswer(const std::string& text);
    // 2.0: Base64 (padded with "=" to a multiple of 4 first) of Blowfish-ECB cipher text,
    // deciphered with the shared key, as UTF-8 in full. Throws std::invalid_argument likewise.
    static std::string DecryptBase64Answer(const std::string& text);
    // The same into `plain`, which is replaced only once the whole answer has deciphered and keeps
    // at least `room` bytes of spare capacity past the text, for a reader that reads ahead of its end.
    static void DecryptBase64Answer(const std::string& text, std::string& plain, size_t room);

    // The configuration's launch switches; off while no configuration is loaded.
    static bool IsRequestEncryptionOn();
    static bool IsResponseEncryptionOn();
    static bool IsMaintenanceMode();

    // Whether the URL goes to the game server of the current environment (same scheme, host and port).
    static bool IsGameServerURL(const std::string& url);
    // The name=value part of the load balancer's cookie in a Set-Cookie value (attributes and any
    // other cookie joined into the same value dropped).
    static std::string CookiePair(const std::string& setCookieValue);

    // The failure reactions of both bases: HTTP 404 and an unknown host show the fatal error.
    static void HandleFailure(const Tarsil::Net::RESTService& service, Tarsil::Net::RESTResponseData& data);
    // The maintenance screen, shown for every 2.0 answer while the configuration says so.
    static void ShowMaintenance(const Tarsil::Net::RESTService& service, const std::string& context);
    // The fatal error with copy keys for its header and message, the call's log and URL as detail,
    // a restart button and no close button.
    static void ShowFatalError(const Tarsil::Net::RESTService& service, const std::string& headerKey,
                               const std::string& messageKey, const std::string& context);
};

}  // namespace Vexlo::Lotto::Net
