/*
 * Forwards each bridge operation to a static method of the AppNexus SDK class by way of the
 * Android bridge. Init has to come first: as long as no Android bridge is held, a call is logged
 * and then dropped without an error. The answers to the calls are not used here; results come back
 * through the listener object.
 */
#include "ads/appnexus/AndroidAppNexusBridge.h"

#include "engine/core/Log.h"
#include "platform/android/AndroidBridge.h"
#include "platform/android/IAndroidBridge.h"

namespace Tarsil::Ads::NetworkAppNexus {

void AndroidAppNexusBridge::Init() {
    // The base creates the listener object whose name AddPlacement gives to the plug-in, so
    // without this call its messages would have no receiver.
    AbstractAppNexusBridge::Init();
    m_appNexusSDKActivity = Platform::Android::AndroidBridge::Current();
}

void AndroidAppNexusBridge::AddPlacement(const std::string& placementName, const std::string& placementId) {
    Engine::Log::Info("AddPlacement: placementName='" + placementName + "', placementId='" + placementId +
                      "'");
    // The only call that passes true, as this plug-in method takes the activity ahead of the
    // listed arguments.
    if (m_appNexusSDKActivity)
        m_appNexusSDKActivity->CallStaticWithAnswer(CLASS_SDK, METHOD_ADD_PLACEMENT,
                                                    {placementName, placementId, LISTENER_OBJECT_NAME}, true);
}

void AndroidAppNexusBridge::AddCustomKeyword(const std::string& placementName, const std::string& keywordKey,
                                             const std::string& keywordValue) {
    Engine::Log::Info("AddCustomKeyword: placementName='" + placementName + "', key='" + keywordKey +
                      "', value='" + keywordValue + "'");
    if (m_appNexusSDKActivity)
        m_appNexusSDKActivity->CallStaticWithAnswer(CLASS_SDK, METHOD_ADD_CUSTOM_KEYWORD,
                                                    {placementName, keywordKey, keywordValue}, false);
}

void AndroidAppNexusBridge::InternalRequestAd(const std::string& placementName) {
    Engine::Log::Info("InternalRequestAd: placementName='" + placementName + "'");
    if (m_appNexusSDKActivity)
        m_appNexusSDKActivity->CallStaticWithAnswer(CLASS_SDK, METHOD_REQUEST_AD, {placementName}, false);
}

void AndroidAppNexusBridge::ShowAd(const std::string& placementName) {
    Engine::Log::Info("ShowAd: " + placementName);
    if (m_appNexusSDKActivity)
        m_appNexusSDKActivity->CallStaticWithAnswer(CLASS_SDK, METHOD_SHOW_AD, {placementName}, false);
}

}  // namespace Tarsil::Ads::NetworkAppNexus
