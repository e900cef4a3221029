#pragma once

#include <memory>
#include <string>
#include <vector>

#include "ads/framework/AdHandle.h"
#include "platform/ads/IMoPubPlugin.h"

namespace Tarsil::Ads::Data {
class AdUnitVO;
}

namespace Tarsil::Ads::NetworkMoPub {

// A MoPub ad of one unit. The plug-in's callbacks are process-wide: a handle acts on those whose
// text (an ad unit id, or an error message) contains its own ad unit id and ignores the rest. It
// listens from its load until the load fails, its ad closes, fails to play, expires or its load
// times out; a successful load drops only the load callbacks.
class MoPubAdHandle : public Handle::AdHandle {
public:
    MoPubAdHandle(std::string networkKey, std::shared_ptr<Data::AdUnitVO> adUnitVO, std::string keywords);

    std::string AdUnitName() const override;
    std::string AdUnitId() const;
    const std::shared_ptr<Data::AdUnitVO>& AdUnit() const { return m_AdUnit; }
    const std::string& Keywords() const { return m_Keywords; }

protected:
    virtual void AddListeners() = 0;
    virtual void RemoveListeners();

    void InternalTimeout() override;

    void LogKeywords();
    std::string UnitText() const;
    bool ContainsAdUnitId(const std::string& text) const;
    Platform::Ads::IMoPubPlugin& Plugin() { return *m_Plugin; }

    // A callback of the plug-in routed to a handler of this handle; load callbacks are the ones a
    // successful load drops.
    void Listen(Platform::Ads::IMoPubPlugin::TextEvent& event,
                void (MoPubAdHandle::*handler)(const std::string&), bool loadCallback);
    void ListenForReward(void (MoPubAdHandle::*handler)(const Platform::Ads::MoPubRewardArgs&));

    void HandleOnAdLoadSuccess(const std::string& text);
    void HandleOnAdLoadFailure(const std::string& text);
    void HandleOnAdClosed(const std::string& text);
    void HandleOnAdExpired(const std::string& text);

    void DisposeSelf() override;

private:
    struct Subscription {
        Platform::Ads::IMoPubPlugin::TextEvent* text = nullptr;
        Engine::Event<Platform::Ads::MoPubRewardArgs>* reward = nullptr;
        Engine::ListenerToken token = 0;
        bool loadCallback = false;
    };
    void RemoveLoadListeners();

    std::shared_ptr<Data::AdUnitVO> m_AdUnit;
    std::string m_Keywords;
    std::shared_ptr<Platform::Ads::IMoPubPlugin> m_Plugin;
    std::vector<Subscription> m_Subscriptions;
};

}  // namespace Tarsil::Ads::NetworkMoPub
