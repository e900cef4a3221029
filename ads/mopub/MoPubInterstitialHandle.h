#pragma once

#include <cstdint>

#include "ads/mopub/MoPubAdHandle.h"

namespace Tarsil::Ads::NetworkMoPub {

// A MoPub interstitial. Its show ends with the dismissed callback; the plug-in has no
// failed-to-show callback, so a show that never reports is ended as failed by a watchdog after
// SHOW_WATCHDOG_SECONDS (a setting), and a failed ad cannot hold up the flow that waits for it.
class MoPubInterstitialHandle : public MoPubAdHandle {
public:
    static constexpr const char* SETTING_SHOW_WATCHDOG_SECONDS = "MoPub.INTERSTITIAL_SHOW_WATCHDOG_SECONDS";
    static constexpr float DEFAULT_SHOW_WATCHDOG_SECONDS = 120;
    static float SHOW_WATCHDOG_SECONDS();

    using MoPubAdHandle::MoPubAdHandle;

protected:
    void InternalLoad() override;
    void InternalShow() override;
    void AddListeners() override;
    void InternalDisposeUpdateHandle() override;

private:
    void HandleShowWatchdog();

    uint32_t m_ShowWatchdog = 0;
};

}  // namespace Tarsil::Ads::NetworkMoPub
