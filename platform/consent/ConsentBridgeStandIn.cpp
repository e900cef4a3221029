/*
 * Tracks whether the consent SDK is started and counts what is asked of it; no call returns a
 * value.
 */
#include "platform/consent/ConsentBridgeStandIn.h"

namespace Platform::Consent {

std::optional<std::string> ConsentBridgeStandIn::CallStatic(
    const std::string& methodName, const std::vector<std::optional<std::string>>& args) {
    if (methodName == "InitSDK") {
        m_StartArguments = args;
        m_Started = true;
    } else if (methodName == "ShowPreferences") {
        // A request before InitSDK or after DisposeSDK isn't counted.
        if (m_Started) ++m_PreferencesShown;
    } else if (methodName == "DisposeSDK") {
        ++m_Shutdowns;
        m_Started = false;
    }
    return std::nullopt;
}

}  // namespace Platform::Consent
