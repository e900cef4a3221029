/*
 * Stores an ad unit's name, id and type as given and formats all three as one line of text.
 */
#include "ads/framework/AdUnitVO.h"

namespace Tarsil::Ads::Data {

AdUnitVO::AdUnitVO(std::string name, std::string adUnitId, AdType type)
    : m_Name(std::move(name)), m_AdUnitId(std::move(adUnitId)), m_Type(type) {}

std::string AdUnitVO::ToString() const {
    return "[AdUnitVO] Type='" + Data::ToString(m_Type) + "', Name='" + m_Name + "', AdUnitId'" + m_AdUnitId +
           "'";
}

}  // namespace Tarsil::Ads::Data
