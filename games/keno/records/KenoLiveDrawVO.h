#pragma once

#include "framework/data/TAbstractDataVO.h"
#include "framework/system/DateTime.h"

namespace Vexlo::Lotto::Data {

// One keno drawing: when it is drawn.
class KenoLiveDrawVO : public Tarsil::Data::TAbstractDataVO {
public:
    Tarsil::System::DateTime DrawingDate = Tarsil::System::DateTime::MinValue;
};

}  // namespace Vexlo::Lotto::Data
