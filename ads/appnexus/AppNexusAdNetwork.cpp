/*
 * Registers the AppNexus placements and makes an ad handle for each named request, with one bridge
 * held for the whole process. Initialize asks for keywords, fetches or makes the bridge and, the
 * first time, registers the placements. A handle gets the keywords and the bridge the network
 * holds at that moment, so Initialize has to come before GetAdHandle. When a show ends, the
 * network asks for new keywords for the handles that follow.
 */
#include "ads/appnexus/AppNexusAdNetwork.h"

#include "ads/appnexus/AndroidAppNexusBridge.h"
#include "ads/appnexus/AppNexusAdHandle.h"
#include "ads/appnexus/AppNexusEventListener.h"
#include "ads/framework/AdUnitVO.h"
#include "ads/framework/NullAdHandle.h"
#include "engine/core/EngineReset.h"
#include "engine/core/Log.h"
#include "framework/core/UpdateHandle.h"

namespace Tarsil::Ads::NetworkAppNexus {

bool AppNexusAdNetwork::DID_PREVIOUSLY_ADD_PLACEMENTS = false;

namespace {
// Returns a reference to the pointer itself, so that GetBridge can replace the bridge and the
// reset can empty it.
std::shared_ptr<AbstractAppNexusBridge>& TheBridge() {
    static std::shared_ptr<AbstractAppNexusBridge> bridge;
    return bridge;
}

// The bridge lives as long as the placement flag: the app's restart keeps both, the engine reset
// neither.
const Engine::RestoredOnReset s_Restored{AppNexusAdNetwork::DID_PREVIOUSLY_ADD_PLACEMENTS};
const Engine::OnEngineReset s_Reset{[] {
    // Moving the pointer out empties the static before Dispose runs, so the next GetBridge makes a
    // new bridge.
    if (auto bridge = std::move(TheBridge())) bridge->Dispose();
}};
}  // namespace

// The keywords start as an empty dictionary, not null, so a handle made before the first delivery
// still gets a valid set.
AppNexusAdNetwork::AppNexusAdNetwork(std::string networkKey, AdUnitList adUnits,
                                     std::shared_ptr<Network::IKeywordProvider> keywordProvider)
    : Network::AdNetwork(std::move(networkKey), std::move(adUnits), std::move(keywordProvider)),
      m_UpdateHandle(DelayedExecution::UpdateHandle::Create("AppNexusAdNetwork")),
      m_Keywords(std::make_shared<const KeywordDictionary>()) {}

std::shared_ptr<AbstractAppNexusBridge> AppNexusAdNetwork::ProcessBridge() {
    return TheBridge();
}

std::shared_ptr<AbstractAppNexusBridge> AppNexusAdNetwork::GetBridge() {
    auto& bridge = TheBridge();
    // A bridge without a living listener can no longer receive the plug-in's messages, so it is
    // replaced. The second test also catches a disposed bridge, since Dispose clears its listener.
    if (!bridge || !bridge->Listener() || bridge->Listener()->IsDestroyed()) {
        if (bridge) bridge->Dispose();
        bridge = Make<AndroidAppNexusBridge>();
        bridge->Init();
    }
    return bridge;
}

void AppNexusAdNetwork::Initialize() {
    InternalInitialize();
}

void AppNexusAdNetwork::InternalInitialize() {
    RequestKeywords();
    m_AppNexusBridge = GetBridge();
    // Checked only after the bridge is fetched: a later network in the same process has nothing to
    // register but still needs the bridge for its handles.
    if (DID_PREVIOUSLY_ADD_PLACEMENTS) return;
    DID_PREVIOUSLY_ADD_PLACEMENTS = true;
    for (const auto& unit : AdUnits())
        if (unit) m_AppNexusBridge->AddPlacement(unit->Name(), unit->AdUnitId());
    Engine::Log::Info("[AppNexusAdNetwork] Initialize");
}

void AppNexusAdNetwork::RequestKeywords() {
    if (!KeywordProvider()) return;
    KeywordProvider()->GetKeywords(Engine::Bound(
        this, [this](const Network::KeywordMap& keywords) { HandleKeywordsRetrieved(keywords); }));
}

// Puts a new dictionary in place and leaves the old one unchanged, so handles already made keep
// the keywords they were given.
void AppNexusAdNetwork::HandleKeywordsRetrieved(const Network::KeywordMap& keywords) {
    m_Keywords = ConvertKeywordFormat(&keywords);
}

// Null input gives an empty dictionary, so callers need no null check on the result.
std::shared_ptr<const KeywordDictionary> AppNexusAdNetwork::ConvertKeywordFormat(
    const Network::KeywordMap* keywords) {
    auto out = std::make_shared<KeywordDictionary>();
    if (keywords)
        for (const auto& [key, value] : *keywords)
            out->Set(key, Network::KeywordText(value));
    return out;
}

std::shared_ptr<Handle::IAdHandle> AppNexusAdNetwork::GetAdHandle(const std::string& adUnitName) {
    if (adUnitName.empty()) {
        Engine::Log::Error("[AppNexusAdNetwork] No placement name: no ad requested");
        return Make<Handle::NullAdHandle>(NetworkKey(), adUnitName);
    }
    auto handle =
        Make<AppNexusAdHandle>(NetworkKey(), GetAdUnitByName(adUnitName), m_Keywords, m_AppNexusBridge);
    // Success and failure share one handler, because either way the show is over and new keywords
    // are due.
    handle->OnShowSuccess().Add(this, &AppNexusAdNetwork::HandleOnAdHandleShowComplete);
    handle->OnShowFailure().Add(this, &AppNexusAdNetwork::HandleOnAdHandleShowComplete);
    return handle;
}

// Takes off both subscriptions whichever of them fired, so one handle leads to one keyword
// request.
void AppNexusAdNetwork::HandleOnAdHandleShowComplete(Engine::Object* sender, const Engine::EventArgs&) {
    if (auto* handle = dynamic_cast<AppNexusAdHandle*>(sender)) {
        handle->OnShowSuccess().Remove(this, &AppNexusAdNetwork::HandleOnAdHandleShowComplete);
        handle->OnShowFailure().Remove(this, &AppNexusAdNetwork::HandleOnAdHandleShowComplete);
    }
    RequestKeywords();
}

void AppNexusAdNetwork::DisposeUpdateHandle() {
    // The member is empty before the timer is disposed, so a second call finds nothing to do.
    if (auto timer = std::move(m_UpdateHandle)) timer->Dispose();
}

// Leaves the bridge alone, as it belongs to the process and the next network picks it up through
// GetBridge.
void AppNexusAdNetwork::DisposeSelf() {
    DisposeUpdateHandle();
    SetAdUnits({});
    Network::AdNetwork::DisposeSelf();
}

}  // namespace Tarsil::Ads::NetworkAppNexus
