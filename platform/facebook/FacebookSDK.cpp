#include "engine/core/EngineReset.h"
#include "platform/facebook/FacebookSDKStandIn.h"
#include "platform/facebook/IFacebookSDK.h"

namespace Platform::Facebook {

namespace {
std::shared_ptr<IFacebookSDK>& TheSDK() {
    static std::shared_ptr<IFacebookSDK> sdk;
    return sdk;
}
const Engine::OnEngineReset s_Reset{[] { TheSDK().reset(); }};
}  // namespace

std::shared_ptr<IFacebookSDK> FacebookSDK::Current() {
    auto& sdk = TheSDK();
    if (!sdk) sdk = Make<FacebookSDKStandIn>();
    return sdk;
}

void FacebookSDK::SetCurrent(std::shared_ptr<IFacebookSDK> sdk) {
    TheSDK() = std::move(sdk);
}

}  // namespace Platform::Facebook
