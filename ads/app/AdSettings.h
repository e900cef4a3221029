#pragma once

#include <memory>

namespace Tarsil::Ads::Handle {
class IAdHandle;
}

namespace Vexlo::Lotto {

// The ad settings of the app configuration as the ad commands read them.
struct AdSettings {
    // The time-out of every load the ad commands start; a missing or non-positive value reads as 5.
    static float AdLoadTimeoutSeconds();
    // The pause between the end of an interstitial and the completion of its show command.
    static float PostAdCompleteDelay();
    // A waterfall about to be shown gets the ad-load time-out for the replacement loads of its
    // fall-through; any other handle is left alone.
    static void PrepareForShow(Tarsil::Ads::Handle::IAdHandle& handle);
    // When the app context's deep-link-ad flag is set: clears it and tracks "DEEPLINKADSHOWN".
    static void TrackDeeplinkAdIfFlagged();
};

}  // namespace Vexlo::Lotto
