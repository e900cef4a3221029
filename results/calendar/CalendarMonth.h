#pragma once

#include <cstddef>
#include <cstdint>

#include "framework/system/DateTime.h"

namespace Vexlo::Lotto::UI {

// A month as the did-I-win calendars lay it out: weeks of seven cells, Sunday first, with blank
// cells before the first day and after the last.
struct CalendarMonth {
    static constexpr int CELLS = 42;

    int32_t Year = 1;
    int32_t Month = 1;
    int32_t Days = 31;
    // The weekday of the first day (Sunday 0): the blank cells before it.
    int32_t Blanks = 0;

    static CalendarMonth Of(const Tarsil::System::DateTime& date);
    // The day of the month a cell shows; 0 for a blank cell.
    int32_t DayAt(size_t cell) const;

    // Whether a's month comes before b's (by year, then month).
    static bool IsBefore(const Tarsil::System::DateTime& a, const Tarsil::System::DateTime& b);
    static bool IsSame(const Tarsil::System::DateTime& a, const Tarsil::System::DateTime& b);
    // The first day of the month before or after the date's (across a year's end).
    static Tarsil::System::DateTime Previous(const Tarsil::System::DateTime& date);
    static Tarsil::System::DateTime Next(const Tarsil::System::DateTime& date);
};

}  // namespace Vexlo::Lotto::UI
