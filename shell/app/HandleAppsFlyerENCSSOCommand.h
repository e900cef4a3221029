#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "shell/app/OfflineRetryCommand.h"

namespace Vexlo::Lotto::Command {

// Reads the attribution service's sign-on payload once: a new payload (one that differs from the
// saved attribution record's) that names a player by id and by e-mail or e-mail hash becomes the
// pending player, with the source "apps_flyer". The payload is Base64 of Base64 of Blowfish-ECB
// cipher blocks (under the payload key setting) of a query string; a payload that does not decode,
// or an unset key, leaves the pending player as it was. Always completes; offline, it runs again
// 5 seconds later.
class HandleAppsFlyerENCSSOCommand : public OfflineRetryCommand {
public:
    // The setting that holds the payload key.
    static constexpr char SETTING_PAYLOAD_KEY[] = "AttributionPayload.PAYLOAD_KEY";
    static constexpr char SOURCE[] = "apps_flyer";

    // Base64 text, its "=" padding optional, decoded to text or to bytes; none (logged) when it does
    // not decode.
    static std::optional<std::string> Base64Decode(const std::string& str);
    static std::optional<std::vector<uint8_t>> Base64DecodeBytes(const std::string& str);
    // The key/value pairs of a query string (an optional "?" first); a pair without "=" has the
    // empty value; of a repeated key the first pair counts.
    static std::map<std::string, std::string> ParsePairs(const std::string& text);

protected:
    void ExecuteActual() override;

private:
    // The payload's pairs; none when it does not decode or there is no key to decrypt it.
    static std::optional<std::map<std::string, std::string>> Decode(const std::string& payload);
};

}  // namespace Vexlo::Lotto::Command
