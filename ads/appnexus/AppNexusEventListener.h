#pragma once

#include <string>

#include "ads/appnexus/AppNexusEventArgs.h"
#include "engine/core/Component.h"
#include "platform/android/INativeMessageReceiver.h"

namespace Tarsil::Ads::NetworkAppNexus {

// Receives the AppNexus plug-in's messages, which it addresses by name to this component's scene
// object, each with the placement name: every message writes a line and raises its event (only
// when the event has listeners).
class AppNexusEventListener : public Engine::Component, public Platform::Android::INativeMessageReceiver {
public:
    using Event = Engine::Event<AppNexusEventArgs>;

    Event OnDidReceiveAd;
    Event OnFailedToDisplayAd;
    Event OnDidCloseAd;
    Event OnRequestFailed;
    Event OnAdWasClicked;
    Event OnAdWillClose;
    Event OnAdWillPresent;
    Event OnAdDidPresent;
    Event OnAdWillLeaveApplication;

    void DidReceiveAd(const std::string& placementName);
    void FailedToDisplayAd(const std::string& placementName);
    void DidCloseAd(const std::string& placementName);
    void RequestFailed(const std::string& placementName);
    void AdWasClicked(const std::string& placementName);
    void AdWillClose(const std::string& placementName);
    void AdWillPresent(const std::string& placementName);
    void AdDidPresent(const std::string& placementName);
    void AdWillLeaveApplication(const std::string& placementName);

    bool ReceiveNativeMessage(const std::string& methodName, const std::string& message) override;

private:
    void Raise(Event& event, const std::string& placementName, const std::string& line);
};

}  // namespace Tarsil::Ads::NetworkAppNexus
