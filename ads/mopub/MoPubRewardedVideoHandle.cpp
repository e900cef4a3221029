/*
 * Runs a rewarded video through the plug-in: InternalLoad registers the callbacks and sends the
 * request, InternalShow plays the video. The reward callback only stores the reward; the show
 * itself ends with the close or the failed-to-play callback.
 */
#include "ads/mopub/MoPubRewardedVideoHandle.h"

#include <fmt/format.h>

namespace Tarsil::Ads::NetworkMoPub {

using TextHandler = void (MoPubAdHandle::*)(const std::string&);
using RewardHandler = void (MoPubAdHandle::*)(const Platform::Ads::MoPubRewardArgs&);

// Starts from an empty registration, so loading again does not double the callbacks.
void MoPubRewardedVideoHandle::AddListeners() {
    RemoveListeners();
    auto& plugin = Plugin();
    Listen(plugin.onRewardedVideoLoadedEvent, &MoPubRewardedVideoHandle::HandleOnAdLoadSuccess, true);
    Listen(plugin.onRewardedVideoFailedEvent, &MoPubRewardedVideoHandle::HandleOnAdLoadFailure, true);
    Listen(plugin.onRewardedVideoClosedEvent, &MoPubRewardedVideoHandle::HandleOnAdClosed, false);
    // A pointer to a member of this class does not convert implicitly to one of the base, hence
    // the casts here and below; inherited handlers need none. The call is valid because the object
    // behind it really is a MoPubRewardedVideoHandle.
    ListenForReward(
        static_cast<RewardHandler>(&MoPubRewardedVideoHandle::HandleOnRewardedVideoReceivedRewardEvent));
    Listen(plugin.onRewardedVideoFailedToPlayEvent,
           static_cast<TextHandler>(&MoPubRewardedVideoHandle::HandleOnRewardedVideoFailedToPlay), false);
    Listen(plugin.onRewardedVideoExpiredEvent, &MoPubRewardedVideoHandle::HandleOnAdExpired, false);
}

void MoPubRewardedVideoHandle::InternalLoad() {
    Log("InternalLoad: " + UnitText());
    LogKeywords();
    // Has to precede the request, or an immediate answer would find no listener.
    AddListeners();
    Plugin().requestRewardedVideo(AdUnitId(), m_MoPubMediationSettings, Keywords(), m_Latitude, m_Longitude,
                                  m_CustomerId);
}

void MoPubRewardedVideoHandle::InternalShow() {
    Log("InternalShow: " + UnitText());
    Plugin().showRewardedVideo(AdUnitId(), m_CustomData);
}

void MoPubRewardedVideoHandle::HandleOnRewardedVideoReceivedRewardEvent(
    const Platform::Ads::MoPubRewardArgs& reward) {
    // Events are shared by the handles, so a reward for another unit is dropped here.
    if (!ContainsAdUnitId(reward.adUnitId)) return;
    Log(fmt::format("HandleOnRewardedVideoReceivedRewardEvent: {}, amount={}, currencyType={}", UnitText(),
                    reward.amount, reward.currencyType));
    SetReward(reward.amount, reward.currencyType);
}

void MoPubRewardedVideoHandle::HandleOnRewardedVideoFailedToPlay(const std::string& text) {
    if (!ContainsAdUnitId(text)) return;
    Log("HandleOnRewardedVideoFailedToPlay: " + UnitText());
    // Taken off before the show completes, so a close reported afterwards cannot end it a second
    // time.
    RemoveListeners();
    CompleteShow(false);
}

}  // namespace Tarsil::Ads::NetworkMoPub
