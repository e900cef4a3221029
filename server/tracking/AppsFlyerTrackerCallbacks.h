#pragma once

#include <functional>
#include <string>

#include "framework/core/TBehaviour.h"
#include "platform/android/INativeMessageReceiver.h"

namespace Vexlo::Common::SDK {

// Receives the attribution SDK's answers, which it sends by method name to the scene object
// "AppsFlyerTrackerCallbacks". Nothing the SDK sends is written to the log: it may hold the sign-on
// payload.
class AppsFlyerTrackerCallbacks : public Tarsil::Core::TBehaviour,
                                  public Platform::Android::INativeMessageReceiver {
public:
    using Callback = std::function<void(const std::string&)>;

    // Set by the manager, bound to it.
    Callback OnConversionDataReceivedSuccess;
    Callback OnConversionDataReceivedFailed;

    void didReceiveConversionData(const std::string& conversionData);
    void didReceiveConversionDataWithError(const std::string& error);
    void didFinishValidateReceipt(const std::string& validateResult);
    void didFinishValidateReceiptWithError(const std::string& error);
    void onAppOpenAttribution(const std::string& validateResult);
    void onAppOpenAttributionFailure(const std::string& error);
    void onInAppBillingSuccess();
    void onInAppBillingFailure(const std::string& error);

    bool ReceiveNativeMessage(const std::string& methodName, const std::string& message) override;

protected:
    void DisposeSelf() override;
};

}  // namespace Vexlo::Common::SDK
