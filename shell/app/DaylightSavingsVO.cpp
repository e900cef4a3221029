/*
 * Stores both times as given, without checking their order.
 */
#include "shell/app/DaylightSavingsVO.h"

DaylightSavingsVO::DaylightSavingsVO(Tarsil::System::DateTime startDate, Tarsil::System::DateTime endDate)
    : StartDate(startDate), EndDate(endDate) {}
