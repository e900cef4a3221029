/*
 * Takes one ad from request to the end of its show through a bridge shared with other handles.
 * InternalLoad subscribes and then requests; the ready event completes the load, and a finished or
 * error event ends what follows. Because the bridge reports on all placements, each handler first
 * drops events that do not match its own ad unit.
 */
#include "ads/appnexus/AppNexusAdHandle.h"

#include "ads/framework/AdUnitVO.h"

namespace Tarsil::Ads::NetworkAppNexus {

AppNexusAdHandle::AppNexusAdHandle(std::string networkKey, std::shared_ptr<Data::AdUnitVO> adUnitVO,
                                   std::shared_ptr<const KeywordDictionary> keywords,
                                   std::shared_ptr<AbstractAppNexusBridge> bridge)
    : m_AdUnit(std::move(adUnitVO)), m_Keywords(std::move(keywords)), m_Bridge(std::move(bridge)) {
    SetNetworkKey(std::move(networkKey));
}

std::string AppNexusAdHandle::AdUnitName() const {
    return m_AdUnit ? m_AdUnit->Name() : std::string();
}

std::string AppNexusAdHandle::UnitText() const {
    return m_AdUnit ? m_AdUnit->ToString() : std::string();
}

void AppNexusAdHandle::LogKeywords() {
    std::string text;
    if (m_Keywords)
        for (const auto& [key, value] : *m_Keywords)
            text += key + ":" + value + ", ";
    Log("Keywords: " + text + ", AdUnit: " + UnitText());
}

void AppNexusAdHandle::InternalLoad() {
    Log("InternalLoad: " + UnitText());
    LogKeywords();
    // Subscribes before the request goes out, so that an event raised during the request itself is
    // not missed.
    AddListeners();
    if (!m_Bridge) return;
    m_Bridge->AddCustomKeywords(AdUnitName(), m_Keywords.get());
    m_Bridge->InternalRequestAd(AdUnitName());
}

void AppNexusAdHandle::InternalShow() {
    Log("InternalShow: " + UnitText());
    if (m_Bridge) m_Bridge->ShowAd(AdUnitName());
}

void AppNexusAdHandle::InternalTimeout() {
    Log("InternalTimeout: " + UnitText());
    // After a time-out, a late ready or error event must not reach this handle any more.
    RemoveListeners();
}

void AppNexusAdHandle::AddListeners() {
    // Removing first keeps a repeated load at one subscription per event, so a single message is
    // not handled twice.
    RemoveListeners();
    if (!m_Bridge) return;
    m_Bridge->OnAdReady.Add(this, &AppNexusAdHandle::HandleOnAdReady);
    m_Bridge->OnAdFinished.Add(this, &AppNexusAdHandle::HandleOnAdFinished);
    m_Bridge->OnAdError.Add(this, &AppNexusAdHandle::HandleOnAdError);
}

void AppNexusAdHandle::RemoveListeners() {
    if (!m_Bridge) return;
    m_Bridge->OnAdReady.Remove(this, &AppNexusAdHandle::HandleOnAdReady);
    m_Bridge->OnAdFinished.Remove(this, &AppNexusAdHandle::HandleOnAdFinished);
    m_Bridge->OnAdError.Remove(this, &AppNexusAdHandle::HandleOnAdError);
}

// A substring test: a unit named "Post" also accepts an event for "RewardedPost". An empty name is
// found at position 0 of any string and would accept every event, which is why the network hands
// out no such handle for an empty request.
bool AppNexusAdHandle::ContainsAdUnitId(const AppNexusEventArgs& args) const {
    return args.PlacementName.find(AdUnitName()) != std::string::npos;
}

void AppNexusAdHandle::HandleOnAdReady(Engine::Object*, const AppNexusEventArgs& args) {
    if (!ContainsAdUnitId(args)) return;
    Log("HandleOnAdReady: " + UnitText());
    // Only the ready subscription ends here, so a repeated ready message does not complete the
    // load again. The other two must stay, as they report the end of the show.
    if (m_Bridge) m_Bridge->OnAdReady.Remove(this, &AppNexusAdHandle::HandleOnAdReady);
    CompleteLoad(true);
}

void AppNexusAdHandle::HandleOnAdError(Engine::Object*, const AppNexusEventArgs& args) {
    if (!ContainsAdUnitId(args)) return;
    Log("HandleOnAdError: " + UnitText());
    RemoveListeners();
    // The bridge's error event does not say whether a request or a display failed, so the handle's
    // state picks the outcome.
    switch (CurrentState()) {
        case Handle::AdHandleState::Showing:
            CompleteShow(false);
            break;
        case Handle::AdHandleState::LoadComplete:
            Expire();
            break;
        default:
            CompleteLoad(false);
            break;
    }
}

void AppNexusAdHandle::HandleOnAdFinished(Engine::Object*, const AppNexusEventArgs& args) {
    if (!ContainsAdUnitId(args)) return;
    Log("HandleOnAdFinished: " + UnitText());
    RemoveListeners();
    CompleteShow(true);
}

void AppNexusAdHandle::DisposeSelf() {
    // The bridge lives on after this handle and keeps raising events, so the subscriptions have to
    // go before the base disposes the rest.
    RemoveListeners();
    Handle::AdHandle::DisposeSelf();
}

}  // namespace Tarsil::Ads::NetworkAppNexus
