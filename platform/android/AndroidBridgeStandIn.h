#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Object.h"
#include "platform/android/IAndroidBridge.h"
#include "platform/android/INativeClassStandIn.h"

namespace Platform::Consent {
class ConsentBridgeStandIn;
}

namespace Platform::Android {

class AndroidPermissionsStandIn;
class AppNexusSDKStandIn;
class CustomMessagingStandIn;
class MainActivityStandIn;

// Stands in for the app's Java classes: records its calls (the newest MAX_RECORDED_CALLS) and answers what a
// test scripted, or none (what a method answers on a device that has nothing to tell, e.g. no launch URL).
// The device-id class answers its request later with one engine message to the object and method
// it was given (NativeMessageChannel), whose text is the scripted string answer of
// (DEVICE_ID_CLASS, DEVICE_ID_METHOD); none scripted: the empty text (no id); a scripted none:
// no message at all.
// Classes with behaviour of their own (the permissions bridge, the custom-messaging bridge, the
// consent bridge, the AppNexus plug-in, the main activity's ad SDK starts) are played by class stand-ins,
// installed from the start and reachable here.
class AndroidBridgeStandIn : public Engine::Object, public IAndroidBridge {
public:
    struct Call {
        std::string className;
        std::string methodName;
        std::vector<std::optional<std::string>> args = {};
        bool withActivity = false;
        bool operator==(const Call&) const = default;
    };

    static constexpr const char* DEVICE_ID_CLASS = "com.tarsil.utils.DeviceIDUtil";
    static constexpr const char* DEVICE_ID_METHOD = "getDeviceID";

    AndroidBridgeStandIn();
    ~AndroidBridgeStandIn() override;

    std::optional<std::string> CallStaticString(const std::string& className,
                                                const std::string& methodName) override;
    void CallStatic(const std::string& className, const std::string& methodName,
                    const std::vector<std::string>& args) override;
    std::optional<std::string> CallStaticWithAnswer(const std::string& className,
                                                    const std::string& methodName,
                                                    const std::vector<Arg>& args, bool withActivity) override;

    void SetStaticStringAnswer(const std::string& className, const std::string& methodName,
                               std::optional<std::string> answer);
    // Makes the method throw, as a Java exception would reach the app; none takes it back.
    void SetFailure(const std::string& className, const std::string& methodName,
                    std::optional<std::string> message);
    // Plays a class by a stand-in of its own (replacing the one there).
    void SetClassStandIn(const std::string& className, std::shared_ptr<INativeClassStandIn> standIn);

    const std::vector<Call>& Calls() const { return m_Calls; }
    // The calls made to one class, in order.
    std::vector<Call> CallsTo(const std::string& className) const;
    // How many current activities were taken and not yet released (0 after every call).
    int HeldActivities() const { return m_HeldActivities; }

    AndroidPermissionsStandIn& Permissions() { return *m_Permissions; }
    CustomMessagingStandIn& CustomMessaging() { return *m_CustomMessaging; }
    Consent::ConsentBridgeStandIn& ConsentBridge() { return *m_Consent; }
    AppNexusSDKStandIn& AppNexusSDK() { return *m_AppNexus; }
    MainActivityStandIn& MainActivity() { return *m_MainActivity; }

private:
    std::optional<std::string> Answer(const std::string& className, const std::string& methodName,
                                      const std::vector<Arg>& args);

    std::vector<Call> m_Calls;
    std::map<std::pair<std::string, std::string>, std::optional<std::string>> m_Answers;
    std::map<std::pair<std::string, std::string>, std::string> m_Failures;
    std::map<std::string, std::shared_ptr<INativeClassStandIn>> m_ClassStandIns;
    std::shared_ptr<AndroidPermissionsStandIn> m_Permissions;
    std::shared_ptr<CustomMessagingStandIn> m_CustomMessaging;
    std::shared_ptr<Consent::ConsentBridgeStandIn> m_Consent;
    std::shared_ptr<AppNexusSDKStandIn> m_AppNexus;
    std::shared_ptr<MainActivityStandIn> m_MainActivity;
    int m_HeldActivities = 0;
};

}  // namespace Platform::Android
