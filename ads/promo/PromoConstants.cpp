/*
 * Composes the promo service's addresses from the configured base URL and the API version.
 */
#include "ads/promo/PromoConstants.h"

#include "framework/core/Settings.h"

namespace Vexlo::Common::Promo {

std::string PromoConstants::SERVER_ENVIRONMENT() {
    return Tarsil::Core::Settings::Get(SETTING_SERVER_ENVIRONMENT, "");
}

std::string PromoConstants::URL_CHECK_PROMO() {
    // No slash is added after the base, so the setting must end in one; the path becomes
    // "api/1.0/app/check-promo".
    return SERVER_ENVIRONMENT() + "api/" + SERVER_API_VERSION + "/app/check-promo";
}

std::string PromoConstants::URL_CLAIM_TRANSACTION() {
    return SERVER_ENVIRONMENT() + "api/" + SERVER_API_VERSION + "/app/claim-transaction";
}

}  // namespace Vexlo::Common::Promo
