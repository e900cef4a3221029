/*
 * Serves definitions, context reads and releases from in-memory lists and a map of texts. Calls
 * are told apart by method name, and other methods return none.
 */
#include "platform/android/CustomMessagingStandIn.h"

#include "platform/android/NativeMessageChannel.h"

namespace Platform::Android {

std::optional<std::string> CustomMessagingStandIn::CallStatic(
    const std::string& methodName, const std::vector<std::optional<std::string>>& args) {
    auto arg = [&](size_t i) { return i < args.size() && args[i] ? *args[i] : std::string(); };
    if (methodName == "DefineLeanplumAction") {
        // The definition is kept even when the scripted answer is "false".
        m_Definitions.push_back(arg(0));
        return m_DefineAnswer ? "true" : "false";
    }
    // This tests for a prefix, so all the typed reads share one stored text per context and
    // argument, returned without conversion.
    if (methodName.rfind("GetContext", 0) == 0) {
        auto it = m_Values.find({arg(0), arg(1)});
        if (it == m_Values.end()) return std::nullopt;
        return it->second;
    }
    if (methodName == "ReleaseContext") m_Released.push_back(arg(0));
    return std::nullopt;
}

void CustomMessagingStandIn::SetContextValue(const std::string& contextName, const std::string& argumentName,
                                             std::string text) {
    m_Values[{contextName, argumentName}] = std::move(text);
}

// The name is sent as given, without checking it against the definitions.
void CustomMessagingStandIn::Trigger(const std::string& contextName) {
    NativeMessageChannel::Send(RECEIVER_OBJECT, RECEIVER_METHOD, contextName);
}

}  // namespace Platform::Android
