/*
 * Moves the given network key and unit id into the entry.
 */
#include "ads/framework/AdNetworkVO.h"

namespace Tarsil::Ads::Data {

AdNetworkVO::AdNetworkVO(std::string name, std::string adUnitId)
    : m_Name(std::move(name)), m_AdUnitId(std::move(adUnitId)) {}

}  // namespace Tarsil::Ads::Data
