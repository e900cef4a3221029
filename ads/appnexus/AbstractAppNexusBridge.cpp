/*
 * Turns the messages of the AppNexus listener component into the bridge's own events and sends the
 * keywords ahead of each ad request. Init creates a scene object that carries the listener and
 * subscribes to it, and Dispose takes that apart again. The calls into the plug-in itself are left
 * to the subclass.
 */
#include "ads/appnexus/AbstractAppNexusBridge.h"

#include "ads/appnexus/AppNexusEventListener.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"

namespace Tarsil::Ads::NetworkAppNexus {

void AbstractAppNexusBridge::Init() {
    m_appNexusEventListenerGO = Engine::SceneObject::Create(LISTENER_OBJECT_NAME);
    m_appNexusEventListenerGO->KeepAcrossSceneLoads();
    m_appNexusEventListener = m_appNexusEventListenerGO->AddComponent<AppNexusEventListener>();
    AddListenerHandlers();
}

void AbstractAppNexusBridge::AddListenerHandlers() {
    if (!m_appNexusEventListener) return;
    m_appNexusEventListener->OnDidCloseAd.Add(this, &AbstractAppNexusBridge::HandleOnAdDidClose);
    m_appNexusEventListener->OnFailedToDisplayAd.Add(this, &AbstractAppNexusBridge::HandleOnAdFailed);
    m_appNexusEventListener->OnRequestFailed.Add(this, &AbstractAppNexusBridge::HandleOnAdFailed);
    m_appNexusEventListener->OnDidReceiveAd.Add(this, &AbstractAppNexusBridge::HandleOnDidReceiveAd);
}

void AbstractAppNexusBridge::RemoveListenerHandlers() {
    // Lets Dispose run before Init or a second time, as Dispose itself clears this pointer.
    if (!m_appNexusEventListener) return;
    m_appNexusEventListener->OnDidCloseAd.Remove(this, &AbstractAppNexusBridge::HandleOnAdDidClose);
    m_appNexusEventListener->OnFailedToDisplayAd.Remove(this, &AbstractAppNexusBridge::HandleOnAdFailed);
    m_appNexusEventListener->OnRequestFailed.Remove(this, &AbstractAppNexusBridge::HandleOnAdFailed);
    m_appNexusEventListener->OnDidReceiveAd.Remove(this, &AbstractAppNexusBridge::HandleOnDidReceiveAd);
}

void AbstractAppNexusBridge::HandleOnDidReceiveAd(Engine::Object*, const AppNexusEventArgs& args) {
    Engine::Log::Info(std::string("HandleOnDidReceiveAd > ") + (OnAdReady.HasListeners() ? "True" : "False"));
    if (OnAdReady.HasListeners()) OnAdReady.Invoke(this, args);
}

// Failed requests and failed displays both arrive here and leave as the same event, so a
// subscriber has to know from its own state which of the two it was.
void AbstractAppNexusBridge::HandleOnAdFailed(Engine::Object*, const AppNexusEventArgs& args) {
    if (OnAdError.HasListeners()) OnAdError.Invoke(this, args);
}

void AbstractAppNexusBridge::HandleOnAdDidClose(Engine::Object*, const AppNexusEventArgs& args) {
    Engine::Log::Info("HandleOnAdDidClose");
    if (OnAdFinished.HasListeners()) OnAdFinished.Invoke(this, args);
}

void AbstractAppNexusBridge::AddCustomKeywords(const std::string& placementName,
                                               const KeywordDictionary* keywords) {
    if (!keywords || placementName.empty()) return;
    for (const auto& [key, value] : *keywords)
        AddCustomKeyword(placementName, key, value);
}

// The keywords go first, so that the plug-in has them when the request for the same placement
// arrives. Without keywords only the request is made.
void AbstractAppNexusBridge::RequestAd(const std::string& placementName, const KeywordDictionary* keywords) {
    AddCustomKeywords(placementName, keywords);
    InternalRequestAd(placementName);
}

void AbstractAppNexusBridge::CleanupExistingListener() {
    if (!m_appNexusEventListener) return;
    RemoveListenerHandlers();
    // Both references stay set after this method, so a second call gets this far again; the
    // destroyed check keeps it from destroying the object twice.
    if (m_appNexusEventListenerGO && !m_appNexusEventListenerGO->IsDestroyed())
        Engine::Runtime::DestroyImmediate(m_appNexusEventListenerGO);
}

void AbstractAppNexusBridge::Dispose() {
    // The handlers come off while the listener still exists; after the object is destroyed and the
    // references are dropped there would be nothing to remove them from.
    RemoveListenerHandlers();
    if (m_appNexusEventListenerGO && !m_appNexusEventListenerGO->IsDestroyed())
        Engine::Runtime::DestroyImmediate(m_appNexusEventListenerGO);
    m_appNexusEventListenerGO.reset();
    m_appNexusEventListener.reset();
    OnAdReady.Clear();
    OnAdError.Clear();
    OnAdFinished.Clear();
}

}  // namespace Tarsil::Ads::NetworkAppNexus
