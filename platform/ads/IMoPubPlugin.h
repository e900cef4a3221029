#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"

namespace Platform::Ads {

// What a MoPub callback carries: an ad unit id, or an error message that names the unit.
struct MoPubTextArgs {
    std::string text;
};

// The reward a rewarded video granted.
struct MoPubRewardArgs {
    std::string adUnitId;
    std::string currencyType;
    float amount = 0;
};

// One mediated network's settings for a rewarded request.
using MoPubMediationSetting = std::map<std::string, std::string>;

// MoPub's plug-in for the engine as the app calls it. Operations are called on the main thread;
// the callbacks are process-wide events, raised on the main thread, that every live handle hears
// (sender none).
class IMoPubPlugin {
public:
    using TextEvent = Engine::Event<MoPubTextArgs>;

    virtual ~IMoPubPlugin() = default;

    virtual void loadInterstitialPluginsForAdUnits(const std::vector<std::string>& adUnitIds) = 0;
    virtual void loadRewardedVideoPluginsForAdUnits(const std::vector<std::string>& adUnitIds) = 0;
    virtual void initializeRewardedVideo() = 0;
    virtual void requestInterstitialAd(const std::string& adUnitId, const std::string& keywords) = 0;
    virtual void showInterstitialAd(const std::string& adUnitId) = 0;
    virtual void requestRewardedVideo(const std::string& adUnitId,
                                      const std::vector<MoPubMediationSetting>& mediationSettings,
                                      const std::string& keywords, double latitude, double longitude,
                                      const std::string& customerId) = 0;
    virtual void showRewardedVideo(const std::string& adUnitId, const std::string& customData) = 0;

    TextEvent onInterstitialLoadedEvent;
    TextEvent onInterstitialFailedEvent;
    TextEvent onInterstitialDismissedEvent;
    TextEvent onInterstitialExpiredEvent;
    TextEvent onRewardedVideoLoadedEvent;
    TextEvent onRewardedVideoFailedEvent;
    TextEvent onRewardedVideoClosedEvent;
    Engine::Event<MoPubRewardArgs> onRewardedVideoReceivedRewardEvent;
    TextEvent onRewardedVideoFailedToPlayEvent;
    TextEvent onRewardedVideoExpiredEvent;
};

// The plug-in the app calls: off a device the stand-in (MoPubPluginStandIn); the engine's reset
// puts a fresh stand-in in place.
class MoPubPlugin {
public:
    static std::shared_ptr<IMoPubPlugin> Current();
    static void SetCurrent(std::shared_ptr<IMoPubPlugin> plugin);
};

}  // namespace Platform::Ads
