#pragma once

#include <memory>
#include <string>
#include <vector>

#include "ads/framework/AdType.h"
#include "framework/data/OrderedMap.h"

namespace Tarsil::Ads::Data {
class AdUnitVO;
}

namespace Vexlo::Lotto::Data {

// The network keys and names, placement names, test ad units and SDK keys the ad code shares. The
// ids and keys are settings ("AdNetworkConstants.<NAME>"; the MoPub test units
// "AdNetworkConstants.MOPUB_TEST_INTERSTITIAL_<network>" and "..._REWARDED_<network>").
struct AdNetworkConstants {
    using AdUnitList = std::vector<std::shared_ptr<Tarsil::Ads::Data::AdUnitVO>>;
    using Lookup = Tarsil::Data::OrderedMap<std::string, std::string>;

    static constexpr const char* NETWORK_MOPUB = "mopub";
    static constexpr const char* NETWORK_APPNEXUS = "appnexus";
    static constexpr const char* NETWORK_SERVER_NAME_MOPUB = "mopub";
    static constexpr const char* NETWORK_SERVER_NAME_MOPUB_DEBUG = "moz";
    static constexpr const char* NETWORK_SERVER_NAME_APPNEXUS = "appnexus";
    static constexpr const char* NETWORK_SERVER_NAME_APPNEXUS_DEBUG = "appnex";
    static constexpr const char* PLACEMENT_KENO_TIME_WASTER = "KenoTimeWaster";
    static constexpr const char* PLACEMENT_APPNEXUS_TEST_NAME = "AppNexusTestUnit";
    static constexpr float HEARTBEAT_TIME = 5.0f;

    static constexpr const char* SETTING_PREFIX = "AdNetworkConstants.";
    static std::string PLACEMENT_APPNEXUS_TEST_ID();
    static std::string TAPJOY_APP_ID();
    // Not read.
    static std::string APPLOVIN_APP_ID();
    static std::string VUNGLE_APP_ID();

    // The mediated networks that MoPub's test units serve, in order.
    static const std::vector<std::string>& TEST_NETWORKS();
    // Network name to MoPub test ad unit id.
    static Lookup MOPUB_INTERSTITIAL_LOOKUP();
    static Lookup MOPUB_REWARDED_LOOKUP();

    // Built once per process run; the same records go to every MoPub network that wants them.
    static const AdUnitList& MopubTestInterstitials();
    static const AdUnitList& MopubTestRewarded();
    // One unit per entry, in order: "Test_<type>_<network>", the entry's id, the type.
    static AdUnitList AddLookup(const Lookup& lookup, Tarsil::Ads::Data::AdType adType);
};

}  // namespace Vexlo::Lotto::Data
