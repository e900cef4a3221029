#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "platform/ads/IMoPubPlugin.h"
#include "platform/device/ScriptedAnswer.h"

namespace Platform::Ads {

// Records every operation and raises the callbacks on the next frame, per ad unit id as scripted
// (the default answer for the others). Success: a request is loaded; a shown interstitial is
// dismissed, a shown rewarded video grants the scripted reward and closes. Failure: a request
// fails with an error message that names the unit; a rewarded show fails to play (an interstitial
// has no failed-to-show callback, so its show says nothing). Silence: no callback at all.
class MoPubPluginStandIn : public Engine::Object, public IMoPubPlugin {
public:
    struct Call {
        std::string method;
        std::vector<std::string> args = {};
        bool operator==(const Call&) const = default;
    };

    void loadInterstitialPluginsForAdUnits(const std::vector<std::string>& adUnitIds) override;
    void loadRewardedVideoPluginsForAdUnits(const std::vector<std::string>& adUnitIds) override;
    void initializeRewardedVideo() override;
    void requestInterstitialAd(const std::string& adUnitId, const std::string& keywords) override;
    void showInterstitialAd(const std::string& adUnitId) override;
    void requestRewardedVideo(const std::string& adUnitId,
                              const std::vector<MoPubMediationSetting>& mediationSettings,
                              const std::string& keywords, double latitude, double longitude,
                              const std::string& customerId) override;
    void showRewardedVideo(const std::string& adUnitId, const std::string& customData) override;

    void SetDefaultAnswer(ScriptedAnswer answer) { m_DefaultAnswer = answer; }
    void SetAnswer(const std::string& adUnitId, ScriptedAnswer answer) { m_Answers[adUnitId] = answer; }
    // What a successful rewarded video grants (by default 10 "coins").
    void SetReward(float amount, std::string currencyType);

    // Raises a callback as the SDK would on its own (an expiry), on the next frame.
    void RaiseLater(TextEvent& event, const std::string& text);

    const std::vector<Call>& Calls() const { return m_Calls; }
    std::vector<Call> CallsOf(const std::string& method) const;

private:
    ScriptedAnswer AnswerFor(const std::string& adUnitId) const;

    std::vector<Call> m_Calls;
    std::map<std::string, ScriptedAnswer> m_Answers;
    ScriptedAnswer m_DefaultAnswer = ScriptedAnswer::Success;
    float m_RewardAmount = 10;
    std::string m_RewardType = "coins";
};

}  // namespace Platform::Ads
