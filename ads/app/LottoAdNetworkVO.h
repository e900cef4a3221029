#pragma once

#include <string>

#include "framework/data/TAbstractDataVO.h"

namespace Vexlo::Lotto::Ads::Data {

// One network entry of a configured placement: the network key under which the network is
// registered ("mopub", "appnexus") and its Android ad unit id.
class LottoAdNetworkVO : public Tarsil::Data::TAbstractDataVO {
public:
    LottoAdNetworkVO() = default;
    // Stores both as given, without normalising.
    LottoAdNetworkVO(std::string name, std::string adUnitId);

    const std::string& Name() const { return m_Name; }
    void SetName(std::string value) { m_Name = std::move(value); }
    const std::string& AdUnitId() const { return m_AdUnitId; }
    void SetAdUnitId(std::string value) { m_AdUnitId = std::move(value); }

    void DeserializeProperties() override;
    std::string ToString() const;

    // "appnexus" or "mopub" when the trimmed, lower-cased name contains that word (appnexus
    // first); otherwise the name as it came, with a diagnostic line.
    static std::string ConvertNetworkName(const std::string& name);

private:
    std::string m_Name;
    std::string m_AdUnitId;
};

}  // namespace Vexlo::Lotto::Ads::Data
