/*
 * Plays the part of the ad plug-in without a network: an operation is logged as a method name with
 * text arguments, and requests and shows then look up a scripted answer for their ad unit.
 * Callbacks are not raised inside the operation but posted to the main thread queue, so the caller
 * has returned before it hears the result. Shows also report to AdDisplay, on screen at once and
 * off screen from the posted task. The current plug-in lives in a single holder that is filled on
 * demand and emptied by an engine reset.
 */
#include "platform/ads/MoPubPluginStandIn.h"

#include "engine/core/EngineReset.h"
#include "platform/ads/AdDisplay.h"
#include "platform/device/MainThreadQueue.h"
#include "platform/device/RecordedCalls.h"

namespace Platform::Ads {
namespace {
std::shared_ptr<IMoPubPlugin>& ThePlugin() {
    static std::shared_ptr<IMoPubPlugin> plugin;
    return plugin;
}

// Only the holder's reference is dropped, so a plug-in kept elsewhere lives on while the next
// Current() makes a new one with an empty log and default answers.
const Engine::OnEngineReset s_Reset{[] { ThePlugin().reset(); }};

// {"a", "b"} gives "a,b" and an empty list gives an empty string. The comma depends on the text so
// far, so an empty first id leaves no leading comma.
std::string Joined(const std::vector<std::string>& ids) {
    std::string out;
    for (const auto& id : ids)
        out += (out.empty() ? "" : ",") + id;
    return out;
}
}  // namespace

std::shared_ptr<IMoPubPlugin> MoPubPlugin::Current() {
    auto& plugin = ThePlugin();
    if (!plugin) plugin = Make<MoPubPluginStandIn>();
    return plugin;
}

void MoPubPlugin::SetCurrent(std::shared_ptr<IMoPubPlugin> plugin) {
    ThePlugin() = std::move(plugin);
}

void MoPubPluginStandIn::loadInterstitialPluginsForAdUnits(const std::vector<std::string>& adUnitIds) {
    KeepRoom(m_Calls).push_back({"loadInterstitialPluginsForAdUnits", {Joined(adUnitIds)}});
}

void MoPubPluginStandIn::loadRewardedVideoPluginsForAdUnits(const std::vector<std::string>& adUnitIds) {
    KeepRoom(m_Calls).push_back({"loadRewardedVideoPluginsForAdUnits", {Joined(adUnitIds)}});
}

void MoPubPluginStandIn::initializeRewardedVideo() {
    KeepRoom(m_Calls).push_back({"initializeRewardedVideo"});
}

void MoPubPluginStandIn::requestInterstitialAd(const std::string& adUnitId, const std::string& keywords) {
    KeepRoom(m_Calls).push_back({"requestInterstitialAd", {adUnitId, keywords}});
    switch (AnswerFor(adUnitId)) {
        case ScriptedAnswer::Success:
            RaiseLater(onInterstitialLoadedEvent, adUnitId);
            break;
        case ScriptedAnswer::Failure:
            RaiseLater(onInterstitialFailedEvent, "Failed to load ad unit " + adUnitId + ": NETWORK_NO_FILL");
            break;
        case ScriptedAnswer::Silence:
            break;
    }
}

void MoPubPluginStandIn::showInterstitialAd(const std::string& adUnitId) {
    KeepRoom(m_Calls).push_back({"showInterstitialAd", {adUnitId}});
    if (AnswerFor(adUnitId) != ScriptedAnswer::Success) return;
    AdDisplay::Report({"mopub", "interstitial", adUnitId, true});
    // The id is captured by copy because the task outlives the reference parameter. The ad is
    // reported off screen before the dismissal is raised, so dismissal listeners run after that
    // report.
    MainThreadQueue::Post(Engine::Bound(this, [this, adUnitId] {
        AdDisplay::Report({"mopub", "interstitial", adUnitId, false});
        onInterstitialDismissedEvent.Invoke(nullptr, {adUnitId});
    }));
}

void MoPubPluginStandIn::requestRewardedVideo(const std::string& adUnitId,
                                              const std::vector<MoPubMediationSetting>& mediationSettings,
                                              const std::string& keywords, double latitude, double longitude,
                                              const std::string& customerId) {
    // Only the number of mediation settings is logged, not their contents; coordinates become
    // six-decimal text, so 1.5 is kept as "1.500000".
    KeepRoom(m_Calls).push_back({"requestRewardedVideo",
                                 {adUnitId, std::to_string(mediationSettings.size()), keywords,
                                  std::to_string(latitude), std::to_string(longitude), customerId}});
    switch (AnswerFor(adUnitId)) {
        case ScriptedAnswer::Success:
            RaiseLater(onRewardedVideoLoadedEvent, adUnitId);
            break;
        case ScriptedAnswer::Failure:
            RaiseLater(onRewardedVideoFailedEvent,
                       "Failed to load rewarded video for ad unit " + adUnitId + ": NETWORK_NO_FILL");
            break;
        case ScriptedAnswer::Silence:
            break;
    }
}

void MoPubPluginStandIn::showRewardedVideo(const std::string& adUnitId, const std::string& customData) {
    KeepRoom(m_Calls).push_back({"showRewardedVideo", {adUnitId, customData}});
    switch (AnswerFor(adUnitId)) {
        case ScriptedAnswer::Success:
            AdDisplay::Report({"mopub", "rewarded", adUnitId, true});
            MainThreadQueue::Post(Engine::Bound(this, [this, adUnitId] {
                // The reward comes before the close. Its amount and type are read when this task
                // runs, so a SetReward made after the show but before then still counts.
                onRewardedVideoReceivedRewardEvent.Invoke(nullptr, {adUnitId, m_RewardType, m_RewardAmount});
                AdDisplay::Report({"mopub", "rewarded", adUnitId, false});
                onRewardedVideoClosedEvent.Invoke(nullptr, {adUnitId});
            }));
            break;
        case ScriptedAnswer::Failure:
            RaiseLater(onRewardedVideoFailedToPlayEvent,
                       "Failed to play rewarded video for ad unit " + adUnitId);
            break;
        case ScriptedAnswer::Silence:
            break;
    }
}

void MoPubPluginStandIn::SetReward(float amount, std::string currencyType) {
    m_RewardAmount = amount;
    m_RewardType = std::move(currencyType);
}

// The text is copied but the event is held by reference, so it must still exist when the task
// runs.
void MoPubPluginStandIn::RaiseLater(TextEvent& event, const std::string& text) {
    MainThreadQueue::Post(Engine::Bound(this, [&event, text] { event.Invoke(nullptr, {text}); }));
}

std::vector<MoPubPluginStandIn::Call> MoPubPluginStandIn::CallsOf(const std::string& method) const {
    std::vector<Call> out;
    for (const auto& c : m_Calls)
        if (c.method == method) out.push_back(c);
    return out;
}

// Looked up at each request and show, so changing the script between the two changes the show's
// outcome.
ScriptedAnswer MoPubPluginStandIn::AnswerFor(const std::string& adUnitId) const {
    auto it = m_Answers.find(adUnitId);
    return it == m_Answers.end() ? m_DefaultAnswer : it->second;
}

}  // namespace Platform::Ads
