/*
 * Builds the gift-pack link and hands it, with configured texts, to the app's Twitter and Facebook
 * shares. Each share is tracked first, then opened; without a configuration the texts are empty
 * strings.
 */
#include "lobby/giftpack/GiftPackSharing.h"

#include "engine/net/Uri.h"
#include "server/data/AppDataVO.h"
#include "server/data/ConfigVO.h"
#include "server/tracking/TrackingManager.h"
#include "shell/context/AppContent.h"

namespace Vexlo::Lotto::GiftPack {

namespace {
// Null while the app data or its configuration is absent, so callers test the result before
// reading from it.
const Data::ConfigVO* Config() {
    const auto& data = AppContent::Instance()->AppData;
    return data && data->Config ? data->Config.get() : nullptr;
}

void Track(const char* event) {
    if (const auto& tracking = AppContent::Instance()->TrackingManager) tracking->TrackEvent(event);
}
}  // namespace

std::string GiftPackSharing::PackUrl() {
    const auto* config = Config();
    return config ? config->SharableGiftPackUrl() : std::string();
}

// The parameter starts with "&", so it continues the query of the configured link. A token "a&b"
// ends the link as "&sgpt=a%26b".
std::string GiftPackSharing::ShareLink(const std::string& token) {
    return PackUrl() + TOKEN_PARAMETER + Engine::Uri::EscapeDataString(token);
}

void GiftPackSharing::Tweet(const std::string& link) {
    Track(TRACK_TWITTER);
    const auto* config = Config();
    AppContent::Instance()->ShareTwitter(link, config ? config->SharableGiftPackMessage() : std::string());
}

void GiftPackSharing::ShareOnFacebook(const std::string& link) {
    Track(TRACK_FACEBOOK);
    const auto* config = Config();
    AppContent::Instance()->ShareFacebookLink(link, config ? config->SharableGiftPackTitle() : std::string(),
                                              config ? config->SharableGiftPackMessage() : std::string());
}

}  // namespace Vexlo::Lotto::GiftPack
