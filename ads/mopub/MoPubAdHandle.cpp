/*
 * Turns callbacks of the shared MoPub plug-in into the load, show and expiry steps of one handle.
 * Subscriptions are noted with their tokens, so they can be dropped all together or just the load
 * ones. The handlers share one order: check that the text concerns this unit, log, drop listeners,
 * then report to the base handle.
 */
#include "ads/mopub/MoPubAdHandle.h"

#include "ads/framework/AdUnitVO.h"

namespace Tarsil::Ads::NetworkMoPub {

MoPubAdHandle::MoPubAdHandle(std::string networkKey, std::shared_ptr<Data::AdUnitVO> adUnitVO,
                             std::string keywords)
    : m_AdUnit(std::move(adUnitVO)),
      m_Keywords(std::move(keywords)),
      m_Plugin(Platform::Ads::MoPubPlugin::Current()) {
    SetNetworkKey(std::move(networkKey));
}

std::string MoPubAdHandle::AdUnitName() const {
    return m_AdUnit ? m_AdUnit->Name() : std::string();
}

std::string MoPubAdHandle::AdUnitId() const {
    return m_AdUnit ? m_AdUnit->AdUnitId() : std::string();
}

std::string MoPubAdHandle::UnitText() const {
    return m_AdUnit ? m_AdUnit->ToString() : std::string();
}

bool MoPubAdHandle::ContainsAdUnitId(const std::string& text) const {
    return text.find(AdUnitId()) != std::string::npos;
}

void MoPubAdHandle::LogKeywords() {
    Log("Keywords: " + m_Keywords + ", AdUnit: " + UnitText());
}

void MoPubAdHandle::Listen(Platform::Ads::IMoPubPlugin::TextEvent& event,
                           void (MoPubAdHandle::*handler)(const std::string&), bool loadCallback) {
    const auto token =
        event.Add(this, [this, handler](Engine::Object*, const Platform::Ads::MoPubTextArgs& args) {
            (this->*handler)(args.text);
        });
    // The event's address is kept for the later Remove, so the event must outlive the
    // subscription.
    m_Subscriptions.push_back({&event, nullptr, token, loadCallback});
}

void MoPubAdHandle::ListenForReward(void (MoPubAdHandle::*handler)(const Platform::Ads::MoPubRewardArgs&)) {
    auto& event = m_Plugin->onRewardedVideoReceivedRewardEvent;
    const auto token =
        event.Add(this, [this, handler](Engine::Object*, const Platform::Ads::MoPubRewardArgs& args) {
            (this->*handler)(args);
        });
    // Not marked as a load callback, so it stays attached through a successful load and can still
    // deliver the reward during the show.
    m_Subscriptions.push_back({nullptr, &event, token, false});
}

void MoPubAdHandle::RemoveListeners() {
    for (const auto& s : m_Subscriptions) {
        if (s.text) s.text->Remove(s.token);
        if (s.reward) s.reward->Remove(s.token);
    }
    // Emptying the list makes a repeated call harmless, for instance when disposal follows a
    // time-out.
    m_Subscriptions.clear();
}

void MoPubAdHandle::RemoveLoadListeners() {
    std::vector<Subscription> kept;
    for (const auto& s : m_Subscriptions) {
        if (!s.loadCallback) {
            kept.push_back(s);
            continue;
        }
        // Reward subscriptions are stored with loadCallback false and were kept above, so just the
        // text event needs handling here.
        if (s.text) s.text->Remove(s.token);
    }
    m_Subscriptions = std::move(kept);
}

void MoPubAdHandle::InternalTimeout() {
    Log("InternalTimeout: " + UnitText());
    RemoveListeners();
}

void MoPubAdHandle::HandleOnAdLoadSuccess(const std::string& text) {
    if (!ContainsAdUnitId(text)) return;
    Log("HandleOnAdLoadSuccess: " + UnitText());
    // The close and expiry callbacks stay attached for the show to come. Done before CompleteLoad,
    // which can run outside handlers, and those may start the show before it returns.
    RemoveLoadListeners();
    CompleteLoad(true);
}

void MoPubAdHandle::HandleOnAdLoadFailure(const std::string& text) {
    if (!ContainsAdUnitId(text)) return;
    Log("HandleOnAdLoadFailure: " + UnitText());
    RemoveListeners();
    CompleteLoad(false);
}

void MoPubAdHandle::HandleOnAdClosed(const std::string& text) {
    if (!ContainsAdUnitId(text)) return;
    Log("HandleOnAdClosed: " + UnitText());
    RemoveListeners();
    // The show counts as successful when the ad is closed, not when it appears.
    CompleteShow(true);
}

void MoPubAdHandle::HandleOnAdExpired(const std::string& text) {
    if (!ContainsAdUnitId(text)) return;
    Log("HandleOnAdExpired: " + UnitText());
    RemoveListeners();
    Expire();
}

void MoPubAdHandle::DisposeSelf() {
    // The callbacks hold a raw pointer to this handle, so they must be gone before it is.
    RemoveListeners();
    Handle::AdHandle::DisposeSelf();
}

}  // namespace Tarsil::Ads::NetworkMoPub
