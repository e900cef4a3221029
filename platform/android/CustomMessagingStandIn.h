#pragma once

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/android/INativeClassStandIn.h"

namespace Platform::Android {

// Plays the app's custom-messaging bridge class of the marketing service. It keeps the message
// definitions it was given ("DefineLeanplumAction", answering "true" unless told otherwise),
// answers the context reads ("GetContextString", "GetContextFile", "GetContextInt",
// "GetContextFloat", "GetContextBool", "GetContextColor" with context name and argument name) from
// the values a test set, and none for others, and records the action calls. Trigger sends the
// message that a defined message has triggered, to the receiving scene object, on the next frame.
class CustomMessagingStandIn : public INativeClassStandIn {
public:
    static constexpr const char* CLASS_NAME = "com.vexlo.leanplumcustommessaging.LeanplumCustomMessaging";
    static constexpr const char* RECEIVER_OBJECT = "LeanplumCustomMessageManager";
    static constexpr const char* RECEIVER_METHOD = "OnCustomMessageTriggered";

    std::optional<std::string> CallStatic(const std::string& methodName,
                                          const std::vector<std::optional<std::string>>& args) override;

    void SetDefineAnswer(bool accepted) { m_DefineAnswer = accepted; }
    void SetContextValue(const std::string& contextName, const std::string& argumentName, std::string text);
    void Trigger(const std::string& contextName);

    // The JSON texts of the definitions, in the order given.
    const std::vector<std::string>& Definitions() const { return m_Definitions; }
    // The context names released so far, in order.
    const std::vector<std::string>& ReleasedContexts() const { return m_Released; }

private:
    std::vector<std::string> m_Definitions;
    std::vector<std::string> m_Released;
    std::map<std::pair<std::string, std::string>, std::string> m_Values;
    bool m_DefineAnswer = true;
};

}  // namespace Platform::Android
