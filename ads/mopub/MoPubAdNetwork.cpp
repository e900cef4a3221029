/*
 * Maps ad unit ids to live handles and holds the keyword text passed to each new handle.
 * Initialize refreshes that text first and then runs the plug-in set-up if the process-wide flag
 * is still down. GetAdHandle resolves a name to a unit, then returns the handle stored under its
 * id or creates and stores one. A stored handle leaves the map through its own end events, which
 * reach RemoveHandleFromActive, so the next request for that id builds a fresh one.
 */
#include "ads/mopub/MoPubAdNetwork.h"

#include <algorithm>

#include "ads/framework/AdUnitVO.h"
#include "ads/framework/NullAdHandle.h"
#include "ads/mopub/MoPubInterstitialHandle.h"
#include "ads/mopub/MoPubRewardedVideoHandle.h"
#include "engine/core/EngineReset.h"
#include "engine/core/Log.h"
#include "framework/core/UpdateHandle.h"
#include "platform/ads/IMoPubPlugin.h"

namespace Tarsil::Ads::NetworkMoPub {

bool MoPubAdNetwork::DID_PREVIOUSLY_INITIALIZE = false;

namespace {
// The plug-in is set up once per process: the app's restart keeps the flag, the engine reset not.
const Engine::RestoredOnReset s_Restored{MoPubAdNetwork::DID_PREVIOUSLY_INITIALIZE};

std::string Listed(const std::vector<std::string>& ids) {
    std::string out;
    for (const auto& id : ids)
        out += (out.empty() ? "" : ",") + id;
    return out;
}
}  // namespace

MoPubAdNetwork::MoPubAdNetwork(std::string networkKey, AdUnitList adUnits,
                               std::shared_ptr<Network::IKeywordProvider> keywordProvider)
    : Network::AdNetwork(std::move(networkKey), std::move(adUnits), std::move(keywordProvider)),
      m_UpdateHandle(DelayedExecution::UpdateHandle::Create("MoPubAdNetwork")) {}

// The keywords are requested before the flag is tested, so a second network in the same process
// still gets its text although the plug-in set-up is skipped.
void MoPubAdNetwork::Initialize() {
    if (KeywordProvider())
        KeywordProvider()->GetKeywords(
            Engine::Bound(this, [this](const Network::KeywordMap& map) { HandleKeywordsRetrieved(map); }));
    if (DID_PREVIOUSLY_INITIALIZE) return;
    // Raised before the set-up runs, so an Initialize reached from within it would not start a
    // second one.
    DID_PREVIOUSLY_INITIALIZE = true;
    InitializeFirstTime();
}

void MoPubAdNetwork::InitializeFirstTime() {
    InitializeRewarded();
    const auto interstitials = GetAdUnitIds(Data::AdType::Interstitial);
    const auto rewarded = GetAdUnitIds(Data::AdType::Rewarded);
    Engine::Log::Info("[MoPubAdNetwork] Initialize Android: Interstitial Ids:'" + Listed(interstitials) +
                      "', Rewarded Ids:'" + Listed(rewarded) + "'");
    auto plugin = Platform::Ads::MoPubPlugin::Current();
    plugin->loadInterstitialPluginsForAdUnits(interstitials);
    plugin->loadRewardedVideoPluginsForAdUnits(rewarded);
    if (GetIsRewardedVideoRequired()) plugin->initializeRewardedVideo();
}

void MoPubAdNetwork::InitializeRewarded() {
    const bool required = GetIsRewardedVideoRequired();
    Engine::Log::Info(std::string("[MoPubAdNetwork] InitializeRewarded: isRewardedRequired='") +
                      (required ? "True" : "False") + "'");
    if (required) Platform::Ads::MoPubPlugin::Current()->initializeRewardedVideo();
}

// Replaces the text as a whole. Handles receive it when they are created, so GetAdHandle has to
// come after this for a handle to carry the new keywords.
void MoPubAdNetwork::HandleKeywordsRetrieved(const Network::KeywordMap& map) {
    m_Keywords = ConvertKeywordFormat(&map);
}

// Each pair adds "key:value," and the last comma is cut at the end: age 0 with two empty texts
// gives "m_age:0,m_gender:,seglist:". Values are copied as they are, without escaping. A null map
// gives an empty text.
std::string MoPubAdNetwork::ConvertKeywordFormat(const Network::KeywordMap* map) {
    if (!map) return {};
    std::string out;
    for (const auto& [key, value] : *map)
        out += key + ":" + Network::KeywordText(value) + ",";
    if (!out.empty()) out.pop_back();
    return out;
}

// The order of the checks matters: the id is tested first, then a stored handle is looked up, and
// only then is one created. Failures come back as a NullAdHandle, so callers get an object on
// every path.
std::shared_ptr<Handle::IAdHandle> MoPubAdNetwork::GetAdHandle(const std::string& adUnitName) {
    const auto unit = GetAdUnitByName(adUnitName);
    // A unit of type Null is let through here, so that an unknown name ends in the "not found"
    // message further down and not in this one. Past this point an interstitial or rewarded unit
    // has a non-empty id, so the map never gets an empty key.
    if (unit->Type() != Data::AdType::Null && unit->AdUnitId().empty()) {
        Engine::Log::Error("AdUnitVO has no ad unit id: " + adUnitName);
        return Make<Handle::NullAdHandle>(NetworkKey(), adUnitName);
    }
    // Looked up by ad unit id, not by name: two placements over the same id meet in the same
    // entry.
    if (auto it = m_ActiveUnits.find(unit->AdUnitId()); it != m_ActiveUnits.end() && it->second)
        return CheckActiveHandle(it->second, unit);

    std::shared_ptr<MoPubAdHandle> handle;
    if (unit->Type() == Data::AdType::Rewarded)
        handle = Make<MoPubRewardedVideoHandle>(NetworkKey(), unit, m_Keywords);
    else if (unit->Type() == Data::AdType::Interstitial)
        handle = Make<MoPubInterstitialHandle>(NetworkKey(), unit, m_Keywords);
    // Still null when the type is neither rewarded nor interstitial, which is how an unknown name
    // arrives here.
    if (!handle) {
        Engine::Log::Error("AdUnitVO not found for: " + adUnitName);
        return Make<Handle::NullAdHandle>(NetworkKey(), adUnitName);
    }
    // The map shares ownership, so the handle lives on even if the caller drops the returned
    // pointer.
    m_ActiveUnits[unit->AdUnitId()] = handle;
    ListenForHandleInactive(*handle);
    return handle;
}

// Idle, Loading and LoadComplete are the states in which a handle can be shared. In another state,
// such as Showing, the entry stays in the map and the caller gets a NullAdHandle under the name it
// asked for.
std::shared_ptr<Handle::IAdHandle> MoPubAdNetwork::CheckActiveHandle(
    const std::shared_ptr<Handle::IAdHandle>& handle, const std::shared_ptr<Data::AdUnitVO>& unit) {
    const auto state = handle->CurrentState();
    // ToString comes with AdHandle, not with the interface; a handle of another kind is logged by
    // its unit name.
    const auto* base = dynamic_cast<Handle::AdHandle*>(handle.get());
    const std::string text = base ? base->ToString() : handle->AdUnitName();
    if (state == Handle::AdHandleState::Idle || state == Handle::AdHandleState::Loading ||
        state == Handle::AdHandleState::LoadComplete) {
        Engine::Log::Info("Returning reference to active handle: " + text);
        return handle;
    }
    Engine::Log::Info("Active handle is not usable: " + text);
    return Make<Handle::NullAdHandle>(NetworkKey(), unit->Name());
}

// Watches the five events that end a handle's use. A successful load is not among them, since a
// loaded handle must stay shareable. Removing first keeps it to one registration per event if this
// runs twice for a handle.
void MoPubAdNetwork::ListenForHandleInactive(Handle::IAdHandle& handle) {
    StopListenForHandleInactive(handle);
    handle.OnLoadFailure().Add(this, &MoPubAdNetwork::RemoveHandleFromActive);
    handle.OnShowSuccess().Add(this, &MoPubAdNetwork::RemoveHandleFromActive);
    handle.OnShowFailure().Add(this, &MoPubAdNetwork::RemoveHandleFromActive);
    handle.OnExpire().Add(this, &MoPubAdNetwork::RemoveHandleFromActive);
    handle.OnTimeout().Add(this, &MoPubAdNetwork::RemoveHandleFromActive);
}

// Has to mirror the list in ListenForHandleInactive: an event added there and not here would stay
// registered after the handle has left the map.
void MoPubAdNetwork::StopListenForHandleInactive(Handle::IAdHandle& handle) {
    handle.OnLoadFailure().Remove(this, &MoPubAdNetwork::RemoveHandleFromActive);
    handle.OnShowSuccess().Remove(this, &MoPubAdNetwork::RemoveHandleFromActive);
    handle.OnShowFailure().Remove(this, &MoPubAdNetwork::RemoveHandleFromActive);
    handle.OnExpire().Remove(this, &MoPubAdNetwork::RemoveHandleFromActive);
    handle.OnTimeout().Remove(this, &MoPubAdNetwork::RemoveHandleFromActive);
}

// The sender is the handle whose event fired; one that is not a MoPubAdHandle is ignored.
void MoPubAdNetwork::RemoveHandleFromActive(Engine::Object* sender, const Engine::EventArgs&) {
    Engine::Log::Info("RemoveHandleFromActive");
    auto* handle = dynamic_cast<MoPubAdHandle*>(sender);
    if (!handle) return;
    // The entry may be the handle's last owner: it is kept until the watch is off.
    std::shared_ptr<Handle::IAdHandle> keep;
    if (!handle->AdUnitId().empty()) {
        if (auto it = m_ActiveUnits.find(handle->AdUnitId()); it != m_ActiveUnits.end()) {
            keep = std::move(it->second);
            m_ActiveUnits.erase(it);
        }
    }
    StopListenForHandleInactive(*handle);
}

// The linear search keeps the order of first appearance, which a set would lose. Null units are
// skipped.
std::vector<std::string> MoPubAdNetwork::GetAdUnitIds(Data::AdType adType) const {
    std::vector<std::string> ids;
    for (const auto& unit : AdUnits())
        if (unit && unit->Type() == adType &&
            std::find(ids.begin(), ids.end(), unit->AdUnitId()) == ids.end())
            ids.push_back(unit->AdUnitId());
    return ids;
}

std::vector<std::string> MoPubAdNetwork::GetAdUnitIds() const {
    std::vector<std::string> ids;
    for (const auto& unit : AdUnits())
        if (unit && std::find(ids.begin(), ids.end(), unit->AdUnitId()) == ids.end())
            ids.push_back(unit->AdUnitId());
    return ids;
}

// Moving the timer out leaves the member null, so a second pass would find nothing to dispose. The
// handles are released before the base class takes down its own part.
void MoPubAdNetwork::DisposeSelf() {
    if (auto timer = std::move(m_UpdateHandle)) timer->Dispose();
    m_ActiveUnits.clear();
    Network::AdNetwork::DisposeSelf();
}

}  // namespace Tarsil::Ads::NetworkMoPub
