#pragma once

#include <string>
#include <vector>

#include "ads/mopub/MoPubAdHandle.h"

namespace Tarsil::Ads::NetworkMoPub {

// A MoPub rewarded video: a reward callback before the close replaces the handle's Reward; the
// show ends with the close, or fails when the video fails to play.
class MoPubRewardedVideoHandle : public MoPubAdHandle {
public:
    using MoPubAdHandle::MoPubAdHandle;

protected:
    void InternalLoad() override;
    void InternalShow() override;
    void AddListeners() override;

private:
    void HandleOnRewardedVideoReceivedRewardEvent(const Platform::Ads::MoPubRewardArgs& reward);
    void HandleOnRewardedVideoFailedToPlay(const std::string& text);

    // Nothing sets these: the request goes out with their empty values.
    std::vector<Platform::Ads::MoPubMediationSetting> m_MoPubMediationSettings;
    double m_Latitude = 0;
    double m_Longitude = 0;
    std::string m_CustomerId;
    std::string m_CustomData;
};

}  // namespace Tarsil::Ads::NetworkMoPub
