/*
 * Checks that the period object keeps the two dates it is given, and that a default one holds
 * default dates.
 */
#include <gtest/gtest.h>

#include "shell/app/DaylightSavingsVO.h"

using Tarsil::System::DateTime;
using Tarsil::System::DateTimeKind;

TEST(DaylightSavingsVOTest, HoldsItsBoundsUnchanged) {
    const DaylightSavingsVO empty;
    EXPECT_EQ(empty.StartDate.Ticks(), DateTime().Ticks());
    EXPECT_EQ(empty.EndDate.Ticks(), 0);
    EXPECT_EQ(empty.StartDate.Kind(), DateTimeKind::Unspecified);

    const DateTime start(2020, 3, 8, 2, 0, 0, DateTimeKind::Local);
    const DateTime end(2020, 11, 1, 2, 0, 0);
    const DaylightSavingsVO period(start, end);
    EXPECT_EQ(period.StartDate, start);
    // The kind is compared on its own, so that losing the Local mark would show.
    EXPECT_EQ(period.StartDate.Kind(), DateTimeKind::Local);
    EXPECT_EQ(period.EndDate, end);
}
