#pragma once

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Object.h"
#include "platform/android/IAndroidBridge.h"

namespace Platform::Android {

// Stands in for the app's Java classes: records every call and answers what a test scripted, or
// none (what a method answers on a device that has nothing to tell, e.g. no launch URL).
// The device-id class answers its request later with one engine message to the object and method
// it was given (NativeMessageChannel), whose text is the scripted string answer of
// (DEVICE_ID_CLASS, DEVICE_ID_METHOD); none scripted: the empty text (no id); a scripted none:
// no message at all.
class AndroidBridgeStandIn : public Engine::Object, public IAndroidBridge {
public:
    struct Call {
        std::string className;
        std::string methodName;
        std::vector<std::string> args = {};
        bool operator==(const Call&) const = default;
    };

    static constexpr const char* DEVICE_ID_CLASS = "com.tarsil.utils.DeviceIDUtil";
    static constexpr const char* DEVICE_ID_METHOD = "getDeviceID";

    std::optional<std::string> CallStaticString(const std::string& className,
                                                const std::string& methodName) override;
    void CallStatic(const std::string& className, const std::string& methodName,
                    const std::vector<std::string>& args) override;

    void SetStaticStringAnswer(const std::string& className, const std::string& methodName,
                               std::optional<std::string> answer);
    const std::vector<Call>& Calls() const { return m_Calls; }

private:
    std::vector<Call> m_Calls;
    std::map<std::pair<std::string, std::string>, std::optional<std::string>> m_Answers;
};

}  // namespace Platform::Android
