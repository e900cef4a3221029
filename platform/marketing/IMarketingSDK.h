#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/device/ServiceValue.h"

namespace Platform::Marketing {

// A remote boolean variable of the marketing service: its default until the service delivers the
// remote value.
class BoolVariable {
public:
    BoolVariable(std::string name, bool defaultValue)
        : m_Name(std::move(name)), m_Default(defaultValue), m_Value(defaultValue) {}
    const std::string& Name() const { return m_Name; }
    bool DefaultValue() const { return m_Default; }
    bool Value() const { return m_Value; }
    void SetValue(bool value) { m_Value = value; }

private:
    std::string m_Name;
    bool m_Default;
    bool m_Value;
};

// The marketing-automation service's SDK as the app calls it. The started notification comes once
// per start with a success flag, the variables-changed notification once the variables have been
// fetched; both on the main thread.
class IMarketingSDK {
public:
    using StartedHandler = std::function<void(bool success)>;
    using VariablesChangedHandler = std::function<void()>;
    using HandlerId = uint64_t;

    virtual ~IMarketingSDK() = default;
    // The name of the SDK's own scene object, which exists once the SDK has made it.
    virtual std::string SceneObjectName() const = 0;
    // Selects the Android implementation and its socket support.
    virtual void UseAndroidImplementation() = 0;
    virtual void SetAppVersion(const std::string& version) = 0;
    virtual void SetAppIdForProductionMode(const std::string& appID, const std::string& prodKey) = 0;
    virtual void SetDeviceId(const std::string& deviceID) = 0;
    // Throws std::invalid_argument for a name the service does not accept.
    virtual std::shared_ptr<BoolVariable> DefineBool(const std::string& name, bool defaultValue) = 0;
    virtual HandlerId AddStartedHandler(StartedHandler handler) = 0;
    virtual void RemoveStartedHandler(HandlerId id) = 0;
    virtual HandlerId AddVariablesChangedHandler(VariablesChangedHandler handler) = 0;
    virtual void RemoveVariablesChangedHandler(HandlerId id) = 0;
    virtual void Start() = 0;
    virtual void Track(const std::string& eventName, const ServiceTable& parameters) = 0;
    virtual void SetUserAttributes(const ServiceTable& attributes) = 0;
    virtual void SetUserId(const std::string& userID) = 0;
};

// The SDK the app calls: off a device the stand-in (MarketingSDKStandIn). Like the real SDK it lives
// for the process; the engine's reset (a fresh process for tests) puts a fresh stand-in in place.
class MarketingSDK {
public:
    static std::shared_ptr<IMarketingSDK> Current();
    static void SetCurrent(std::shared_ptr<IMarketingSDK> sdk);
};

}  // namespace Platform::Marketing
