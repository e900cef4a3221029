/*
 * Deciphers answers, recognises the game server's URL, cuts out the load balancer's cookie and
 * turns failed calls into fatal-error screens. It keeps no state of its own: the switches, the
 * environment and the screen all come from AppContent at each call, so a new configuration applies
 * from the next question on. Both decrypt paths check the cipher text's length before deciphering
 * and let exceptions through to the service bases, which record them in the answer's envelope.
 */
#include "server/net/GameServerProtocol.h"

#include <algorithm>
#include <cctype>
#include <span>
#include <stdexcept>
#include <vector>

#include "framework/net/RESTResponseData.h"
#include "framework/net/RESTService.h"
#include "framework/util/Base64.h"
#include "framework/util/Blowfish.h"
#include "framework/util/CryptoServices.h"
#include "server/data/AppDataVO.h"
#include "server/data/GenericErrorDataVO.h"
#include "server/data/GenericErrorDataVOExtensions.h"
#include "server/net/ServerConstants.h"
#include "shell/context/AppContent.h"

namespace Vexlo::Lotto::Net {

using Data::GenericErrorDataVO;
using Data::GenericErrorDataVOExtensions;
using Data::ServerConstants;

namespace {

// A partial block is not cipher text: it would decipher to garbage after a padded last block.
void CheckWholeBlocks(size_t size) {
    // With blocks of 8 bytes, 16 bytes pass and 12 throw; an empty answer counts as zero blocks
    // and passes.
    if (size % Tarsil::Security::Crypto::Blowfish::BLOCK_SIZE != 0)
        throw std::invalid_argument("encrypted answer of " + std::to_string(size) +
                                    " bytes is not a whole number of cipher blocks");
}

std::string Decipher(const std::vector<uint8_t>& cipher) {
    CheckWholeBlocks(cipher.size());
    auto plain = ServerConstants::RESPONSE_DECRYPT().Decrypt_ECB(cipher);
    // Built from the byte range, so NUL bytes inside the text do not cut it short.
    return std::string(plain.begin(), plain.end());
}

// The parts of a URL that decide which server it reaches; all are empty for a text without "://".
struct Origin {
    std::string scheme, host, port;
};

// Reduces a URL to a form that can be compared with "==": scheme and host in lower case and the
// port filled in. An authority of "Game.test:8443" gives host "game.test" and port "8443".
Origin OriginOf(const std::string& url) {
    Origin o;
    auto schemeEnd = url.find("://");
    if (schemeEnd == std::string::npos) return o;
    o.scheme = url.substr(0, schemeEnd);
    auto rest = url.substr(schemeEnd + 3);
    auto end = rest.find_first_of("/?#");
    std::string authority = rest.substr(0, end);
    // User information ends at the last "@", so the host is taken from what follows it.
    if (auto at = authority.rfind('@'); at != std::string::npos) authority = authority.substr(at + 1);
    // A "]" marks an IPv6 literal, whose own colons must not be taken for the start of a port;
    // such an authority stays whole as the host.
    if (auto colon = authority.rfind(':');
        colon != std::string::npos && authority.find(']') == std::string::npos) {
        o.port = authority.substr(colon + 1);
        authority = authority.substr(0, colon);
    }
    o.host = authority;
    auto lower = [](std::string& s) {
        std::transform(s.begin(), s.end(), s.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    };
    lower(o.scheme);
    lower(o.host);
    // Makes an implied port equal to a written one: under https, "game.test" and "game.test:443"
    // both end up with port "443". For other schemes than http and https a missing port stays
    // empty.
    if (o.port.empty()) o.port = o.scheme == "https" ? "443" : o.scheme == "http" ? "80" : "";
    return o;
}

// A launch switch; off while no configuration is loaded. Read at every answer: nothing is copied.
bool LaunchSwitch(bool Data::LaunchVO::*which) {
    const auto app = AppContent::Instance();
    // Either the configuration or its launch section may be absent; both cases read as off.
    const Data::LaunchVO* launch = app->AppData ? app->AppData->Launch.get() : nullptr;
    return launch && launch->*which;
}

// The device's own words for a host name that does not resolve, and the engine's.
bool IsUnknownHostError(const std::string& error) {
    // The marker may stand anywhere in the message, but its letter case must match.
    for (const char* marker :
         {"java.net.UnknownHostException", "Could not resolve host", "Couldn't resolve host"})
        if (error.find(marker) != std::string::npos) return true;
    return false;
}

}  // namespace

std::string GameServerProtocol::DecryptHexAnswer(const std::string& text) {
    std::string plain = Decipher(CryptoServices::ParseBytes(text));
    // Removes NULs throughout the text, not just at its end, and only after deciphering, when they
    // are characters rather than cipher bytes.
    std::erase(plain, '\0');
    return plain;
}

std::string GameServerProtocol::DecryptBase64Answer(const std::string& text) {
    std::string plain;
    DecryptBase64Answer(text, plain, 0);
    return plain;
}

void GameServerProtocol::DecryptBase64Answer(const std::string& text, std::string& plain, size_t room) {
    // The answer is decoded and deciphered in one buffer, which becomes the plain text.
    std::string bytes;
    // The spare room is asked for at decoding because deciphering in place leaves the size
    // unchanged and the move at the end hands the string over.
    Tarsil::Util::Base64::DecodeUnpadded(text, bytes, room);
    // Has to precede the deciphering, which works on whole blocks.
    CheckWholeBlocks(bytes.size());
    ServerConstants::RESPONSE_DECRYPT().DecryptInPlace_ECB(
        std::span(reinterpret_cast<uint8_t*>(bytes.data()), bytes.size()));
    plain = std::move(bytes);
}

bool GameServerProtocol::IsRequestEncryptionOn() {
    return LaunchSwitch(&Data::LaunchVO::RequestEncryption);
}

bool GameServerProtocol::IsResponseEncryptionOn() {
    return LaunchSwitch(&Data::LaunchVO::ResponseEncryption);
}

bool GameServerProtocol::IsMaintenanceMode() {
    auto app = AppContent::Instance();
    return app->AppData && app->AppData->IsMaintenanceMode;
}

bool GameServerProtocol::IsGameServerURL(const std::string& url) {
    const Origin call = OriginOf(url);
    const Origin server = OriginOf(AppContent::Instance()->Environment);
    // The host test matters when neither URL can be split: both origins are then empty and would
    // otherwise compare as equal.
    return !call.host.empty() && call.scheme == server.scheme && call.host == server.host &&
           call.port == server.port;
}

// For "a=1; Expires=Thu, 01 Jan, AWSELB=xyz; Path=/" the result is "AWSELB=xyz". When that name is
// absent, the text up to the first ";" is returned, and a comma does not end it.
std::string GameServerProtocol::CookiePair(const std::string& setCookieValue) {
    // The engine joins repeated Set-Cookie headers with ", ", so the load balancer's cookie may
    // follow another one (whose Expires date holds a comma too): start at its name, stop at the
    // end of its value. Cookie values hold neither ";" nor ",".
    const auto named = setCookieValue.find("AWSELB=");
    const size_t start = named == std::string::npos ? 0 : named;
    const auto end = setCookieValue.find_first_of(named == std::string::npos ? ";" : ";,", start);
    std::string pair =
        setCookieValue.substr(start, end == std::string::npos ? std::string::npos : end - start);
    const auto first = pair.find_first_not_of(' ');
    const auto last = pair.find_last_not_of(' ');
    // A pair that is empty or all spaces has no first character to cut from, so it gives an empty
    // string.
    return first == std::string::npos ? std::string() : pair.substr(first, last - first + 1);
}

void GameServerProtocol::ShowFatalError(const Tarsil::Net::RESTService& service, const std::string& headerKey,
                                        const std::string& messageKey, const std::string& context) {
    auto vo = GenericErrorDataVO::Create();
    GenericErrorDataVOExtensions::AddHeader(vo, headerKey, true);
    GenericErrorDataVOExtensions::AddMessage(vo, messageKey, true);
    // DebugLog and CalledURL come with their secret values masked.
    AppContent::Instance()->ShowFatalError(vo, service.DebugLog(), service.CalledURL(), context, true, false);
}

void GameServerProtocol::ShowMaintenance(const Tarsil::Net::RESTService& service,
                                         const std::string& context) {
    ShowFatalError(service, "CP_ErrorServerMaintenanceHeader", "CP_ErrorServerMaintenanceBody", context);
}

void GameServerProtocol::HandleFailure(const Tarsil::Net::RESTService& service,
                                       Tarsil::Net::RESTResponseData& data) {
    // Tested first and returned from, so one failure shows at most one screen. A failure that is
    // neither a 404 nor an unknown host, such as a status of 500 with no matching error text,
    // shows none here.
    if (service.StatusCode() == 404) {
        ShowFatalError(service, "CP_404ErrorHeader", "CP_404ErrorBody", "404 Error");
        return;
    }
    const auto error = data.error();
    if (error && IsUnknownHostError(*error))
        ShowFatalError(service, "CP_FE_HEADER", "CP_FE_UNABLE_TO_CONNECT", "System Level No Connection");
}

}  // namespace Vexlo::Lotto::Net
