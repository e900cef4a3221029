#pragma once

#include <memory>
#include <string>
#include <vector>

#include "ads/app/AdNetworkConstants.h"
#include "ads/framework/AdType.h"

namespace Tarsil::Ads::Data {
class AdUnitVO;
}

namespace Vexlo::Lotto::DevTools {

// The test ad units the developer menu's ad sections show: the MoPub network's own test units
// (their ids are the "AdNetworkConstants.MOPUB_TEST_..." settings).
class DeveloperAdUnits {
public:
    DeveloperAdUnits() = delete;

    static constexpr const char* MOPUB = Data::AdNetworkConstants::NETWORK_MOPUB;
    static constexpr const char* APPNEXUS = Data::AdNetworkConstants::NETWORK_APPNEXUS;
    // The name the AppNexus network registers its test unit under; its handle asks for its placement
    // by unit name, so the test item addresses the unit by this name.
    static constexpr const char* APPNEXUS_TEST_UNIT_NAME =
        Data::AdNetworkConstants::PLACEMENT_APPNEXUS_TEST_NAME;

    // The eight mediated networks, in the menu's order.
    static const std::vector<std::string>& MediatedNetworks();
    // One unit per mediated network, named "Test_{type}_{network}".
    static std::vector<std::shared_ptr<Tarsil::Ads::Data::AdUnitVO>> MoPubTestUnits(
        Tarsil::Ads::Data::AdType type);
};

}  // namespace Vexlo::Lotto::DevTools
