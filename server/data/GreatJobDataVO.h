#pragma once

#include <memory>

#include "framework/data/TAbstractDataVO.h"

namespace Vexlo::Lotto::Data {

// Which variant of the great-job modal to show: doubled prize, VIP message, token reward.
class GreatJobDataVO : public Tarsil::Data::TAbstractDataVO {
public:
    static std::shared_ptr<GreatJobDataVO> Create();

    bool ShouldShow2X = false;
    bool ShouldShowVIP = false;
    bool ShouldShowTokens = false;
};

}  // namespace Vexlo::Lotto::Data
