#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/android/INativeClassStandIn.h"

namespace Platform::Consent {

// Plays the privacy-consent service's Android bridge class: "InitSDK" (access token, app id,
// refresh token, return URL, end point, signed client id, has-client-preference-URL flag, after the
// activity), "ShowPreferences" (opens the service's preferences screen) and "DisposeSDK". None of
// them answers. A failure is scripted on the bridge stand-in (AndroidBridgeStandIn::SetFailure).
class ConsentBridgeStandIn : public Android::INativeClassStandIn {
public:
    static constexpr const char* CLASS_NAME = "com.vexlo.trustebridge.TRUSTeBridge";

    std::optional<std::string> CallStatic(const std::string& methodName,
                                          const std::vector<std::optional<std::string>>& args) override;

    bool IsStarted() const { return m_Started; }
    // The arguments of the last start, in order (without the activity).
    const std::vector<std::optional<std::string>>& StartArguments() const { return m_StartArguments; }
    int PreferencesShown() const { return m_PreferencesShown; }
    int Shutdowns() const { return m_Shutdowns; }

private:
    std::vector<std::optional<std::string>> m_StartArguments;
    bool m_Started = false;
    int m_PreferencesShown = 0;
    int m_Shutdowns = 0;
};

}  // namespace Platform::Consent
