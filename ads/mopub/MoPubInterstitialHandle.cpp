/*
 * Loads and shows an interstitial through the plug-in and guards the show with a timer.
 * InternalLoad registers the callbacks and sends the request; InternalShow arms the timer and
 * opens the ad. The show then ends by the dismissed callback or by HandleShowWatchdog.
 */
#include "ads/mopub/MoPubInterstitialHandle.h"

#include <cstdlib>
#include <string>

#include "framework/core/Settings.h"
#include "framework/core/UpdateHandle.h"

namespace Tarsil::Ads::NetworkMoPub {

// Only a complete positive number counts: "30" gives 30, while "soon", "30s", "0" and "-5" give
// the default of 120. The empty test comes first because end is still null then; !(value > 0) also
// turns away NaN.
float MoPubInterstitialHandle::SHOW_WATCHDOG_SECONDS() {
    const std::string text = Core::Settings::Get(SETTING_SHOW_WATCHDOG_SECONDS, "");
    char* end = nullptr;
    const float value = text.empty() ? 0 : std::strtof(text.c_str(), &end);
    return text.empty() || *end != '\0' || !(value > 0) ? DEFAULT_SHOW_WATCHDOG_SECONDS : value;
}

// Clears earlier registrations first, so a repeated call does not make a callback arrive twice.
void MoPubInterstitialHandle::AddListeners() {
    RemoveListeners();
    auto& plugin = Plugin();
    Listen(plugin.onInterstitialLoadedEvent, &MoPubInterstitialHandle::HandleOnAdLoadSuccess, true);
    Listen(plugin.onInterstitialFailedEvent, &MoPubInterstitialHandle::HandleOnAdLoadFailure, true);
    Listen(plugin.onInterstitialDismissedEvent, &MoPubInterstitialHandle::HandleOnAdClosed, false);
    Listen(plugin.onInterstitialExpiredEvent, &MoPubInterstitialHandle::HandleOnAdExpired, false);
}

void MoPubInterstitialHandle::InternalLoad() {
    Log("InternalLoad: " + UnitText());
    LogKeywords();
    // Registered before the request goes out, so an answer cannot come ahead of its listener.
    AddListeners();
    Plugin().requestInterstitialAd(AdUnitId(), Keywords());
}

void MoPubInterstitialHandle::InternalShow() {
    Log("InternalShow: " + UnitText());
    if (const auto& timer = GetUpdateHandle()) {
        // Drops a timer left from an earlier show; the member tracks one at a time, and 0 means
        // none.
        timer->CancelCall(m_ShowWatchdog);
        m_ShowWatchdog = timer->CallLaterSeconds(SHOW_WATCHDOG_SECONDS(),
                                                 Engine::Bound(this, [this] { HandleShowWatchdog(); }));
    }
    Plugin().showInterstitialAd(AdUnitId());
}

void MoPubInterstitialHandle::HandleShowWatchdog() {
    m_ShowWatchdog = 0;
    // The timer can fire after the show has already ended; it must not fail a finished show.
    if (CurrentState() != Handle::AdHandleState::Showing) return;
    Log("HandleShowWatchdog: no dismissal reported: " + UnitText());
    // Listeners go first, so a late dismissal cannot complete the show again.
    RemoveListeners();
    CompleteShow(false);
}

void MoPubInterstitialHandle::InternalDisposeUpdateHandle() {
    if (HasUpdateHandle()) GetUpdateHandle()->CancelCall(m_ShowWatchdog);
    m_ShowWatchdog = 0;
}

}  // namespace Tarsil::Ads::NetworkMoPub
