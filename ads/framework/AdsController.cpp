#include "ads/framework/AdsController.h"

#include <stdexcept>

#include "ads/framework/AdNetworkVO.h"
#include "ads/framework/AdWaterfallVO.h"
#include "ads/framework/IAdHandle.h"
#include "ads/framework/IAdNetwork.h"
#include "ads/framework/NullAdNetwork.h"
#include "ads/framework/WaterfallHandle.h"
#include "engine/core/Log.h"
#include "framework/core/EventHandlerExtensions.h"

namespace Tarsil::Ads::Controller {

namespace {
void DisposeNetwork(const std::shared_ptr<Network::IAdNetwork>& network) {
    // The cast yields null for a null network or one that is not disposable, and such a network is
    // passed over.
    if (auto disposable = std::dynamic_pointer_cast<Core::IDisposable>(network)) disposable->Dispose();
}
}  // namespace

void AdsController::AddNetwork(const std::shared_ptr<Network::IAdNetwork>& adNetwork) {
    if (!adNetwork) throw std::invalid_argument("[AdsController] AddNetwork: no network given");
    const std::string& key = adNetwork->NetworkKey();
    // A lookup of a missing key also occupies it, through GetNetwork, so adding the real network
    // after that throws here. Register networks before asking for their handles.
    if (FindNetwork(key))
        throw std::invalid_argument("[AdsController] A network is already registered with key: '" + key +
                                    "'");
    m_AdNetworks.emplace_back(key, adNetwork);
}

void AdsController::Initialize() {
    // A network that a lookup adds while this runs is not initialised.
    const auto networks = m_AdNetworks;
    for (const auto& [key, network] : networks)
        network->Initialize();
}

// Searches in the order of registration and, unlike GetNetwork, adds nothing on a miss.
std::shared_ptr<Network::IAdNetwork> AdsController::FindNetwork(const std::string& networkKey) const {
    for (const auto& [key, network] : m_AdNetworks)
        if (key == networkKey) return network;
    return nullptr;
}

std::shared_ptr<Network::IAdNetwork> AdsController::GetNetwork(const std::string& networkKey) {
    if (auto network = FindNetwork(networkKey)) return network;
    Engine::Log::Error("No network found with key: '" + networkKey + "'");
    auto network = Make<Network::NullAdNetwork>(networkKey);
    m_AdNetworks.emplace_back(networkKey, network);
    return network;
}

std::shared_ptr<Handle::IAdHandle> AdsController::GetAdHandle(const std::string& networkKey,
                                                              const std::string& adUnitName) {
    auto handle = GetNetwork(networkKey)->GetAdHandle(adUnitName);
    // A network may return no handle; the caller then receives null.
    if (handle) AddHandleListeners(*handle);
    return handle;
}

std::shared_ptr<Handle::WaterfallHandle> AdsController::GetWaterfallHandle(
    const std::shared_ptr<Data::AdWaterfallVO>& adWaterfallVO) {
    // A missing placement still gives a waterfall, just one without handles.
    auto waterfall = Make<Handle::WaterfallHandle>(adWaterfallVO);
    if (adWaterfallVO) {
        for (const auto& entry : adWaterfallVO->AdNetworks()) {
            if (!entry) continue;
            // Handles are added in the order of the placement's list, and each network is asked by
            // the placement's name, not by the entry's unit id. For a placement "daily" with
            // networks A and B, both are asked for "daily", A first.
            waterfall->AddHandle(GetNetwork(entry->Name())->GetAdHandle(adWaterfallVO->Name()));
        }
    }
    // Only the waterfall is listened to, not the handles inside it, so the controller's events
    // carry the waterfall's key and name.
    AddHandleListeners(*waterfall);
    return waterfall;
}

// --- Relays --------------------------------------------------------------------------------------

void AdsController::AddHandleListeners(Handle::IAdHandle& handle) {
    handle.OnLoadSuccess().Add(this, &AdsController::HandleLoadSuccess);
    handle.OnLoadFailure().Add(this, &AdsController::HandleLoadFailure);
    handle.OnShowStart().Add(this, &AdsController::HandleShowStart);
    handle.OnShowSuccess().Add(this, &AdsController::HandleShowSuccess);
    handle.OnShowFailure().Add(this, &AdsController::HandleShowFailure);
    handle.OnExpire().Add(this, &AdsController::HandleExpire);
    handle.OnTimeout().Add(this, &AdsController::HandleTimeout);
}

void AdsController::RemoveHandleListeners(Handle::IAdHandle& handle) {
    handle.OnLoadSuccess().Remove(this, &AdsController::HandleLoadSuccess);
    handle.OnLoadFailure().Remove(this, &AdsController::HandleLoadFailure);
    handle.OnShowStart().Remove(this, &AdsController::HandleShowStart);
    handle.OnShowSuccess().Remove(this, &AdsController::HandleShowSuccess);
    handle.OnShowFailure().Remove(this, &AdsController::HandleShowFailure);
    handle.OnExpire().Remove(this, &AdsController::HandleExpire);
    handle.OnTimeout().Remove(this, &AdsController::HandleTimeout);
}

void AdsController::Relay(AdEvent& controllerEvent, Engine::Object* sender) {
    // The sender arrives as a plain Object, so the cast crosses over to the handle interface; a
    // null sender or one of another type gives null and is ignored.
    auto* handle = dynamic_cast<Handle::IAdHandle*>(sender);
    if (!handle) return;
    Dispatch(controllerEvent, this, AdControllerEventArgs(handle->NetworkKey(), handle->AdUnitName()));
}

void AdsController::HandleLoadSuccess(Engine::Object* sender, const Engine::EventArgs&) {
    Relay(OnAdLoadSuccess, sender);
}
void AdsController::HandleLoadFailure(Engine::Object* sender, const Engine::EventArgs&) {
    Relay(OnAdLoadFailure, sender);
}
void AdsController::HandleShowStart(Engine::Object* sender, const Engine::EventArgs&) {
    Relay(OnAdShowStart, sender);
}
void AdsController::HandleShowSuccess(Engine::Object* sender, const Engine::EventArgs&) {
    Relay(OnAdShowSuccess, sender);
}
void AdsController::HandleShowFailure(Engine::Object* sender, const Engine::EventArgs&) {
    Relay(OnAdShowFailure, sender);
}
void AdsController::HandleExpire(Engine::Object* sender, const Engine::EventArgs&) {
    Relay(OnAdExpire, sender);
}
void AdsController::HandleTimeout(Engine::Object* sender, const Engine::EventArgs&) {
    Relay(OnAdTimeout, sender);
}

// --- Disposal ------------------------------------------------------------------------------------

void AdsController::DisposeEvents() {
    OnAdLoadSuccess.Clear();
    OnAdLoadFailure.Clear();
    OnAdShowStart.Clear();
    OnAdShowSuccess.Clear();
    OnAdShowFailure.Clear();
    OnAdTimeout.Clear();
    OnAdExpire.Clear();
}

void AdsController::DisposeSelf() {
    // The list is taken out of the member first, so a lookup made while a network is disposed
    // cannot change the list being walked.
    auto networks = std::move(m_AdNetworks);
    // A moved-from vector has no guaranteed content, so it is emptied explicitly.
    m_AdNetworks.clear();
    for (const auto& [key, network] : networks)
        DisposeNetwork(network);
    // The events are emptied after the networks are disposed, so their listeners stay attached
    // until then.
    DisposeEvents();
    TAbstractDisposable::DisposeSelf();
}

}  // namespace Tarsil::Ads::Controller
