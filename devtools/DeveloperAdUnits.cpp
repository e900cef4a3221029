/*
 * Hands the developer menu its network list and test units straight from the ad network constants,
 * keeping no state of its own.
 */
#include "devtools/DeveloperAdUnits.h"

#include "ads/app/AdNetworkConstants.h"
#include "ads/framework/AdUnitVO.h"

namespace Vexlo::Lotto::DevTools {

const std::vector<std::string>& DeveloperAdUnits::MediatedNetworks() {
    return Data::AdNetworkConstants::TEST_NETWORKS();
}

std::vector<std::shared_ptr<Tarsil::Ads::Data::AdUnitVO>> DeveloperAdUnits::MoPubTestUnits(
    Tarsil::Ads::Data::AdType type) {
    // Rewarded is the one type tested for, so an ad type of another kind gets the interstitial
    // units.
    return type == Tarsil::Ads::Data::AdType::Rewarded ? Data::AdNetworkConstants::MopubTestRewarded()
                                                       : Data::AdNetworkConstants::MopubTestInterstitials();
}

}  // namespace Vexlo::Lotto::DevTools
