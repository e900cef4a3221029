#pragma once

#include <cstdint>

#include "framework/system/DateTime.h"

// What the results bar shows of a drawing besides its balls.
class CheckMyNumbersResultsBarInitData {
public:
    CheckMyNumbersResultsBarInitData(int32_t powerNumber, bool hasPowerNumber,
                                     Tarsil::System::DateTime drawingDate)
        : PowerNumber(powerNumber), HasPowerNumber(hasPowerNumber), DrawingDate(drawingDate) {}

    int32_t PowerNumber = 0;
    bool HasPowerNumber = false;
    Tarsil::System::DateTime DrawingDate;
};
