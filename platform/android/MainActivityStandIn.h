#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/android/INativeClassStandIn.h"
#include "platform/device/ScriptedAnswer.h"

namespace Platform::Android {

// Plays the app's main activity class as far as the ad SDK starts use it: "initTapjoy" (activity
// first, then the listener object's name, user id, SDK key and a flag) is answered on the next
// frame with "onTapjoyConnectSuccess" or "onTapjoyConnectFailure" to the named object, or with
// nothing; "initAppLovin" is recorded. Other methods answer none, as the class does for a device
// with nothing to tell.
class MainActivityStandIn : public INativeClassStandIn {
public:
    static constexpr const char* CLASS_NAME = "com.vexlo.lotto.QuibboMainActivity";

    std::optional<std::string> CallStatic(const std::string& methodName,
                                          const std::vector<std::optional<std::string>>& args) override;

    void SetTapjoyAnswer(ScriptedAnswer answer) { m_TapjoyAnswer = answer; }

private:
    ScriptedAnswer m_TapjoyAnswer = ScriptedAnswer::Success;
};

}  // namespace Platform::Android
