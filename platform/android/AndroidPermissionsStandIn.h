#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/android/INativeClassStandIn.h"

namespace Platform::Android {

// Plays the app's permissions bridge class. "CheckPermissions" and "RequestPermissions" take the
// permission names joined by "&" and the name of the listener object; the answer comes later, on the
// main thread, as one engine message to that object's "OnABCheckPermissionResults" or
// "OnABRequestPermissionResults": "name|granted|rationale" per permission, joined by "&", in the
// order asked. A permission nobody set is refused without rationale; a request asks the player,
// whose answer a test sets with SetRequestAnswer.
class AndroidPermissionsStandIn : public INativeClassStandIn {
public:
    static constexpr const char* CLASS_NAME = "com.tarsil.utils.AndroidPermissionsBridgeActivity";

    std::optional<std::string> CallStatic(const std::string& methodName,
                                          const std::vector<std::optional<std::string>>& args) override;

    void SetPermission(const std::string& name, bool granted, bool requiresRationale);
    // What the player answers in the dialog of a request for that permission.
    void SetRequestAnswer(const std::string& name, bool grants);
    // No answer at all (the bridge stays silent).
    void SetSilent(bool silent) { m_Silent = silent; }
    // Answers every call with exactly this text instead of the permissions' states.
    void SetRawAnswer(std::optional<std::string> text) { m_RawAnswer = std::move(text); }

private:
    struct State {
        bool granted = false;
        bool requiresRationale = false;
    };

    std::map<std::string, State> m_States;
    std::map<std::string, bool> m_RequestAnswers;
    std::optional<std::string> m_RawAnswer;
    bool m_Silent = false;
};

}  // namespace Platform::Android
