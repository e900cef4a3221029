#pragma once

#include <memory>
#include <string>

#include "engine/core/Runtime.h"
#include "platform/attribution/AttributionSDKStandIn.h"
#include "platform/device/RuntimePlatform.h"
#include "server/tracking/AppsFlyerManager.h"
#include "shell/context/AppContent.h"

namespace Vexlo::Testing {

// Gives the app context an attribution manager whose conversion data is this JSON text, as the
// service reports it on an Android device; the answer arrives within the frames run here.
inline std::shared_ptr<::Vexlo::Common::SDK::AppsFlyerManager> GiveAttributionData(
    const std::string& conversionJson) {
    Platform::RuntimePlatform::SetCurrent({Platform::OperatingSystem::Android, false});
    auto sdk = Make<Platform::Attribution::AttributionSDKStandIn>();
    sdk->SetConversionAnswer(Platform::ScriptedAnswer::Success, conversionJson);
    Platform::Attribution::AttributionSDK::SetCurrent(sdk);
    auto app = Lotto::AppContent::Instance();
    if (app->AppsFlyerManager) app->AppsFlyerManager->Dispose();
    app->AppsFlyerManager = Make<::Vexlo::Common::SDK::AppsFlyerManager>(true);
    app->AppsFlyerManager->Init("", "", "dev-key", "com.example.app");
    Engine::Runtime::RunFrames(2, 1.0 / 60.0);
    return app->AppsFlyerManager;
}

}  // namespace Vexlo::Testing
