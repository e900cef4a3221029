#pragma once

#include "framework/system/DateTime.h"

// One year's daylight-saving period, as wall-clock times without a zone.
class DaylightSavingsVO {
public:
    DaylightSavingsVO() = default;
    DaylightSavingsVO(Tarsil::System::DateTime startDate, Tarsil::System::DateTime endDate);

    Tarsil::System::DateTime StartDate;
    Tarsil::System::DateTime EndDate;
};
