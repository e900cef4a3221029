/*
 * Looks up a network's ad units by name and answers questions about the whole list. The list may
 * hold null entries, which the searches skip. After disposal the list is empty, so a lookup still
 * returns an object, the NullAdUnitVO.
 */
#include "ads/framework/AdNetwork.h"

#include <cxxabi.h>
#include <algorithm>

#include <cstdlib>
#include <typeinfo>

#include "ads/framework/AdUnitVO.h"
#include "ads/framework/NullAdUnitVO.h"

namespace Tarsil::Ads::Network {

AdNetwork::AdNetwork(std::string networkKey, AdUnitList adUnits,
                     std::shared_ptr<IKeywordProvider> keywordProvider)
    : m_NetworkKey(std::move(networkKey)),
      m_AdUnits(std::move(adUnits)),
      m_KeywordProvider(std::move(keywordProvider)) {}

std::shared_ptr<Data::AdUnitVO> AdNetwork::GetAdUnitByName(const std::string& adUnitName) const {
    for (const auto& unit : m_AdUnits)
        if (unit && unit->Name() == adUnitName) return unit;
    // A fresh object is made for each miss and is not added to the list.
    return Make<Data::NullAdUnitVO>(adUnitName);
}

bool AdNetwork::GetIsRewardedVideoRequired() const {
    // False for an empty list.
    return std::any_of(m_AdUnits.begin(), m_AdUnits.end(),
                       [](const auto& unit) { return unit && unit->Type() == Data::AdType::Rewarded; });
}

std::string AdNetwork::ToString() const {
    int status = 0;
    char* demangled = abi::__cxa_demangle(typeid(*this).name(), nullptr, nullptr, &status);
    std::string name = status == 0 && demangled ? demangled : typeid(*this).name();
    std::free(demangled);
    // Keeps the part after the last "::", or the whole name if there is none.
    if (const auto colons = name.rfind("::"); colons != std::string::npos) name = name.substr(colons + 2);
    return "[" + name + "] NetworkKey='" + m_NetworkKey + "'";
}

void AdNetwork::DisposeSelf() {
    m_AdUnits.clear();
    TAbstractDisposable::DisposeSelf();
}

}  // namespace Tarsil::Ads::Network
