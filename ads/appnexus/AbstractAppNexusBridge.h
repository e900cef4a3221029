#pragma once

#include <memory>
#include <string>

#include "ads/appnexus/AppNexusEventArgs.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "framework/data/OrderedMap.h"

namespace Engine {
class SceneObject;
}

namespace Tarsil::Ads::NetworkAppNexus {

class AppNexusEventListener;

// Targeting keywords as the AppNexus plug-in takes them, in order.
using KeywordDictionary = ::Tarsil::Data::OrderedMap<std::string, std::string>;

// The app's side of the AppNexus plug-in: registers placements, hands it keywords, asks it to
// request and show ads, and turns the messages it sends back to the listener object into three
// events: ad ready, ad error (a failed request or display) and ad finished.
class AbstractAppNexusBridge : public Engine::Object {
public:
    static constexpr const char* LISTENER_OBJECT_NAME = "AppNexus Event Listener";

    using Event = Engine::Event<AppNexusEventArgs>;
    Event OnAdReady;
    Event OnAdError;
    Event OnAdFinished;

    // Creates the listener object, which survives scene loads, and listens to it.
    virtual void Init();
    virtual void AddPlacement(const std::string& placementName, const std::string& placementId) = 0;
    virtual void AddCustomKeyword(const std::string& placementName, const std::string& keywordKey,
                                  const std::string& keywordValue) = 0;
    virtual void InternalRequestAd(const std::string& placementName) = 0;
    virtual void ShowAd(const std::string& placementName) = 0;
    // Drops the listener and its object and the events' listeners.
    virtual void Dispose();

    // One AddCustomKeyword per entry, in order; nothing without keywords or a placement name.
    void AddCustomKeywords(const std::string& placementName, const KeywordDictionary* keywords);
    void RequestAd(const std::string& placementName, const KeywordDictionary* keywords);
    // Stops listening and destroys the listener's object, keeping both references.
    void CleanupExistingListener();

    const std::shared_ptr<AppNexusEventListener>& Listener() const { return m_appNexusEventListener; }
    const std::shared_ptr<Engine::SceneObject>& ListenerObject() const { return m_appNexusEventListenerGO; }

protected:
    void AddListenerHandlers();
    void RemoveListenerHandlers();

private:
    void HandleOnDidReceiveAd(Engine::Object* sender, const AppNexusEventArgs& args);
    void HandleOnAdFailed(Engine::Object* sender, const AppNexusEventArgs& args);
    void HandleOnAdDidClose(Engine::Object* sender, const AppNexusEventArgs& args);

    std::shared_ptr<Engine::SceneObject> m_appNexusEventListenerGO;
    std::shared_ptr<AppNexusEventListener> m_appNexusEventListener;
};

}  // namespace Tarsil::Ads::NetworkAppNexus
