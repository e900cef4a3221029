#pragma once

#include <optional>
#include <string>

#include "framework/core/IDisposable.h"

namespace Vexlo::Common::TRUSTe {

// The privacy-consent service on Android, through its bridge class: starts it with the ids and
// tokens of the app configuration, opens its preferences screen, shuts it down. Switched off, or on
// any other platform, every call does nothing. The tokens are the service's credentials: they go
// to the bridge and nowhere else.
class TRUSTeSDK : public Tarsil::Core::IDisposable {
public:
    static constexpr char ENDPOINT_STAGING[] = "STAGING";
    static constexpr char ENDPOINT_PROD[] = "PROD";
    static constexpr char JAVA_CLASS_NAME[] = "com.vexlo.trustebridge.TRUSTeBridge";

    explicit TRUSTeSDK(bool isEnabled) : m_IsEnabled(isEnabled) {}

    bool IsEnabled() const { return m_IsEnabled; }
    void SetIsEnabled(bool value) { m_IsEnabled = value; }

    // A failure of the bridge is passed on to the caller; the activity is released either way.
    void InitSDK(const std::string& accessToken, const std::string& appId, const std::string& refreshToken,
                 const std::optional<std::string>& returnURL, const std::string& endPoint,
                 const std::string& signedClientId, bool hasClientPrefUrl);
    void ShowPreferences();
    // Shuts the service down once; later calls do nothing.
    void Dispose() override;

    bool IsBridgeBound() const { return m_AJC_TRUSTe; }

private:
    bool Usable() const;

    bool m_IsEnabled;
    // The bridge class is bound from a start on Android until Dispose.
    bool m_AJC_TRUSTe = false;
};

}  // namespace Vexlo::Common::TRUSTe
