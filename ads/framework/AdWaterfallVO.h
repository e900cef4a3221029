#pragma once

#include <memory>
#include <string>
#include <vector>

#include "ads/framework/AdNetworkVO.h"
#include "ads/framework/AdType.h"
#include "engine/core/Object.h"

namespace Tarsil::Ads::Data {

// One placement: its name, the networks to try first to last, and its kind of ad. A placement the
// configuration lacks has type Null and no networks.
class AdWaterfallVO : public Engine::Object {
public:
    using NetworkList = std::vector<std::shared_ptr<AdNetworkVO>>;

    AdWaterfallVO(std::string name, NetworkList adNetworks, AdType type);

    const std::string& Name() const { return m_Name; }
    void SetName(std::string value) { m_Name = std::move(value); }
    const NetworkList& AdNetworks() const { return m_AdNetworks; }
    void SetAdNetworks(NetworkList value) { m_AdNetworks = std::move(value); }
    AdType Type() const { return m_Type; }
    void SetType(AdType value) { m_Type = value; }

private:
    std::string m_Name;
    NetworkList m_AdNetworks;
    AdType m_Type;
};

}  // namespace Tarsil::Ads::Data
