#pragma once

#include <string>

#include "engine/core/Event.h"

namespace Platform::Ads {

// An ad of an outside network coming on screen or going.
struct AdDisplayArgs {
    std::string network;  // "mopub", "appnexus"
    std::string kind;     // "interstitial", "rewarded"; empty when the network does not say
    std::string adUnit;   // the network's ad unit id or placement name
    bool onScreen = false;
};

// What the ad networks' stand-ins put on screen, for a watcher of the run; the engine's reset
// drops the listeners.
class AdDisplay {
public:
    static Engine::Event<AdDisplayArgs>& OnChanged();
    static void Report(const AdDisplayArgs& args);
};

}  // namespace Platform::Ads
