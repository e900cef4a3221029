/*
 * Builds a network with two placements, registers it with a new controller and drives one
 * interstitial from load to show. Init must do this in order: the network is added, the
 * controller's events are hooked up, the controller is initialised, and then LoadAd requests a
 * handle. The load's success event calls back into HandleAdLoadSuccess, which shows the ad.
 * PlacementTwo is registered but not loaded.
 */
#include "ads/mopub/UsageExample.h"

#include "ads/framework/AdUnitVO.h"
#include "ads/framework/AdsController.h"
#include "ads/framework/IAdHandle.h"
#include "ads/mopub/MoPubAdNetwork.h"
#include "ads/mopub/MoPubKeywordProvider.h"
#include "ads/mopub/MoPubUserVO.h"
#include "framework/core/Settings.h"

namespace Tarsil::Ads::Example {

// The unit ids are read from the settings at this moment, so they have to be set before Init; a
// later change does not reach the units built here.
std::shared_ptr<NetworkMoPub::MoPubAdNetwork> UsageExample::CreateMoPubAdNetwork() {
    NetworkMoPub::MoPubAdNetwork::AdUnitList units{
        Make<Data::AdUnitVO>("PlacementOne", Core::Settings::Get(SETTING_PLACEMENT_ONE_ID, ""),
                             Data::AdType::Interstitial),
        Make<Data::AdUnitVO>("PlacementTwo", Core::Settings::Get(SETTING_PLACEMENT_TWO_ID, ""),
                             Data::AdType::Rewarded)};
    auto user = Make<NetworkMoPub::MoPubUserVO>("1234", "0", "", "");
    return Make<NetworkMoPub::MoPubAdNetwork>(NETWORK_KEY_MOPUB, units,
                                              std::make_shared<NetworkMoPub::MoPubKeywordProvider>(user));
}

void UsageExample::Init() {
    auto network = CreateMoPubAdNetwork();
    m_AdsController = Make<Controller::AdsController>();
    m_AdsController->AddNetwork(network);
    m_AdsController->OnAdLoadSuccess.Add(this, &UsageExample::HandleAdControllerEvent);
    m_AdsController->OnAdLoadFailure.Add(this, &UsageExample::HandleAdControllerEvent);
    m_AdsController->OnAdShowSuccess.Add(this, &UsageExample::HandleAdControllerEvent);
    m_AdsController->OnAdShowFailure.Add(this, &UsageExample::HandleAdControllerEvent);
    m_AdsController->OnAdTimeout.Add(this, &UsageExample::HandleAdControllerEvent);
    m_AdsController->OnAdExpire.Add(this, &UsageExample::HandleAdControllerEvent);
    // Comes before LoadAd because a network hands its current keyword text to a handle on
    // creation.
    m_AdsController->Initialize();
    LoadAd();
}

// The handle is only a local here. It survives the return because the network's map owns it until
// one of its end events.
void UsageExample::LoadAd() {
    auto handle = m_AdsController->GetAdHandle(NETWORK_KEY_MOPUB, "PlacementOne");
    handle->OnLoadSuccess().Add(this, &UsageExample::HandleAdLoadSuccess);
    handle->OnLoadFailure().Add(this, &UsageExample::HandleAdEvent);
    handle->OnShowSuccess().Add(this, &UsageExample::HandleAdEvent);
    handle->OnShowFailure().Add(this, &UsageExample::HandleAdEvent);
    handle->OnTimeout().Add(this, &UsageExample::HandleAdEvent);
    handle->OnExpire().Add(this, &UsageExample::HandleAdEvent);
    // The listeners are on before the load starts, so no outcome can be missed.
    handle->Load(10);
}

void UsageExample::HandleAdLoadSuccess(Engine::Object* sender, const Engine::EventArgs&) {
    // Shows the handle that raised the event, so no member is needed to remember it.
    if (auto* handle = dynamic_cast<Handle::IAdHandle*>(sender)) handle->Show();
}

void UsageExample::DisposeSelf() {
    // The member is null before Dispose runs, so a repeated call finds no controller.
    if (auto controller = std::move(m_AdsController)) controller->Dispose();
    Core::TAbstractDisposable::DisposeSelf();
}

}  // namespace Tarsil::Ads::Example
