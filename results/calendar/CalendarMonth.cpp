/*
 * Works out the grid layout of a month and compares or steps dates by month, ignoring the day. Of
 * fills the fields that DayAt then reads.
 */
#include "results/calendar/CalendarMonth.h"

namespace Vexlo::Lotto::UI {

using Tarsil::System::DateTime;

CalendarMonth CalendarMonth::Of(const DateTime& date) {
    CalendarMonth month;
    month.Year = date.Year();
    month.Month = date.Month();
    month.Days = DateTime::DaysInMonth(month.Year, month.Month);
    month.Blanks = static_cast<int32_t>(DateTime(month.Year, month.Month, 1).DayOfWeek());
    return month;
}

int32_t CalendarMonth::DayAt(size_t cell) const {
    // Signed arithmetic lets leading cells go below 1 instead of wrapping. With 3 blanks and 30
    // days, cell 2 gives 0, cell 3 gives 1, cell 32 gives 30 and cell 33 is blank again.
    const int64_t day = static_cast<int64_t>(cell) - Blanks + 1;
    return day >= 1 && day <= Days ? static_cast<int32_t>(day) : 0;
}

bool CalendarMonth::IsBefore(const DateTime& a, const DateTime& b) {
    return a.Year() < b.Year() || (a.Year() == b.Year() && a.Month() < b.Month());
}

bool CalendarMonth::IsSame(const DateTime& a, const DateTime& b) {
    return a.Year() == b.Year() && a.Month() == b.Month();
}

DateTime CalendarMonth::Previous(const DateTime& date) {
    // Landing on day 1 avoids dates that do not exist, such as 31 February.
    return date.Month() == 1 ? DateTime(date.Year() - 1, 12, 1, date.Kind())
                             : DateTime(date.Year(), date.Month() - 1, 1, date.Kind());
}

DateTime CalendarMonth::Next(const DateTime& date) {
    return date.Month() == 12 ? DateTime(date.Year() + 1, 1, 1, date.Kind())
                              : DateTime(date.Year(), date.Month() + 1, 1, date.Kind());
}

}  // namespace Vexlo::Lotto::UI
