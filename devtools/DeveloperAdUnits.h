#pragma once

#include <memory>
#include <string>
#include <vector>

#include "ads/framework/AdType.h"

namespace Tarsil::Ads::Data {
class AdUnitVO;
}

namespace Vexlo::Lotto::DevTools {

// The test ad units the developer menu's ad sections show. The unit ids are settings
// ("DevTools.MOPUB_TEST_<TYPE>_<NETWORK>" in upper case, e.g. DevTools.MOPUB_TEST_REWARDED_VUNGLE);
// the defaults are placeholders of the ids' form (32 hexadecimal digits).
class DeveloperAdUnits {
public:
    DeveloperAdUnits() = delete;

    static constexpr char MOPUB[] = "mopub";
    static constexpr char APPNEXUS[] = "appnexus";
    // The name the AppNexus network registers its test unit under; its handle asks for its placement
    // by unit name, so the test item addresses the unit by this name.
    static constexpr char APPNEXUS_TEST_UNIT_NAME[] = "AppNexusTestUnit";

    // The eight mediated networks, in the menu's order.
    static const std::vector<std::string>& MediatedNetworks();
    // One unit per mediated network, named "Test_{type}_{network}".
    static std::vector<std::shared_ptr<Tarsil::Ads::Data::AdUnitVO>> MoPubTestUnits(
        Tarsil::Ads::Data::AdType type);
};

}  // namespace Vexlo::Lotto::DevTools
