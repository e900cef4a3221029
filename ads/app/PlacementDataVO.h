#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/data/TAbstractDataVO.h"

namespace Vexlo::Lotto::Data {

// The placements to show before and after one promotion, in order. It has no JSON form: the
// get-ad-placements answer fills it.
class PlacementDataVO : public Tarsil::Data::TAbstractDataVO {
public:
    std::vector<std::string> PreRollAds;
    std::vector<std::string> PostRollAds;
};

}  // namespace Vexlo::Lotto::Data
