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
class AndroidBridgeStandIn : public Engine::Object, public IAndroidBridge {
public:
    struct Call {
        std::string className;
        std::string methodName;
        bool operator==(const Call&) const = default;
    };

    std::optional<std::string> CallStaticString(const std::string& className, const std::string& methodName) override;

    void SetStaticStringAnswer(const std::string& className, const std::string& methodName,
                               std::optional<std::string> answer);
    const std::vector<Call>& Calls() const { return m_Calls; }

private:
    std::vector<Call> m_Calls;
    std::map<std::pair<std::string, std::string>, std::optional<std::string>> m_Answers;
};

}  // namespace Platform::Android
