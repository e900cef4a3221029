#pragma once

#include <string>

#include "framework/data/TAbstractDataVO.h"

namespace Vexlo::Lotto::UI {

// The contest modal's banner and how long it stays (0: until closed).
class ContestModalInitData : public Tarsil::Data::TAbstractDataVO {
public:
    ContestModalInitData(std::string contestImagePath, float displayTime)
        : ContestImagePath(std::move(contestImagePath)), DisplayTime(displayTime) {}
    std::string ContestImagePath;
    float DisplayTime = 0;
};

}  // namespace Vexlo::Lotto::UI
