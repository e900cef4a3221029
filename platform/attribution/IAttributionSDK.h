#pragma once

#include <memory>
#include <string>

#include "platform/device/ServiceValue.h"

namespace Platform::Attribution {

// The install-attribution service's SDK as the app calls it. The conversion data answer comes
// later on the main thread, as an engine message (NativeMessageChannel) to the named callback
// object: the success method with the data as JSON text, or the failure method with an error text.
class IAttributionSDK {
public:
    virtual ~IAttributionSDK() = default;
    virtual void SetDeveloperKey(const std::string& devKey) = 0;
    virtual void SetAppID(const std::string& appID) = 0;
    virtual void GetConversionData(const std::string& callbackObject, const std::string& successMethod,
                                   const std::string& failureMethod) = 0;
    virtual void TrackAppLaunch() = 0;
    virtual void TrackRichEvent(const std::string& eventName, const TextTable& values) = 0;
    virtual void SetCustomerUserID(const std::string& userID) = 0;
};

// The SDK the app calls: off a device the stand-in (AttributionSDKStandIn); the engine's reset puts
// a fresh stand-in in place.
class AttributionSDK {
public:
    static std::shared_ptr<IAttributionSDK> Current();
    static void SetCurrent(std::shared_ptr<IAttributionSDK> sdk);
};

}  // namespace Platform::Attribution
