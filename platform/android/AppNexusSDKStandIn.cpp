/*
 * Plays the ad calls by recording them and replying with messages. Placements registered first
 * decide which object hears about later requests and shows. Those two share one path: record the
 * name, find the listener, pick the scripted outcome, then send the matching message.
 */
#include "platform/android/AppNexusSDKStandIn.h"

#include "platform/ads/AdDisplay.h"
#include "platform/android/NativeMessageChannel.h"
#include "platform/device/MainThreadQueue.h"

namespace Platform::Android {

std::optional<std::string> AppNexusSDKStandIn::CallStatic(
    const std::string& methodName, const std::vector<std::optional<std::string>>& args) {
    // A missing or null argument reads as the empty text, so short argument lists are accepted.
    auto arg = [&](size_t i) { return i < args.size() && args[i] ? *args[i] : std::string(); };
    if (methodName == "anBridgeAddPlacement") {
        // The activity comes first and is the bridge's: the texts follow it.
        m_Placements.push_back({arg(0), arg(1), arg(2)});
        return std::nullopt;
    }
    if (methodName == "anBridgeAddCustomKeyword") {
        m_Keywords.push_back(arg(0) + " " + arg(1) + "=" + arg(2));
        return std::nullopt;
    }
    const bool request = methodName == "anBridgeRequestAd";
    if (!request && methodName != "anBridgeShowAd") return std::nullopt;
    const std::string name = arg(0);
    (request ? m_Requests : m_Shows).push_back(name);
    const std::string listener = ListenerOf(name);
    if (listener.empty()) return std::nullopt;
    // A listener alone does not prove registration, since ListenerOf falls back to the last
    // placement. With only "a" registered to object "X", a request for "b" sends "RequestFailed"
    // with "b" to "X".
    bool registered = false;
    for (const auto& p : m_Placements)
        registered = registered || p.name == name;
    const ScriptedAnswer answer = registered ? AnswerFor(name) : ScriptedAnswer::Failure;
    if (answer == ScriptedAnswer::Silence) return std::nullopt;
    const bool success = answer == ScriptedAnswer::Success;
    if (request) {
        NativeMessageChannel::Send(listener, success ? "DidReceiveAd" : "RequestFailed", name);
        return std::nullopt;
    }
    if (!success) {
        NativeMessageChannel::Send(listener, "FailedToDisplayAd", name);
        return std::nullopt;
    }
    Ads::AdDisplay::Report({"appnexus", "", name, true});
    // The end of the display is queued rather than reported here, so the ad counts as displayed
    // when this call returns. The name is captured by copy because the task outlives the local
    // variable.
    MainThreadQueue::Post([name] { Ads::AdDisplay::Report({"appnexus", "", name, false}); });
    NativeMessageChannel::Send(listener, "DidCloseAd", name);
    return std::nullopt;
}

ScriptedAnswer AppNexusSDKStandIn::AnswerFor(const std::string& placementName) const {
    auto it = m_Answers.find(placementName);
    return it == m_Answers.end() ? m_DefaultAnswer : it->second;
}

std::string AppNexusSDKStandIn::ListenerOf(const std::string& placementName) const {
    // The first placement of that name wins if it was registered twice, while the fallback for
    // unknown names takes the newest one.
    for (const auto& p : m_Placements)
        if (p.name == placementName) return p.listenerObject;
    return m_Placements.empty() ? std::string() : m_Placements.back().listenerObject;
}

}  // namespace Platform::Android
