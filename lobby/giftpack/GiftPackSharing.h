#pragma once

#include <string>

namespace Vexlo::Lotto::GiftPack {

// The shares of the gift-pack screens, with the configuration's gift-pack link, title and message.
class GiftPackSharing {
public:
    static constexpr char TOKEN_PARAMETER[] = "&sgpt=";
    static constexpr char TRACK_TWITTER[] = "SGP_TW_SHARED";
    static constexpr char TRACK_FACEBOOK[] = "SGP_FB_SHARED";

    // The configured link without a token.
    static std::string PackUrl();
    // The configured link, "&sgpt=" and the token, percent-encoded so that no character of the token
    // can end its parameter or start another one.
    static std::string ShareLink(const std::string& token);

    // Tracks the share and opens the tweet-intent page with the link and the configured message.
    static void Tweet(const std::string& link);
    // Tracks the share and opens Facebook's link-share dialog with the configured title and message.
    static void ShareOnFacebook(const std::string& link);
};

}  // namespace Vexlo::Lotto::GiftPack
