#pragma once

#include <cstdint>
#include <string>

namespace Vexlo::Common::Promo {

// The promo service's codes, keys and addresses.
struct PromoConstants {
    static constexpr int32_t ERROR_CODE_NONE = 0;
    // Set on an answer that did not read as JSON (no server sends it).
    static constexpr int32_t ERROR_CODE_UNREADABLE = -1;
    static constexpr int32_t USER_NOT_KNOWN = 200;
    static constexpr int32_t ERROR_CODE_INVALID_PROMO = 201;
    static constexpr int32_t ERROR_CODE_INVALID_APP = 202;

    static constexpr const char* PARAM_PROMO_KEY = "promo-key";
    static constexpr const char* PARAM_GMT_1 = "gmt";
    static constexpr const char* PARAM_GMT_2 = "e";
    static constexpr const char* PARAM_EMAIL_1 = "email";
    static constexpr const char* PARAM_EMAIL_2 = "em";
    static constexpr const char* PARAM_EMAIL_HASH = "emh";

    static constexpr const char* SERVER_API_VERSION = "1.0";
    // The setting that holds the promo service's base URL (its own host, ending in "/").
    static constexpr const char* SETTING_SERVER_ENVIRONMENT = "PromoConstants.SERVER_ENVIRONMENT";

    static std::string SERVER_ENVIRONMENT();
    static std::string URL_CHECK_PROMO();
    // No call uses it.
    static std::string URL_CLAIM_TRANSACTION();
};

}  // namespace Vexlo::Common::Promo
