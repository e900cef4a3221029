/*
 * Turns a native message, given as a method name and a placement name, into a log line followed by
 * an event. ReceiveNativeMessage finds the name in a fixed table and calls the matching public
 * method, which hands its own event and line ending to Raise. The public methods can also be
 * called directly, as NullAppNexusBridge does, so both routes end in Raise and behave alike.
 */
#include "ads/appnexus/AppNexusEventListener.h"

#include "engine/core/Log.h"

namespace Tarsil::Ads::NetworkAppNexus {

// The line is written before the event, so it precedes whatever the handlers log. Each ending
// starts with a space because the texts are joined as they are: "p" and " DidCloseAd" give "p
// DidCloseAd".
void AppNexusEventListener::Raise(Event& event, const std::string& placementName, const std::string& line) {
    Engine::Log::Info(placementName + line);
    if (event.HasListeners()) event.Invoke(this, AppNexusEventArgs(placementName));
}

void AppNexusEventListener::DidReceiveAd(const std::string& placementName) {
    // This line also tells whether anybody listened: "p DidReceiveAd > False" means the message
    // arrived but no event followed.
    Raise(OnDidReceiveAd, placementName,
          std::string(" DidReceiveAd > ") + (OnDidReceiveAd.HasListeners() ? "True" : "False"));
}
void AppNexusEventListener::FailedToDisplayAd(const std::string& placementName) {
    Raise(OnFailedToDisplayAd, placementName, " FailedToDisplayAd");
}
void AppNexusEventListener::DidCloseAd(const std::string& placementName) {
    Raise(OnDidCloseAd, placementName, " DidCloseAd");
}
void AppNexusEventListener::RequestFailed(const std::string& placementName) {
    Raise(OnRequestFailed, placementName, " RequestFailed");
}
void AppNexusEventListener::AdWasClicked(const std::string& placementName) {
    Raise(OnAdWasClicked, placementName, " AdWasClicked");
}
void AppNexusEventListener::AdWillClose(const std::string& placementName) {
    Raise(OnAdWillClose, placementName, " AdWillClose");
}
void AppNexusEventListener::AdWillPresent(const std::string& placementName) {
    Raise(OnAdWillPresent, placementName, " AdWillPresent");
}
void AppNexusEventListener::AdDidPresent(const std::string& placementName) {
    Raise(OnAdDidPresent, placementName, " AdDidPresent");
}
void AppNexusEventListener::AdWillLeaveApplication(const std::string& placementName) {
    Raise(OnAdWillLeaveApplication, placementName, " AdWillLeaveApplication");
}

bool AppNexusEventListener::ReceiveNativeMessage(const std::string& methodName, const std::string& message) {
    using Method = void (AppNexusEventListener::*)(const std::string&);
    // A message must match one of these names exactly, case included, so a new one needs an entry
    // here besides its method.
    static const std::pair<const char*, Method> methods[] = {
        {"DidReceiveAd", &AppNexusEventListener::DidReceiveAd},
        {"FailedToDisplayAd", &AppNexusEventListener::FailedToDisplayAd},
        {"DidCloseAd", &AppNexusEventListener::DidCloseAd},
        {"RequestFailed", &AppNexusEventListener::RequestFailed},
        {"AdWasClicked", &AppNexusEventListener::AdWasClicked},
        {"AdWillClose", &AppNexusEventListener::AdWillClose},
        {"AdWillPresent", &AppNexusEventListener::AdWillPresent},
        {"AdDidPresent", &AppNexusEventListener::AdDidPresent},
        {"AdWillLeaveApplication", &AppNexusEventListener::AdWillLeaveApplication}};
    for (const auto& [name, method] : methods) {
        if (methodName != name) continue;
        (this->*method)(message);
        return true;
    }
    // An unknown name writes no line and raises no event; the caller learns of it only from this
    // result.
    return false;
}

}  // namespace Tarsil::Ads::NetworkAppNexus
