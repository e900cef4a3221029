#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/android/INativeClassStandIn.h"
#include "platform/device/ScriptedAnswer.h"

namespace Platform::Android {

// Plays the app's AppNexus plug-in class: anBridgeAddPlacement registers a placement (activity
// first, then name, id and the scene object its messages go to); each anBridgeRequestAd is
// answered on the next frame with "DidReceiveAd" or "RequestFailed", each anBridgeShowAd with
// "DidCloseAd" or "FailedToDisplayAd", as scripted per placement name (the default answer for the
// others), or with nothing (silence). Messages carry the placement name and go to the object named
// when the placement was registered; a placement never registered fails its requests and shows
// to the object of the last registration (nothing when none was made).
class AppNexusSDKStandIn : public INativeClassStandIn {
public:
    static constexpr const char* CLASS_NAME = "appnexuscustom.com.gandrel.appnexuscustom.AppNexusSDK";

    struct Placement {
        std::string name;
        std::string id;
        std::string listenerObject;
        bool operator==(const Placement&) const = default;
    };

    std::optional<std::string> CallStatic(const std::string& methodName,
                                          const std::vector<std::optional<std::string>>& args) override;

    void SetDefaultAnswer(ScriptedAnswer answer) { m_DefaultAnswer = answer; }
    void SetAnswer(const std::string& placementName, ScriptedAnswer answer) {
        m_Answers[placementName] = answer;
    }

    const std::vector<Placement>& Placements() const { return m_Placements; }
    // The keywords sent, as "placement key=value", in order.
    const std::vector<std::string>& Keywords() const { return m_Keywords; }
    const std::vector<std::string>& Requests() const { return m_Requests; }
    const std::vector<std::string>& Shows() const { return m_Shows; }

private:
    ScriptedAnswer AnswerFor(const std::string& placementName) const;
    // The object a placement's messages go to; empty when there is none.
    std::string ListenerOf(const std::string& placementName) const;

    std::vector<Placement> m_Placements;
    std::vector<std::string> m_Keywords;
    std::vector<std::string> m_Requests;
    std::vector<std::string> m_Shows;
    std::map<std::string, ScriptedAnswer> m_Answers;
    ScriptedAnswer m_DefaultAnswer = ScriptedAnswer::Success;
};

}  // namespace Platform::Android
