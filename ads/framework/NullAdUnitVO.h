#pragma once

#include <string>

#include "ads/framework/AdUnitVO.h"

namespace Tarsil::Ads::Data {

// What a network's lookup answers for a name that none of its units bears: no id, type Null.
class NullAdUnitVO : public AdUnitVO {
public:
    explicit NullAdUnitVO(std::string adUnitName) : AdUnitVO(std::move(adUnitName), "", AdType::Null) {}
};

}  // namespace Tarsil::Ads::Data
