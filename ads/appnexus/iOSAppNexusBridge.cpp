/*
 * Writes a log line for a placement, a keyword or a request and keeps none of them. Unlike
 * NullAppNexusBridge, it books no completion, so a request made here gets no ready or error
 * message from this class, and ShowAd does not even log.
 */
#include "ads/appnexus/iOSAppNexusBridge.h"

#include "engine/core/Log.h"

namespace Tarsil::Ads::NetworkAppNexus {

void iOSAppNexusBridge::AddPlacement(const std::string& placementName, const std::string& placementId) {
    Engine::Log::Info("AddPlacement: placementName='" + placementName + "', placementId='" + placementId +
                      "'");
}

void iOSAppNexusBridge::AddCustomKeyword(const std::string& placementName, const std::string& keywordKey,
                                         const std::string& keywordValue) {
    Engine::Log::Info("AddCustomKeyword: placementName='" + placementName + "', key='" + keywordKey +
                      "', value='" + keywordValue + "'");
}

void iOSAppNexusBridge::InternalRequestAd(const std::string& placementName) {
    Engine::Log::Info("InternalRequestAd: placementName='" + placementName + "'");
}

}  // namespace Tarsil::Ads::NetworkAppNexus
