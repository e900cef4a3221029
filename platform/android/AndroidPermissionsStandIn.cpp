/*
 * Answers permission checks and requests from a table of states kept per name. A request may first
 * change that table from the scripted player answers, so later checks see its outcome. The result
 * travels by message to the listener, and the call itself returns none.
 */
#include "platform/android/AndroidPermissionsStandIn.h"

#include "platform/android/NativeMessageChannel.h"

namespace Platform::Android {
namespace {
// Empty pieces are kept: "a&b" gives "a" and "b", "a&" gives "a" and an empty name, and an empty
// text gives one empty name.
std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> out;
    size_t start = 0;
    while (true) {
        const size_t at = text.find(separator, start);
        out.push_back(text.substr(start, at == std::string::npos ? std::string::npos : at - start));
        if (at == std::string::npos) return out;
        start = at + 1;
    }
}
}  // namespace

std::optional<std::string> AndroidPermissionsStandIn::CallStatic(
    const std::string& methodName, const std::vector<std::optional<std::string>>& args) {
    const bool isCheck = methodName == "CheckPermissions";
    const bool isRequest = methodName == "RequestPermissions";
    if ((!isCheck && !isRequest) || args.size() < 2 || !args[0] || !args[1]) return std::nullopt;
    // Leaving before the loop means a silent request does not apply the player's answer to the
    // states; a raw answer skips them as well.
    if (m_Silent) return std::nullopt;

    std::string answer;
    if (m_RawAnswer) {
        answer = *m_RawAnswer;
    } else {
        for (const std::string& name : Split(*args[0], '&')) {
            State& state = m_States[name];
            // A permission already granted is not asked again, so a scripted refusal cannot
            // withdraw it. Without a scripted answer the state stays as it was.
            if (isRequest && !state.granted) {
                if (auto a = m_RequestAnswers.find(name); a != m_RequestAnswers.end()) {
                    state.granted = a->second;
                    // A refusal makes Android advise a rationale the next time.
                    state.requiresRationale = !a->second;
                }
            }
            // Checking "A&B" with only A granted gives "A|true|false&B|false|false".
            if (!answer.empty()) answer += "&";
            answer += name + "|" + (state.granted ? "true" : "false") + "|" +
                      (state.requiresRationale ? "true" : "false");
        }
    }
    NativeMessageChannel::Send(
        *args[1], isCheck ? "OnABCheckPermissionResults" : "OnABRequestPermissionResults", answer);
    return std::nullopt;
}

void AndroidPermissionsStandIn::SetPermission(const std::string& name, bool granted, bool requiresRationale) {
    m_States[name] = {granted, requiresRationale};
}

void AndroidPermissionsStandIn::SetRequestAnswer(const std::string& name, bool grants) {
    m_RequestAnswers[name] = grants;
}

}  // namespace Platform::Android
