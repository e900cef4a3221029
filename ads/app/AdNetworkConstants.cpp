/*
 * Reads ad network identifiers from the settings and turns the test ones into ad units.
 * Identifiers and lookups are read anew on each call, while the two unit lists are built once and
 * kept until an engine reset. A changed setting therefore shows in a lookup at once, but in a list
 * already built only after the reset.
 */
#include "ads/app/AdNetworkConstants.h"

#include <optional>

#include "ads/framework/AdUnitVO.h"
#include "engine/core/EngineReset.h"
#include "framework/core/Settings.h"

namespace Vexlo::Lotto::Data {

using Tarsil::Ads::Data::AdType;
using Tarsil::Ads::Data::AdUnitVO;

namespace {
// The test ad units of each kind, built on first use.
std::optional<AdNetworkConstants::AdUnitList>& MOPUB_TEST_INTERSTITIALS() {
    static std::optional<AdNetworkConstants::AdUnitList> list;
    return list;
}
std::optional<AdNetworkConstants::AdUnitList>& MOPUB_TEST_REWARDED() {
    static std::optional<AdNetworkConstants::AdUnitList> list;
    return list;
}
// Emptying the lists makes the next request rebuild them. References obtained from
// MopubTestInterstitials or MopubTestRewarded before the reset must not be used after it.
const Engine::OnEngineReset s_Reset{[] {
    MOPUB_TEST_INTERSTITIALS().reset();
    MOPUB_TEST_REWARDED().reset();
}};

std::string Setting(const std::string& name) {
    return Tarsil::Core::Settings::Get(AdNetworkConstants::SETTING_PREFIX + name, "");
}

AdNetworkConstants::Lookup TestLookup(const std::string& kind) {
    AdNetworkConstants::Lookup lookup;
    // Kind "REWARDED" and network "FAN" read the setting "MOPUB_TEST_REWARDED_FAN" behind the
    // common prefix. A network without a setting is still added.
    for (const auto& network : AdNetworkConstants::TEST_NETWORKS())
        lookup.Add(network, Setting("MOPUB_TEST_" + kind + "_" + network));
    return lookup;
}
}  // namespace

std::string AdNetworkConstants::PLACEMENT_APPNEXUS_TEST_ID() {
    return Setting("PLACEMENT_APPNEXUS_TEST_ID");
}
std::string AdNetworkConstants::TAPJOY_APP_ID() {
    return Setting("TAPJOY_APP_ID");
}
std::string AdNetworkConstants::APPLOVIN_APP_ID() {
    return Setting("APPLOVIN_APP_ID");
}
std::string AdNetworkConstants::VUNGLE_APP_ID() {
    return Setting("VUNGLE_APP_ID");
}

const std::vector<std::string>& AdNetworkConstants::TEST_NETWORKS() {
    // The spelling matters: each name ends a setting's key and a test unit's name, so renaming one
    // here changes both.
    static const std::vector<std::string> networks{"AdColony", "AppLovin",   "FAN",    "Tapjoy",
                                                   "Vungle",   "Chartboost", "HyprMX", "AdMob"};
    return networks;
}

AdNetworkConstants::Lookup AdNetworkConstants::MOPUB_INTERSTITIAL_LOOKUP() {
    return TestLookup("INTERSTITIAL");
}

AdNetworkConstants::Lookup AdNetworkConstants::MOPUB_REWARDED_LOOKUP() {
    return TestLookup("REWARDED");
}

const AdNetworkConstants::AdUnitList& AdNetworkConstants::MopubTestInterstitials() {
    auto& list = MOPUB_TEST_INTERSTITIALS();
    // Built only while the optional is empty; the caller gets a reference to the kept list, not a
    // copy.
    if (!list) list = AddLookup(MOPUB_INTERSTITIAL_LOOKUP(), AdType::Interstitial);
    return *list;
}

const AdNetworkConstants::AdUnitList& AdNetworkConstants::MopubTestRewarded() {
    auto& list = MOPUB_TEST_REWARDED();
    if (!list) list = AddLookup(MOPUB_REWARDED_LOOKUP(), AdType::Rewarded);
    return *list;
}

AdNetworkConstants::AdUnitList AdNetworkConstants::AddLookup(const Lookup& lookup, AdType adType) {
    AdUnitList units;
    for (const auto& [network, id] : lookup)
        units.push_back(
            Make<AdUnitVO>("Test_" + Tarsil::Ads::Data::ToString(adType) + "_" + network, id, adType));
    return units;
}

}  // namespace Vexlo::Lotto::Data
