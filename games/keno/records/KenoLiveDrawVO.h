#pragma once

#include "framework/data/TAbstractDataVO.h"
#include "framework/system/DateTime.h"

namespace Vexlo::Lotto::Data {

// One keno drawing, named in code (never read): when it is drawn, whether it is shown live rather
// than replayed, and whether it is a cash drawing.
class KenoLiveDrawVO : public Tarsil::Data::TAbstractDataVO {
public:
    KenoLiveDrawVO() = default;
    KenoLiveDrawVO(Tarsil::System::DateTime drawingDate, bool isLiveDraw, bool isCash)
        : DrawingDate(drawingDate), IsLiveDraw(isLiveDraw), IsCash(isCash) {}

    Tarsil::System::DateTime DrawingDate = Tarsil::System::DateTime::MinValue;
    bool IsLiveDraw = false;
    bool IsCash = false;
};

}  // namespace Vexlo::Lotto::Data
