#pragma once

#include <memory>
#include <string>
#include <vector>

#include "ads/framework/IAdNetwork.h"
#include "ads/framework/IKeywordProvider.h"
#include "framework/core/TAbstractDisposable.h"

namespace Tarsil::Ads::Data {
class AdUnitVO;
}

namespace Tarsil::Ads::Network {

// Base of the concrete networks: its key, the ad units the configuration gives it and its keyword
// provider. A network prepares its SDK in Initialize and answers GetAdHandle with a handle of its
// own, resolving the name with GetAdUnitByName.
class AdNetwork : public Core::TAbstractDisposable, public IAdNetwork {
public:
    using AdUnitList = std::vector<std::shared_ptr<Data::AdUnitVO>>;

    AdNetwork(std::string networkKey, AdUnitList adUnits, std::shared_ptr<IKeywordProvider> keywordProvider);

    const std::string& NetworkKey() const final { return m_NetworkKey; }

    // The first unit whose name equals the given one exactly (case-sensitive), else a NullAdUnitVO
    // carrying that name.
    std::shared_ptr<Data::AdUnitVO> GetAdUnitByName(const std::string& adUnitName) const;
    // Whether any unit is a rewarded video.
    bool GetIsRewardedVideoRequired() const;

    // "[Class] NetworkKey='key'".
    std::string ToString() const;
    const AdUnitList& AdUnits() const { return m_AdUnits; }

protected:
    void SetNetworkKey(std::string value) { m_NetworkKey = std::move(value); }
    void SetAdUnits(AdUnitList value) { m_AdUnits = std::move(value); }
    const std::shared_ptr<IKeywordProvider>& KeywordProvider() const { return m_KeywordProvider; }
    void SetKeywordProvider(std::shared_ptr<IKeywordProvider> value) { m_KeywordProvider = std::move(value); }

    void DisposeSelf() override;

private:
    std::string m_NetworkKey;
    AdUnitList m_AdUnits;
    std::shared_ptr<IKeywordProvider> m_KeywordProvider;
};

}  // namespace Tarsil::Ads::Network
