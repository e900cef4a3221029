#pragma once

#include <memory>
#include <string>

#include "ads/appnexus/AbstractAppNexusBridge.h"
#include "ads/framework/AdNetwork.h"

namespace Tarsil::DelayedExecution {
class UpdateHandle;
}

namespace Tarsil::Ads::NetworkAppNexus {

// AppNexus ads of any type, through the Android plug-in's bridge. The placements reach the
// plug-in once per process; one bridge and listener object serve every network of the process
// (a network made after the app's restart finds them), so the plug-in's messages, addressed to
// the listener named at registration, reach the handles of the live network. The keywords its
// provider delivers are replaced whole on each delivery; every finished show asks for new ones.
class AppNexusAdNetwork : public Network::AdNetwork {
public:
    static bool DID_PREVIOUSLY_ADD_PLACEMENTS;

    AppNexusAdNetwork(std::string networkKey, AdUnitList adUnits,
                      std::shared_ptr<Network::IKeywordProvider> keywordProvider);

    void Initialize() override;
    // A new handle per request; a request without a placement name gets a NullAdHandle, as an
    // empty name would be part of every message's placement name.
    std::shared_ptr<Handle::IAdHandle> GetAdHandle(const std::string& adUnitName) override;

    const std::shared_ptr<const KeywordDictionary>& Keywords() const { return m_Keywords; }
    const std::shared_ptr<AbstractAppNexusBridge>& Bridge() const { return m_AppNexusBridge; }

    static std::shared_ptr<const KeywordDictionary> ConvertKeywordFormat(const Network::KeywordMap* keywords);
    // The bridge of the process, made by the first initialisation; none before.
    static std::shared_ptr<AbstractAppNexusBridge> ProcessBridge();

protected:
    void DisposeSelf() override;

private:
    void InternalInitialize();
    static std::shared_ptr<AbstractAppNexusBridge> GetBridge();
    void RequestKeywords();
    void HandleKeywordsRetrieved(const Network::KeywordMap& keywords);
    void HandleOnAdHandleShowComplete(Engine::Object* sender, const Engine::EventArgs&);
    void DisposeUpdateHandle();

    std::shared_ptr<AbstractAppNexusBridge> m_AppNexusBridge;
    std::shared_ptr<DelayedExecution::UpdateHandle> m_UpdateHandle;
    std::shared_ptr<const KeywordDictionary> m_Keywords;
};

}  // namespace Tarsil::Ads::NetworkAppNexus
