#include "devtools/DeveloperAdUnits.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>

#include "ads/framework/AdUnitVO.h"
#include "framework/core/Settings.h"

namespace Vexlo::Lotto::DevTools {

const std::vector<std::string>& DeveloperAdUnits::MediatedNetworks() {
    static const std::vector<std::string> networks{"AdColony", "AppLovin",   "FAN",    "Tapjoy",
                                                   "Vungle",   "Chartboost", "HyprMX", "AdMob"};
    return networks;
}

std::vector<std::shared_ptr<Tarsil::Ads::Data::AdUnitVO>> DeveloperAdUnits::MoPubTestUnits(
    Tarsil::Ads::Data::AdType type) {
    std::vector<std::shared_ptr<Tarsil::Ads::Data::AdUnitVO>> units;
    const std::string typeName = Tarsil::Ads::Data::ToString(type);
    int index = 0;
    for (const auto& network : MediatedNetworks()) {
        std::string key = fmt::format("DevTools.MOPUB_TEST_{}_{}", typeName, network);
        std::transform(key.begin() + 9, key.end(), key.begin() + 9,
                       [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
        const std::string placeholder =
            fmt::format("{:08x}{:024x}", type == Tarsil::Ads::Data::AdType::Rewarded ? 2 : 1, ++index);
        units.push_back(Make<Tarsil::Ads::Data::AdUnitVO>(fmt::format("Test_{}_{}", typeName, network),
                                                          Tarsil::Core::Settings::Get(key, placeholder),
                                                          type));
    }
    return units;
}

}  // namespace Vexlo::Lotto::DevTools
