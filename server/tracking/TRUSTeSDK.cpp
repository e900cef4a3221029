/*
 * Passes the consent calls on to a Java bridge class by static method name, each with its
 * arguments as one list. Usable gates every call by the switch and the platform, read afresh each
 * time. A start must come before the preferences or the shutdown: both look at the flag that
 * InitSDK sets and return quietly without it.
 */
#include "server/tracking/TRUSTeSDK.h"

#include "platform/android/AndroidBridge.h"
#include "platform/device/RuntimePlatform.h"

namespace Vexlo::Common::TRUSTe {

bool TRUSTeSDK::Usable() const {
    return m_IsEnabled && Platform::RuntimePlatform::Current().IsAndroid();
}

void TRUSTeSDK::InitSDK(const std::string& accessToken, const std::string& appId,
                        const std::string& refreshToken, const std::optional<std::string>& returnURL,
                        const std::string& endPoint, const std::string& signedClientId,
                        bool hasClientPrefUrl) {
    if (!Usable()) return;
    // Set ahead of the call, so a start whose bridge call throws still leaves Dispose with a
    // shutdown to send.
    m_AJC_TRUSTe = true;
    Platform::Android::AndroidBridge::Current()->CallStaticWithAnswer(
        JAVA_CLASS_NAME, "InitSDK",
        {accessToken, appId, refreshToken, returnURL, endPoint, signedClientId,
         hasClientPrefUrl ? "true" : "false"},
        true);
}

void TRUSTeSDK::ShowPreferences() {
    if (!Usable() || !m_AJC_TRUSTe) return;
    Platform::Android::AndroidBridge::Current()->CallStaticWithAnswer(JAVA_CLASS_NAME, "ShowPreferences", {},
                                                                      true);
}

void TRUSTeSDK::Dispose() {
    if (!Usable() || !m_AJC_TRUSTe) return;
    // Unbound first: a failing shutdown is not tried again.
    m_AJC_TRUSTe = false;
    Platform::Android::AndroidBridge::Current()->CallStaticWithAnswer(JAVA_CLASS_NAME, "DisposeSDK", {},
                                                                      false);
}

}  // namespace Vexlo::Common::TRUSTe
