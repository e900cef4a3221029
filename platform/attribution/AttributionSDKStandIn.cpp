/*
 * Hands out the current attribution SDK and supplies the recording one used by default. Each SDK
 * call is appended to m_Calls, and GetConversionData also queues its scripted answer on
 * NativeMessageChannel, which delivers it from a later frame step. The holder is shared by the
 * whole process: the engine's reset empties it and the next Current() fills it again.
 */
#include "platform/attribution/AttributionSDKStandIn.h"

#include "engine/core/EngineReset.h"
#include "platform/android/NativeMessageChannel.h"
#include "platform/device/RecordedCalls.h"

namespace Platform::Attribution {
namespace {
std::shared_ptr<IAttributionSDK>& TheSDK() {
    static std::shared_ptr<IAttributionSDK> sdk;
    return sdk;
}

const Engine::OnEngineReset s_Reset{[] { TheSDK().reset(); }};
}  // namespace

std::shared_ptr<IAttributionSDK> AttributionSDK::Current() {
    auto& sdk = TheSDK();
    if (!sdk) sdk = Make<AttributionSDKStandIn>();
    return sdk;
}

void AttributionSDK::SetCurrent(std::shared_ptr<IAttributionSDK> sdk) {
    TheSDK() = std::move(sdk);
}

void AttributionSDKStandIn::SetDeveloperKey(const std::string& devKey) {
    // KeepRoom runs before the append so that the record stays within its limit: at 4096 calls it
    // drops the oldest 1024, and this call becomes entry 3073.
    KeepRoom(m_Calls).push_back({"SetDeveloperKey", {devKey}});
}

void AttributionSDKStandIn::SetAppID(const std::string& appID) {
    KeepRoom(m_Calls).push_back({"SetAppID", {appID}});
}

void AttributionSDKStandIn::GetConversionData(const std::string& callbackObject,
                                              const std::string& successMethod,
                                              const std::string& failureMethod) {
    KeepRoom(m_Calls).push_back({"GetConversionData", {callbackObject, successMethod, failureMethod}});
    switch (m_Answer) {
        case ScriptedAnswer::Success:
            // The text is copied into the queue, so a later SetConversionAnswer doesn't change an
            // answer already on its way.
            Android::NativeMessageChannel::Send(callbackObject, successMethod, m_AnswerText);
            break;
        case ScriptedAnswer::Failure:
            Android::NativeMessageChannel::Send(callbackObject, failureMethod, m_AnswerText);
            break;
        case ScriptedAnswer::Silence:
            break;
    }
}

void AttributionSDKStandIn::TrackAppLaunch() {
    KeepRoom(m_Calls).push_back({"TrackAppLaunch"});
}

void AttributionSDKStandIn::TrackRichEvent(const std::string& eventName, const TextTable& values) {
    KeepRoom(m_Calls).push_back({"TrackRichEvent", {eventName}, values});
}

void AttributionSDKStandIn::SetCustomerUserID(const std::string& userID) {
    KeepRoom(m_Calls).push_back({"SetCustomerUserID", {userID}});
}

void AttributionSDKStandIn::SetConversionAnswer(ScriptedAnswer answer, std::string text) {
    m_Answer = answer;
    m_AnswerText = std::move(text);
}

std::vector<std::string> AttributionSDKStandIn::MethodNames() const {
    std::vector<std::string> out;
    for (const auto& c : m_Calls)
        out.push_back(c.method);
    return out;
}

}  // namespace Platform::Attribution
