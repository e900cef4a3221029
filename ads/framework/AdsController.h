#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "ads/framework/AdControllerEventArgs.h"
#include "engine/core/Event.h"
#include "framework/core/TAbstractDisposable.h"

namespace Tarsil::Ads::Data {
class AdWaterfallVO;
}
namespace Tarsil::Ads::Handle {
class IAdHandle;
class WaterfallHandle;
}  // namespace Tarsil::Ads::Handle
namespace Tarsil::Ads::Network {
class IAdNetwork;
}

namespace Tarsil::Ads::Controller {

// The one entry point of the ads framework: the registry of networks by key, their start, the ad
// handles it hands out (one network's, or a waterfall over a placement's networks), and the
// outcome events of every handle it hands out relayed as seven controller-wide events, so one
// listener can follow all ads. It owns the networks registered with it.
class AdsController : public Core::TAbstractDisposable {
public:
    using AdEvent = Engine::Event<AdControllerEventArgs>;

    AdEvent OnAdLoadSuccess;
    AdEvent OnAdLoadFailure;
    AdEvent OnAdShowStart;
    AdEvent OnAdShowSuccess;
    AdEvent OnAdShowFailure;
    AdEvent OnAdTimeout;
    AdEvent OnAdExpire;

    // Registers the network under its key; a key already taken throws and keeps the first network.
    void AddNetwork(const std::shared_ptr<Network::IAdNetwork>& adNetwork);
    // Initialises every registered network in the order of registration.
    void Initialize();

    // One network's handle for the unit, relayed.
    std::shared_ptr<Handle::IAdHandle> GetAdHandle(const std::string& networkKey,
                                                   const std::string& adUnitName);
    // A new waterfall over the placement's networks, each asked by the placement's name; only the
    // waterfall is relayed, not its children. Nothing is loaded yet.
    std::shared_ptr<Handle::WaterfallHandle> GetWaterfallHandle(
        const std::shared_ptr<Data::AdWaterfallVO>& adWaterfallVO);

    // The network registered under the key, or none.
    std::shared_ptr<Network::IAdNetwork> FindNetwork(const std::string& networkKey) const;

protected:
    void DisposeSelf() override;

private:
    // The network under the key; a missing one is logged and replaced by a NullAdNetwork.
    std::shared_ptr<Network::IAdNetwork> GetNetwork(const std::string& networkKey);
    void AddHandleListeners(Handle::IAdHandle& handle);
    void RemoveHandleListeners(Handle::IAdHandle& handle);
    void DisposeEvents();
    void Relay(AdEvent& controllerEvent, Engine::Object* sender);

    void HandleLoadSuccess(Engine::Object* sender, const Engine::EventArgs&);
    void HandleLoadFailure(Engine::Object* sender, const Engine::EventArgs&);
    void HandleShowStart(Engine::Object* sender, const Engine::EventArgs&);
    void HandleShowSuccess(Engine::Object* sender, const Engine::EventArgs&);
    void HandleShowFailure(Engine::Object* sender, const Engine::EventArgs&);
    void HandleExpire(Engine::Object* sender, const Engine::EventArgs&);
    void HandleTimeout(Engine::Object* sender, const Engine::EventArgs&);

    // Kept in the order of registration.
    std::vector<std::pair<std::string, std::shared_ptr<Network::IAdNetwork>>> m_AdNetworks;
};

}  // namespace Tarsil::Ads::Controller
