/*
 * Moves the name and network list into the placement, keeping their order.
 */
#include "ads/framework/AdWaterfallVO.h"

namespace Tarsil::Ads::Data {

AdWaterfallVO::AdWaterfallVO(std::string name, NetworkList adNetworks, AdType type)
    : m_Name(std::move(name)), m_AdNetworks(std::move(adNetworks)), m_Type(type) {}

}  // namespace Tarsil::Ads::Data
