#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "platform/device/ScriptedAnswer.h"
#include "platform/marketing/IMarketingSDK.h"

namespace Platform::Marketing {

// Records its calls (the newest MAX_RECORDED_CALLS). A start answers on the next frame as scripted: the
// started notification (success by default, failure, or silence) and the variables-changed notification
// (delivered by default, after the started one unless told to come first), the remote values a test set
// taking the place of the defaults. A test may also answer by hand, at any time, with AnswerStarted and
// DeliverVariables (as a late answer would).
class MarketingSDKStandIn : public Engine::Object, public IMarketingSDK {
public:
    struct Call {
        std::string method;
        std::vector<std::string> args = {};
        ServiceTable table = {};
        bool operator==(const Call&) const = default;
    };

    static constexpr const char* SCENE_OBJECT_NAME = "MarketingSDK";

    std::string SceneObjectName() const override { return SCENE_OBJECT_NAME; }
    void UseAndroidImplementation() override;
    void SetAppVersion(const std::string& version) override;
    void SetAppIdForProductionMode(const std::string& appID, const std::string& prodKey) override;
    void SetDeviceId(const std::string& deviceID) override;
    std::shared_ptr<BoolVariable> DefineBool(const std::string& name, bool defaultValue) override;
    HandlerId AddStartedHandler(StartedHandler handler) override;
    void RemoveStartedHandler(HandlerId id) override;
    HandlerId AddVariablesChangedHandler(VariablesChangedHandler handler) override;
    void RemoveVariablesChangedHandler(HandlerId id) override;
    void Start() override;
    void Track(const std::string& eventName, const ServiceTable& parameters) override;
    void SetUserAttributes(const ServiceTable& attributes) override;
    void SetUserId(const std::string& userID) override;

    void SetStartAnswer(ScriptedAnswer answer) { m_StartAnswer = answer; }
    void SetDeliversVariables(bool delivers) { m_DeliversVariables = delivers; }
    void SetVariablesFirst(bool first) { m_VariablesFirst = first; }
    void SetRemoteBool(const std::string& name, bool value) { m_RemoteBools[name] = value; }
    // Makes DefineBool throw an argument error for this name.
    void RejectVariableName(const std::string& name) { m_RejectedNames.push_back(name); }

    // Notify the handlers now.
    void AnswerStarted(bool success);
    void DeliverVariables();

    const std::vector<Call>& Calls() const { return m_Calls; }
    std::vector<std::string> MethodNames() const;
    int CountOf(const std::string& method) const;
    size_t StartedHandlerCount() const { return m_Started.size(); }
    size_t VariablesHandlerCount() const { return m_Variables.size(); }

private:
    std::vector<Call> m_Calls;
    std::map<HandlerId, StartedHandler> m_Started;
    std::map<HandlerId, VariablesChangedHandler> m_Variables;
    std::vector<std::shared_ptr<BoolVariable>> m_Bools;
    std::map<std::string, bool> m_RemoteBools;
    std::vector<std::string> m_RejectedNames;
    HandlerId m_NextId = 1;
    ScriptedAnswer m_StartAnswer = ScriptedAnswer::Success;
    bool m_DeliversVariables = true;
    bool m_VariablesFirst = false;
};

}  // namespace Platform::Marketing
