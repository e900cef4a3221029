#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "ads/framework/AdNetwork.h"
#include "ads/framework/AdType.h"
#include "engine/core/Event.h"

namespace Tarsil::DelayedExecution {
class UpdateHandle;
}

namespace Tarsil::Ads::NetworkMoPub {

// MoPub's interstitials and rewarded videos. The plug-in is set up once per process with the ad
// unit ids of the units; every initialisation refreshes the keyword text that later handles get.
// One live handle per ad unit id: requests for a unit that is idle, loading or loaded share it;
// one made while its ad shows (or once it is used up) gets a NullAdHandle. A unit without an ad
// unit id gets a NullAdHandle too: its empty id would be part of every callback's text.
class MoPubAdNetwork : public Network::AdNetwork {
public:
    static bool DID_PREVIOUSLY_INITIALIZE;

    MoPubAdNetwork(std::string networkKey, AdUnitList adUnits,
                   std::shared_ptr<Network::IKeywordProvider> keywordProvider);

    void Initialize() override;
    std::shared_ptr<Handle::IAdHandle> GetAdHandle(const std::string& adUnitName) override;

    // "key:value,..." in the map's order; empty for an empty map.
    static std::string ConvertKeywordFormat(const Network::KeywordMap* map);
    // The distinct ad unit ids of the units of a type, in order of first appearance.
    std::vector<std::string> GetAdUnitIds(Data::AdType adType) const;
    std::vector<std::string> GetAdUnitIds() const;

    const std::string& Keywords() const { return m_Keywords; }

protected:
    void DisposeSelf() override;

private:
    void InitializeFirstTime();
    void InitializeRewarded();
    void HandleKeywordsRetrieved(const Network::KeywordMap& map);
    std::shared_ptr<Handle::IAdHandle> CheckActiveHandle(const std::shared_ptr<Handle::IAdHandle>& handle,
                                                         const std::shared_ptr<Data::AdUnitVO>& unit);
    void ListenForHandleInactive(Handle::IAdHandle& handle);
    void StopListenForHandleInactive(Handle::IAdHandle& handle);
    void RemoveHandleFromActive(Engine::Object* sender, const Engine::EventArgs&);

    std::map<std::string, std::shared_ptr<Handle::IAdHandle>> m_ActiveUnits;
    std::string m_Keywords;
    std::shared_ptr<DelayedExecution::UpdateHandle> m_UpdateHandle;
};

}  // namespace Tarsil::Ads::NetworkMoPub
