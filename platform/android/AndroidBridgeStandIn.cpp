#include "platform/android/AndroidBridgeStandIn.h"

namespace Platform::Android {

std::optional<std::string> AndroidBridgeStandIn::CallStaticString(const std::string& className,
                                                                  const std::string& methodName) {
    m_Calls.push_back({className, methodName});
    auto it = m_Answers.find({className, methodName});
    return it == m_Answers.end() ? std::nullopt : it->second;
}

void AndroidBridgeStandIn::SetStaticStringAnswer(const std::string& className, const std::string& methodName,
                                                 std::optional<std::string> answer) {
    m_Answers[{className, methodName}] = std::move(answer);
}

}  // namespace Platform::Android
