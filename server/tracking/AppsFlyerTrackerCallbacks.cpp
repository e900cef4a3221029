/*
 * Turns native messages, which arrive as a method name and a text, into handler calls, and passes
 * the two conversion-data answers on to callbacks. ReceiveNativeMessage is the entry point: it
 * picks the handler, and each handler first writes a log line. Only the conversion handlers go
 * further; the receipt, app-open and billing ones end at the log. An answer that arrives while its
 * callback is unset, as after DisposeSelf, is logged and dropped.
 */
#include "server/tracking/AppsFlyerTrackerCallbacks.h"

#include "engine/core/Log.h"

namespace Vexlo::Common::SDK {
namespace {
void Note(const std::string& text) {
    Engine::Log::Info("AppsFlyerTrackerCallbacks:: " + text);
}
}  // namespace

void AppsFlyerTrackerCallbacks::didReceiveConversionData(const std::string& conversionData) {
    Note("got conversion data");
    // The callback may dispose this component; keep it for the call.
    auto callback = OnConversionDataReceivedSuccess;
    // Calling an empty std::function throws, so an unset callback is tested for first.
    if (callback) callback(conversionData);
}

void AppsFlyerTrackerCallbacks::didReceiveConversionDataWithError(const std::string& error) {
    Note("got conversion data error = " + error);
    auto callback = OnConversionDataReceivedFailed;
    if (callback) callback(error);
}

// The result text is left unnamed and out of the log; only its arrival is noted.
void AppsFlyerTrackerCallbacks::didFinishValidateReceipt(const std::string&) {
    Note("got didFinishValidateReceipt");
}

void AppsFlyerTrackerCallbacks::didFinishValidateReceiptWithError(const std::string& error) {
    Note("got didFinishValidateReceiptWithError error = " + error);
}

void AppsFlyerTrackerCallbacks::onAppOpenAttribution(const std::string&) {
    Note("got onAppOpenAttribution");
}

void AppsFlyerTrackerCallbacks::onAppOpenAttributionFailure(const std::string& error) {
    Note("got onAppOpenAttributionFailure error = " + error);
}

void AppsFlyerTrackerCallbacks::onInAppBillingSuccess() {
    Note("got onInAppBillingSuccess");
}

void AppsFlyerTrackerCallbacks::onInAppBillingFailure(const std::string& error) {
    Note("got onInAppBillingFailure error = " + error);
}

// Names must match exactly, case included. False tells the caller that no handler here took the
// message.
bool AppsFlyerTrackerCallbacks::ReceiveNativeMessage(const std::string& methodName,
                                                     const std::string& message) {
    if (methodName == "didReceiveConversionData") {
        didReceiveConversionData(message);
    } else if (methodName == "didReceiveConversionDataWithError") {
        didReceiveConversionDataWithError(message);
    } else if (methodName == "didFinishValidateReceipt") {
        didFinishValidateReceipt(message);
    } else if (methodName == "didFinishValidateReceiptWithError") {
        didFinishValidateReceiptWithError(message);
    } else if (methodName == "onAppOpenAttribution") {
        onAppOpenAttribution(message);
    } else if (methodName == "onAppOpenAttributionFailure") {
        onAppOpenAttributionFailure(message);
    } else if (methodName == "onInAppBillingSuccess") {
        // This handler takes no text, so whatever came with the name is dropped.
        onInAppBillingSuccess();
    } else if (methodName == "onInAppBillingFailure") {
        onInAppBillingFailure(message);
    } else {
        return false;
    }
    return true;
}

// Dropping the callbacks also drops what they captured. A handler already running works on its own
// copy, so it can finish its call.
void AppsFlyerTrackerCallbacks::DisposeSelf() {
    OnConversionDataReceivedSuccess = nullptr;
    OnConversionDataReceivedFailed = nullptr;
    TBehaviour::DisposeSelf();
}

}  // namespace Vexlo::Common::SDK
