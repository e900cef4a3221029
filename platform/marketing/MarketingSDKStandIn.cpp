/*
 * Holds the process-wide marketing SDK and implements a scripted one that records each call the
 * app makes. Start posts its outcome to the main-thread queue, where the started handlers and the
 * variables-changed handlers are run as scripted. Variables are shared with the app, so a
 * delivered remote value shows up in the object DefineBool returned.
 */
#include "platform/marketing/MarketingSDKStandIn.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/EngineReset.h"
#include "platform/device/MainThreadQueue.h"
#include "platform/device/RecordedCalls.h"

namespace Platform::Marketing {
namespace {
std::shared_ptr<IMarketingSDK>& TheSDK() {
    static std::shared_ptr<IMarketingSDK> sdk;
    return sdk;
}

const Engine::OnEngineReset s_Reset{[] { TheSDK().reset(); }};
}  // namespace

std::shared_ptr<IMarketingSDK> MarketingSDK::Current() {
    auto& sdk = TheSDK();
    if (!sdk) sdk = Make<MarketingSDKStandIn>();
    return sdk;
}

void MarketingSDK::SetCurrent(std::shared_ptr<IMarketingSDK> sdk) {
    TheSDK() = std::move(sdk);
}

void MarketingSDKStandIn::UseAndroidImplementation() {
    KeepRoom(m_Calls).push_back({"UseAndroidImplementation"});
}

void MarketingSDKStandIn::SetAppVersion(const std::string& version) {
    KeepRoom(m_Calls).push_back({"SetAppVersion", {version}});
}

void MarketingSDKStandIn::SetAppIdForProductionMode(const std::string& appID, const std::string& prodKey) {
    KeepRoom(m_Calls).push_back({"SetAppIdForProductionMode", {appID, prodKey}});
}

void MarketingSDKStandIn::SetDeviceId(const std::string& deviceID) {
    KeepRoom(m_Calls).push_back({"SetDeviceId", {deviceID}});
}

std::shared_ptr<BoolVariable> MarketingSDKStandIn::DefineBool(const std::string& name, bool defaultValue) {
    KeepRoom(m_Calls).push_back({"DefineBool", {name, defaultValue ? "true" : "false"}});
    // The call is recorded before the name is checked, so a rejected name still appears in the
    // log, but no variable is kept for it. Defining an accepted name twice gives two separate
    // variables, and a delivery updates both.
    if (std::find(m_RejectedNames.begin(), m_RejectedNames.end(), name) != m_RejectedNames.end())
        throw std::invalid_argument("variable name not accepted: " + name);
    auto variable = std::make_shared<BoolVariable>(name, defaultValue);
    m_Bools.push_back(variable);
    return variable;
}

IMarketingSDK::HandlerId MarketingSDKStandIn::AddStartedHandler(StartedHandler handler) {
    KeepRoom(m_Calls).push_back({"AddStartedHandler"});
    // Both kinds of handler draw ids from the same counter, so an id never matches a handler of
    // the other kind, and removing an unknown id does nothing.
    m_Started[m_NextId] = std::move(handler);
    return m_NextId++;
}

void MarketingSDKStandIn::RemoveStartedHandler(HandlerId id) {
    KeepRoom(m_Calls).push_back({"RemoveStartedHandler"});
    m_Started.erase(id);
}

IMarketingSDK::HandlerId MarketingSDKStandIn::AddVariablesChangedHandler(VariablesChangedHandler handler) {
    KeepRoom(m_Calls).push_back({"AddVariablesChangedHandler"});
    m_Variables[m_NextId] = std::move(handler);
    return m_NextId++;
}

void MarketingSDKStandIn::RemoveVariablesChangedHandler(HandlerId id) {
    KeepRoom(m_Calls).push_back({"RemoveVariablesChangedHandler"});
    m_Variables.erase(id);
}

void MarketingSDKStandIn::Start() {
    KeepRoom(m_Calls).push_back({"Start"});
    // The script is copied now, so changing it after Start affects only later starts. Handlers and
    // remote values are read when the posted task runs, so those added in between still count.
    const ScriptedAnswer answer = m_StartAnswer;
    const bool variables = m_DeliversVariables;
    const bool variablesFirst = m_VariablesFirst;
    MainThreadQueue::Post(Engine::Bound(this, [this, answer, variables, variablesFirst] {
        if (variables && variablesFirst) DeliverVariables();
        // Silence holds back only the started notification; variables are delivered on their own
        // flag, even after a failed start.
        if (answer != ScriptedAnswer::Silence) AnswerStarted(answer == ScriptedAnswer::Success);
        if (variables && !variablesFirst) DeliverVariables();
    }));
}

void MarketingSDKStandIn::Track(const std::string& eventName, const ServiceTable& parameters) {
    KeepRoom(m_Calls).push_back({"Track", {eventName}, parameters});
}

void MarketingSDKStandIn::SetUserAttributes(const ServiceTable& attributes) {
    // The empty argument list keeps the table in the same field of the record that Track uses.
    KeepRoom(m_Calls).push_back({"SetUserAttributes", {}, attributes});
}

void MarketingSDKStandIn::SetUserId(const std::string& userID) {
    KeepRoom(m_Calls).push_back({"SetUserId", {userID}});
}

void MarketingSDKStandIn::AnswerStarted(bool success) {
    // Because the loop runs over a copy, a handler removed during this round is still called in
    // it, and one added waits for the next.
    auto handlers = m_Started;  // a handler may remove itself
    for (auto& [id, handler] : handlers)
        if (handler) handler(success);
}

void MarketingSDKStandIn::DeliverVariables() {
    // All values are set before any handler runs, so a handler sees the complete new state. A
    // variable without a remote value keeps the one it has, and handlers run even if nothing
    // changed.
    for (auto& variable : m_Bools)
        if (auto it = m_RemoteBools.find(variable->Name()); it != m_RemoteBools.end())
            variable->SetValue(it->second);
    auto handlers = m_Variables;
    for (auto& [id, handler] : handlers)
        if (handler) handler();
}

std::vector<std::string> MarketingSDKStandIn::MethodNames() const {
    std::vector<std::string> out;
    for (const auto& c : m_Calls)
        out.push_back(c.method);
    return out;
}

int MarketingSDKStandIn::CountOf(const std::string& method) const {
    return static_cast<int>(
        std::count_if(m_Calls.begin(), m_Calls.end(), [&](const Call& c) { return c.method == method; }));
}

}  // namespace Platform::Marketing
