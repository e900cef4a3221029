#pragma once

#include <memory>
#include <string>
#include <vector>

#include "ads/app/LottoAdNetworkVO.h"
#include "ads/framework/AdType.h"
#include "framework/data/TAbstractDataVO.h"

namespace Vexlo::Lotto::Ads::Data {

// One ad placement of the app configuration: its name, the networks to try first to last, and
// whether it is a rewarded video.
class LottoAdVO : public Tarsil::Data::TAbstractDataVO {
public:
    using NetworkList = std::vector<std::shared_ptr<LottoAdNetworkVO>>;

    LottoAdVO() = default;
    LottoAdVO(std::string name, Tarsil::Ads::Data::AdType adType, NetworkList networks);

    const std::string& Name() const { return m_Name; }
    void SetName(std::string value) { m_Name = std::move(value); }
    const NetworkList& Networks() const { return m_Networks; }
    void SetNetworks(NetworkList value) { m_Networks = std::move(value); }
    Tarsil::Ads::Data::AdType AdType() const { return m_AdType; }
    void SetAdType(Tarsil::Ads::Data::AdType value) { m_AdType = value; }

    static Tarsil::Ads::Data::AdType GetAdType(bool isRewarded);
    // The network names in order, joined without a separator.
    std::string GetNetworksString() const;

    // "rewarded" is read by hand into the ad type.
    static constexpr auto Fields() {
        return FieldTable(Field("name", &LottoAdVO::m_Name), Field("networks", &LottoAdVO::m_Networks));
    }
    void DeserializeProperties() override;
    std::string ToString() const;

private:
    std::string m_Name;
    NetworkList m_Networks;
    Tarsil::Ads::Data::AdType m_AdType = Tarsil::Ads::Data::AdType::Interstitial;
};

}  // namespace Vexlo::Lotto::Ads::Data
