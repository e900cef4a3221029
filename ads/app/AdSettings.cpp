/*
 * Reads the ad timings from the app configuration, hands them to waterfalls and reports an ad that
 * follows a deep link. The configuration is looked up through the app context on each call and
 * nothing is cached here.
 */
#include "ads/app/AdSettings.h"

#include "ads/framework/WaterfallHandle.h"
#include "server/data/AppDataVO.h"
#include "server/data/ConfigVO.h"
#include "server/data/TrackingConstants.h"
#include "server/tracking/TrackingManager.h"
#include "shell/context/AppContent.h"

namespace Vexlo::Lotto {

namespace {
constexpr float DEFAULT_AD_LOAD_TIMEOUT_SECONDS = 5;

// Null until both the app data and its configuration exist, so each caller brings its own
// fallback.
const Data::ConfigVO* Config() {
    auto app = AppContent::Instance();
    return app->AppData && app->AppData->Config ? app->AppData->Config.get() : nullptr;
}
}  // namespace

float AdSettings::AdLoadTimeoutSeconds() {
    const auto* config = Config();
    const float value = config ? config->AdLoadTimeoutSeconds() : 0;
    // The 0 of a missing configuration lands here too: 0 and -1 both give 5, while 2.5 stays 2.5.
    return value > 0 ? value : DEFAULT_AD_LOAD_TIMEOUT_SECONDS;
}

float AdSettings::PostAdCompleteDelay() {
    const auto* config = Config();
    return config ? config->PostAdCompleteDelay() : 0;
}

void AdSettings::PrepareForShow(Tarsil::Ads::Handle::IAdHandle& handle) {
    if (auto* waterfall = dynamic_cast<Tarsil::Ads::Handle::WaterfallHandle*>(&handle))
        waterfall->SetFallThroughTimeoutSeconds(AdLoadTimeoutSeconds());
}

void AdSettings::TrackDeeplinkAdIfFlagged() {
    auto app = AppContent::Instance();
    if (!app->TrackAdAsDeeplinkAd) return;
    // Cleared before tracking, so the next ad to end sends no second event.
    app->TrackAdAsDeeplinkAd = false;
    if (app->TrackingManager) app->TrackingManager->TrackEvent(Data::TrackingConstants::DEEPLINKADSHOWN);
}

}  // namespace Vexlo::Lotto
