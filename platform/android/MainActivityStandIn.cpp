/*
 * Turns an "initTapjoy" call into the scripted engine message, if there is one, and returns none
 * whatever is called.
 */
#include "platform/android/MainActivityStandIn.h"

#include "platform/android/NativeMessageChannel.h"

namespace Platform::Android {

std::optional<std::string> MainActivityStandIn::CallStatic(
    const std::string& methodName, const std::vector<std::optional<std::string>>& args) {
    // args[0] is read as the listener's object name and dereferenced below, so an empty list or a
    // none there has to leave first.
    if (methodName != "initTapjoy" || args.empty() || !args[0]) return std::nullopt;
    switch (m_TapjoyAnswer) {
        case ScriptedAnswer::Success:
            NativeMessageChannel::Send(*args[0], "onTapjoyConnectSuccess", "");
            break;
        case ScriptedAnswer::Failure:
            NativeMessageChannel::Send(*args[0], "onTapjoyConnectFailure", "");
            break;
        case ScriptedAnswer::Silence:
            break;
    }
    return std::nullopt;
}

}  // namespace Platform::Android
