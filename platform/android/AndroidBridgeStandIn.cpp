#include "platform/android/AndroidBridgeStandIn.h"

#include "platform/android/NativeMessageChannel.h"

namespace Platform::Android {

std::optional<std::string> AndroidBridgeStandIn::CallStaticString(const std::string& className,
                                                                  const std::string& methodName) {
    m_Calls.push_back({className, methodName});
    auto it = m_Answers.find({className, methodName});
    return it == m_Answers.end() ? std::nullopt : it->second;
}

void AndroidBridgeStandIn::CallStatic(const std::string& className, const std::string& methodName,
                                      const std::vector<std::string>& args) {
    m_Calls.push_back({className, methodName, args});
    if (className != DEVICE_ID_CLASS || methodName != DEVICE_ID_METHOD || args.size() < 2) return;
    auto it = m_Answers.find({className, methodName});
    if (it != m_Answers.end() && !it->second) return;
    NativeMessageChannel::Send(args[0], args[1], it == m_Answers.end() ? std::string() : *it->second);
}

void AndroidBridgeStandIn::SetStaticStringAnswer(const std::string& className, const std::string& methodName,
                                                 std::optional<std::string> answer) {
    m_Answers[{className, methodName}] = std::move(answer);
}

}  // namespace Platform::Android
