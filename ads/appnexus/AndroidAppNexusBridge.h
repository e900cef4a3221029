#pragma once

#include <memory>
#include <string>

#include "ads/appnexus/AbstractAppNexusBridge.h"

namespace Platform::Android {
class IAndroidBridge;
}

namespace Tarsil::Ads::NetworkAppNexus {

// Calls the AppNexus plug-in's static methods; the Android bridge supplies the current activity
// that anBridgeAddPlacement takes first.
class AndroidAppNexusBridge : public AbstractAppNexusBridge {
public:
    static constexpr const char* METHOD_ADD_PLACEMENT = "anBridgeAddPlacement";
    static constexpr const char* METHOD_ADD_CUSTOM_KEYWORD = "anBridgeAddCustomKeyword";
    static constexpr const char* METHOD_REQUEST_AD = "anBridgeRequestAd";
    static constexpr const char* METHOD_SHOW_AD = "anBridgeShowAd";
    // Nothing calls the plug-in's dispose method.
    static constexpr const char* METHOD_DISPOSE = "anBridgeDispose";
    static constexpr const char* CLASS_ENGINE_PLAYER = "com.engine.player.EnginePlayerActivity";
    static constexpr const char* CLASS_SDK = "appnexuscustom.com.gandrel.appnexuscustom.AppNexusSDK";

    void Init() override;
    void AddPlacement(const std::string& placementName, const std::string& placementId) override;
    void AddCustomKeyword(const std::string& placementName, const std::string& keywordKey,
                          const std::string& keywordValue) override;
    void InternalRequestAd(const std::string& placementName) override;
    void ShowAd(const std::string& placementName) override;

private:
    // The plug-in's class, reached through the Android bridge of the app.
    std::shared_ptr<Platform::Android::IAndroidBridge> m_appNexusSDKActivity;
};

}  // namespace Tarsil::Ads::NetworkAppNexus
