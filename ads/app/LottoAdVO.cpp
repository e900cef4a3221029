/*
 * Fills a placement from its field table plus one flag read separately, and renders it as text for
 * diagnostics.
 */
#include "ads/app/LottoAdVO.h"

#include "framework/data/FieldTableSerialization.h"

namespace Vexlo::Lotto::Ads::Data {

LottoAdVO::LottoAdVO(std::string name, Tarsil::Ads::Data::AdType adType, NetworkList networks)
    : m_Name(std::move(name)), m_Networks(std::move(networks)), m_AdType(adType) {}

Tarsil::Ads::Data::AdType LottoAdVO::GetAdType(bool isRewarded) {
    return isRewarded ? Tarsil::Ads::Data::AdType::Rewarded : Tarsil::Ads::Data::AdType::Interstitial;
}

std::string LottoAdVO::GetNetworksString() const {
    std::string out;
    // Null entries in the list are skipped.
    for (const auto& network : m_Networks)
        if (network) out += network->Name();
    // Networks "mopub" and "appnexus" give "mopubappnexus".
    return out;
}

void LottoAdVO::DeserializeProperties() {
    Tarsil::Data::ReadFields(*this, Fields());
    // The flag is a bool while the member is an enum, so it is converted here instead of being
    // listed in Fields.
    m_AdType = GetAdType(Serialization()->DeserializeElement<bool>("rewarded"));
}

std::string LottoAdVO::ToString() const {
    return "[LottoAdVO] Name='" + m_Name + "', AdType='" + Tarsil::Ads::Data::ToString(m_AdType) +
           "', Networks='" + GetNetworksString() + "']";
}

}  // namespace Vexlo::Lotto::Ads::Data
