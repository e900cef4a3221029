/*
 * Plays the plug-in's part with a timer: Schedule books one delayed call, which reports through
 * the same listener methods a native message would reach. InternalRequestAd and ShowAd share that
 * single slot, m_DebugCall, where 0 means nothing is pending. Init must run before either, or they
 * only log.
 */
#include "ads/appnexus/NullAppNexusBridge.h"

#include "ads/appnexus/AppNexusEventListener.h"
#include "ads/framework/AdHandle.h"
#include "engine/core/Log.h"
#include "framework/core/UpdateHandle.h"

namespace Tarsil::Ads::NetworkAppNexus {

using Handle::AdHandle;

void NullAppNexusBridge::Init() {
    // The timer is made here rather than in the constructor: its calls are bound to the bridge.
    m_UpdateHandle = DelayedExecution::UpdateHandle::Create("NullAppNexusBridge");
    AbstractAppNexusBridge::Init();
}

void NullAppNexusBridge::AddPlacement(const std::string& placementName, const std::string& placementId) {
    Engine::Log::Info("AddPlacement: name='" + placementName + "' id='" + placementId + "'");
}

void NullAppNexusBridge::AddCustomKeyword(const std::string& placementName, const std::string& keywordKey,
                                          const std::string& keywordValue) {
    Engine::Log::Info("AddCustomKeyword: placementName='" + placementName + "', key='" + keywordKey +
                      "', value='" + keywordValue + "'");
}

void NullAppNexusBridge::InternalRequestAd(const std::string& placementName) {
    Engine::Log::Info("InternalRequestAd: placementName='" + placementName + "'");
    Schedule(AdHandle::DEBUG_EDITOR_LOAD_TIME, AdHandle::DEBUG_EDITOR_LOAD_SUCCESS, true, placementName);
}

void NullAppNexusBridge::ShowAd(const std::string& placementName) {
    Engine::Log::Info("ShowAd: name='" + placementName + "'");
    Schedule(AdHandle::DEBUG_EDITOR_SHOW_TIME, AdHandle::DEBUG_EDITOR_SHOW_SUCCESS, false, placementName);
}

void NullAppNexusBridge::Schedule(float delay, bool success, bool load, const std::string& placementName) {
    // Without a timer, before Init or after Dispose, nothing is booked and no completion follows.
    if (!m_UpdateHandle) return;
    m_UpdateHandle->CancelCall(m_DebugCall);
    m_DebugCall = m_UpdateHandle->CallLaterSeconds(
        delay, Engine::Bound(this, [this, success, load, placementName] {
            // The slot is cleared before the listener is called, since a handler may book the next
            // request at once; clearing it afterwards would lose the new call's id, and that call
            // could no longer be cancelled.
            m_DebugCall = 0;
            const auto& listener = Listener();
            if (!listener) return;
            if (load)
                success ? listener->DidReceiveAd(placementName) : listener->RequestFailed(placementName);
            else
                success ? listener->DidCloseAd(placementName) : listener->FailedToDisplayAd(placementName);
        }));
}

void NullAppNexusBridge::Dispose() {
    // Moving the timer out empties the member first, so a repeated Dispose skips this block and
    // Schedule books nothing until another Init.
    if (auto timer = std::move(m_UpdateHandle)) {
        timer->CancelCall(m_DebugCall);
        timer->Dispose();
    }
    m_DebugCall = 0;
    AbstractAppNexusBridge::Dispose();
}

}  // namespace Tarsil::Ads::NetworkAppNexus
