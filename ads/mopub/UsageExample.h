#pragma once

#include <memory>

#include "engine/core/Event.h"
#include "framework/core/TAbstractDisposable.h"

namespace Tarsil::Ads::Controller {
class AdsController;
struct AdControllerEventArgs;
}  // namespace Tarsil::Ads::Controller
namespace Tarsil::Ads::NetworkMoPub {
class MoPubAdNetwork;
}

namespace Tarsil::Ads::Example {

// How the ads framework is wired, in code: a MoPub network with two units registered with a
// controller of its own, initialised, and one interstitial loaded and shown once it is there.
// Nothing in the app creates it. The two sample unit ids are settings.
class UsageExample : public Core::TAbstractDisposable {
public:
    static constexpr const char* NETWORK_KEY_MOPUB = "mopub";
    static constexpr const char* SETTING_PLACEMENT_ONE_ID = "UsageExample.PLACEMENT_ONE_ID";
    static constexpr const char* SETTING_PLACEMENT_TWO_ID = "UsageExample.PLACEMENT_TWO_ID";

    void Init();

    const std::shared_ptr<Controller::AdsController>& AdsController() const { return m_AdsController; }

protected:
    void DisposeSelf() override;

private:
    static std::shared_ptr<NetworkMoPub::MoPubAdNetwork> CreateMoPubAdNetwork();
    void LoadAd();
    void HandleAdControllerEvent(Engine::Object* sender, const Controller::AdControllerEventArgs& args) {}
    void HandleAdLoadSuccess(Engine::Object* sender, const Engine::EventArgs& args);
    void HandleAdEvent(Engine::Object* sender, const Engine::EventArgs& args) {}

    std::shared_ptr<Controller::AdsController> m_AdsController;
    [[maybe_unused]] bool m_AnotherThingIsDone = false;
};

}  // namespace Tarsil::Ads::Example
