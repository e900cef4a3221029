/*
 * Turns an encrypted sign-on payload from the attribution manager into a pending local user on the
 * app context. Execution first discards a missing or already stored payload, then decodes it in
 * stages, reads the player from the resulting pairs and checks that the identity is complete. Each
 * stage that fails ends in completion without touching the pending user, so the boot sequence goes
 * on either way.
 */
#include "shell/app/HandleAppsFlyerENCSSOCommand.h"

#include <regex>
#include <stdexcept>

#include "ads/promo/PromoUtil.h"
#include "engine/core/Log.h"
#include "framework/core/Settings.h"
#include "framework/util/Base64.h"
#include "framework/util/Blowfish.h"
#include "server/data/LocalUserVO.h"
#include "server/data/StoredAppsFlyerConversionDataVO.h"
#include "server/tracking/AppsFlyerManager.h"
#include "shell/context/AppContent.h"

namespace Vexlo::Lotto::Command {

namespace {
constexpr char TAG[] = "[HandleAppsFlyerENCSSOCommand] - ";

// Fills up to a multiple of four characters, the length of a Base64 group: "QUI" becomes "QUI=",
// "QQ" becomes "QQ==", and "QUJD" stays as it is.
std::string Padded(std::string text) {
    while (text.size() % 4 != 0)
        text += '=';
    return text;
}

bool IsNullOrEmpty(const std::optional<std::string>& text) {
    return !text || text->empty();
}
}  // namespace

std::optional<std::vector<uint8_t>> HandleAppsFlyerENCSSOCommand::Base64DecodeBytes(const std::string& str) {
    try {
        return Tarsil::Util::Base64::Decode(Padded(str));
    } catch (const std::invalid_argument& e) {
        Engine::Log::Error(std::string("error base64 decoding string: ") + e.what());
        return std::nullopt;
    }
}

// An empty result is not a failure: text that decodes to no bytes gives an empty string, and none
// is kept for text that is invalid.
std::optional<std::string> HandleAppsFlyerENCSSOCommand::Base64Decode(const std::string& str) {
    auto bytes = Base64DecodeBytes(str);
    if (!bytes) return std::nullopt;
    return std::string(bytes->begin(), bytes->end());
}

std::map<std::string, std::string> HandleAppsFlyerENCSSOCommand::ParsePairs(const std::string& text) {
    // Group 1 is the name and group 3 the value, which runs to the next "&" and may itself contain
    // "=". "?a=1&b&a=2" gives a as "1" and b as empty, since emplace keeps the first a. Values are
    // taken literally, with no percent-decoding.
    static const std::regex pair("([^?=&]+)(=([^&]*))?");
    std::map<std::string, std::string> pairs;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), pair); it != std::sregex_iterator(); ++it)
        pairs.emplace((*it)[1].str(), (*it)[3].str());
    return pairs;
}

std::optional<std::map<std::string, std::string>> HandleAppsFlyerENCSSOCommand::Decode(
    const std::string& payload) {
    // Checked before any decoding, as the later stages are of no use without a key.
    const auto key = Tarsil::Core::Settings::Find(SETTING_PAYLOAD_KEY);
    if (!key || key->empty()) {
        Engine::Log::Error(std::string(TAG) + "no payload key is set: the sign-on payload is not read");
        return std::nullopt;
    }
    const auto inner = Base64Decode(payload);
    if (!inner) return std::nullopt;
    const auto cipher = Base64DecodeBytes(*inner);
    if (!cipher) return std::nullopt;
    std::string text;
    try {
        const std::vector<uint8_t> keyBytes(key->begin(), key->end());
        const auto plain = Tarsil::Security::Crypto::Blowfish(keyBytes).Decrypt_ECB(*cipher);
        // Blowfish works on blocks of 8 bytes, so a 13-character text filled up with zeros comes
        // out as 16 bytes, and the three zero bytes are dropped here. Zero bytes elsewhere in the
        // text go too.
        for (uint8_t byte : plain)
            if (byte != 0) text += static_cast<char>(byte);
    } catch (const std::invalid_argument& e) {
        Engine::Log::Error(std::string(TAG) + "the sign-on payload does not decrypt: " + e.what());
        return std::nullopt;
    }
    return ParsePairs(text);
}

void HandleAppsFlyerENCSSOCommand::ExecuteActual() {
    if (RetryLaterWhenOffline()) return;
    auto app = AppContent::Instance();
    const auto current = app->AppsFlyerManager ? app->AppsFlyerManager->EncSSO() : std::nullopt;
    const auto& stored = app->StoredAppsFlyerConversionData;
    // Comparing with the stored record keeps a payload that was already saved from signing the
    // player in again on a later run.
    if (IsNullOrEmpty(current) || (stored && stored->ENCSSO == *current)) {
        CompleteCommand();
        return;
    }
    const auto pairs = Decode(*current);
    if (!pairs) {
        CompleteCommand();
        return;
    }
    std::optional<std::string> gmt, email, emailHash;
    Common::Promo::PromoUtil::GetGMTandEmailFromPayload(*pairs, gmt, email, emailHash);
    // The log gets parameter names without their values, because the values identify the player.
    // The map sorts them, so a payload of gmt and em is listed as "em, gmt".
    std::string names;
    for (const auto& [name, value] : *pairs)
        names += (names.empty() ? "" : ", ") + name;
    // A payload names the player by id and by e-mail or hash; anything less is no player to sign in.
    if (IsNullOrEmpty(gmt) || (IsNullOrEmpty(email) && IsNullOrEmpty(emailHash))) {
        Engine::Log::Info(std::string(TAG) + "sign-on payload without a player (parameters " + names + ")");
        CompleteCommand();
        return;
    }
    Engine::Log::Info(std::string(TAG) + "sign-on payload names the player (parameters " + names + ")");
    auto user = Make<Data::LocalUserVO>();
    user->GMT = *gmt;
    // Either of the e-mail and the hash may be missing at this point, and the missing one is
    // stored as empty text.
    user->EmailAddress = email.value_or("");
    user->SetEmailHash(emailHash.value_or(""));
    user->Source = SOURCE;
    // Handed over once its fields are filled and before completion, so the step that follows finds
    // a finished user.
    app->PendingLocalLoadUserData = user;
    CompleteCommand();
}

}  // namespace Vexlo::Lotto::Command
