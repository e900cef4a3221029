/*
 * Checks the calendar, tick arithmetic, text and time-zone behaviour of DateTime and TimeSpan with
 * GoogleTest cases. Expected values are given as calendar parts, raw ticks or text, where one tick
 * is 100 nanoseconds and tick 0 is midnight on 1 January of year 1. Two tests touch process-wide
 * state: one pins the UTC clock and relies on the engine reset to release it, the other switches
 * the time zone under a ZoneGuard.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <stdexcept>

#include "engine/core/Runtime.h"
#include "framework/system/DateTime.h"
#include "framework/system/TimeSpan.h"
#include "framework/system/tests/ZoneGuard.h"

using namespace Tarsil::System;

namespace {

TEST(DateTimeTest, CalendarFieldsAcrossTheRange) {
    struct Case {
        int y, m, d;
        int64_t ticks;
        DayOfWeek dow;
        int dayOfYear;
    };
    // The first and last rows are the ends of the range. The last subtracts a day less one tick
    // from MaxTicks, which gives midnight of the final day rather than its last instant.
    const Case cases[] = {
        {1, 1, 1, 0, DayOfWeek::Monday, 1},
        {1970, 1, 1, DateTime::UnixEpochTicks, DayOfWeek::Thursday, 1},
        {2000, 2, 29, 630'873'792'000'000'000, DayOfWeek::Tuesday, 60},
        {2026, 12, 27, 639'339'264'000'000'000, DayOfWeek::Sunday, 361},
        {9999, 12, 31, DateTime::MaxTicks - (TimeSpan::TicksPerDay - 1), DayOfWeek::Friday, 365},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.y);
        DateTime d(c.y, c.m, c.d);
        EXPECT_EQ(d.Ticks(), c.ticks);
        DateTime back(c.ticks);
        EXPECT_EQ(back.Year(), c.y);
        EXPECT_EQ(back.Month(), c.m);
        EXPECT_EQ(back.Day(), c.d);
        EXPECT_EQ(back.DayOfWeek(), c.dow);
        EXPECT_EQ(back.DayOfYear(), c.dayOfYear);
    }
    EXPECT_EQ(DateTime::MaxValue.ToString("yyyy-MM-dd HH:mm:ss.fffffff"), "9999-12-31 23:59:59.9999999");
    EXPECT_TRUE(DateTime::IsLeapYear(2000));
    EXPECT_FALSE(DateTime::IsLeapYear(1900));
    EXPECT_EQ(DateTime::DaysInMonth(2024, 2), 29);
}

TEST(DateTimeTest, InvalidPartsAndOverflowThrow) {
    EXPECT_THROW(DateTime(2025, 2, 29), std::out_of_range);
    EXPECT_THROW(DateTime(0, 1, 1), std::out_of_range);
    EXPECT_THROW(DateTime(2025, 1, 1, 24, 0, 0), std::out_of_range);
    EXPECT_THROW(DateTime(-1), std::out_of_range);
    EXPECT_THROW(DateTime::MaxValue.AddTicks(1), std::out_of_range);
    EXPECT_THROW(DateTime::MinValue.AddDays(-1), std::out_of_range);
    // TimeSpan::MinValue is -2^63 ticks, so taking it from tick 0 would give 2^63, one more than
    // int64_t holds. This must end as a range error, not wrap round.
    EXPECT_THROW(DateTime::MinValue - TimeSpan::MinValue, std::out_of_range);
    EXPECT_THROW(TimeSpan::MaxValue + TimeSpan(1), std::overflow_error);
}

TEST(DateTimeTest, Arithmetic) {
    const DateTime d(2024, 1, 31, 23, 30, 0, DateTimeKind::Utc);
    // A day the target month lacks is cut to that month's last: 31 January plus one month gives 29
    // February in 2024, and 29 February plus a year gives the 28th.
    EXPECT_EQ(d.AddMonths(1), DateTime(2024, 2, 29, 23, 30, 0));
    EXPECT_EQ(d.AddMonths(-2), DateTime(2023, 11, 30, 23, 30, 0));
    EXPECT_EQ(d.AddYears(1).Day(), 31);
    EXPECT_EQ(DateTime(2024, 2, 29).AddYears(1), DateTime(2025, 2, 28));
    EXPECT_EQ(d.AddMinutes(45), DateTime(2024, 2, 1, 0, 15, 0));
    EXPECT_EQ(d.AddDays(1.5), DateTime(2024, 2, 2, 11, 30, 0));
    EXPECT_EQ(d.AddHours(1).Kind(), DateTimeKind::Utc);
    EXPECT_EQ(d.Date(), DateTime(2024, 1, 31));
    EXPECT_EQ(d.TimeOfDay(), TimeSpan(23, 30, 0));
    EXPECT_EQ((DateTime(2024, 3, 1) - DateTime(2024, 2, 1)).TotalDays(), 29.0);
    EXPECT_EQ(d - TimeSpan::FromHours(23.5), DateTime(2024, 1, 31));
    // Comparison ignores the kind.
    EXPECT_EQ(DateTime(5, DateTimeKind::Utc), DateTime(5, DateTimeKind::Local));
    EXPECT_LT(DateTime(5), DateTime(6));
}

TEST(DateTimeTest, UnixMilliseconds) {
    const DateTime d = DateTime::FromUnixTimeMilliseconds(1'798'380'309'123);
    EXPECT_EQ(d.Kind(), DateTimeKind::Utc);
    EXPECT_EQ(d.ToString("yyyy-MM-dd HH:mm:ss.fff"), "2026-12-27 14:05:09.123");
    EXPECT_EQ(d.ToUnixTimeMilliseconds(), 1'798'380'309'123);
    // Times before 1970 are negative and must round towards the earlier second: -1 ms is second -1
    // plus 999 ms.
    EXPECT_EQ(DateTime::FromUnixTimeMilliseconds(-1).ToString("yyyy-MM-dd HH:mm:ss.fff"),
              "1969-12-31 23:59:59.999");
}

TEST(DateTimeTest, UtcNowCanBePinnedAndTheEngineResetUnpinsIt) {
    const DateTime pinned(2026, 12, 27, 14, 5, 9, DateTimeKind::Utc);
    DateTime::SetUtcNowOverride(pinned);
    EXPECT_EQ(DateTime::UtcNow(), pinned);
    EXPECT_EQ(DateTime::UtcNow().Kind(), DateTimeKind::Utc);
    Engine::Runtime::Reset();
    // The pin is shared by the whole process, so if the reset left it in place, later tests would
    // read a frozen clock.
    EXPECT_NE(DateTime::UtcNow(), pinned);
    EXPECT_GT(DateTime::UtcNow().Year(), 2000);
}

TEST(TimeSpanTest, PartsTotalsAndText) {
    const TimeSpan t(1, 2, 3, 4, 5);
    EXPECT_EQ(t.Days(), 1);
    EXPECT_EQ(t.Hours(), 2);
    EXPECT_EQ(t.Minutes(), 3);
    EXPECT_EQ(t.Seconds(), 4);
    EXPECT_EQ(t.Milliseconds(), 5);
    EXPECT_EQ(t.ToString(), "1.02:03:04.0050000");
    EXPECT_EQ(TimeSpan::FromMinutes(90).ToString(), "01:30:00");
    EXPECT_EQ(TimeSpan::FromSeconds(-1.5).ToString(), "-00:00:01.5000000");
    EXPECT_EQ(TimeSpan::FromMinutes(90).TotalHours(), 1.5);
    // The smallest value has no positive counterpart in int64_t, so its text can't come from
    // simply negating the ticks. Duration below throws for the same reason.
    EXPECT_EQ(TimeSpan::MinValue.ToString(), "-10675199.02:48:05.4775808");
    EXPECT_EQ(TimeSpan::Parse("1.02:03:04.005"), t);
    EXPECT_EQ(TimeSpan::Parse("-00:00:01.5"), TimeSpan::FromSeconds(-1.5));
    EXPECT_EQ(TimeSpan::Parse("7"), TimeSpan::FromDays(7));
    TimeSpan out;
    EXPECT_FALSE(TimeSpan::TryParse("25:00:00", out));
    EXPECT_FALSE(TimeSpan::TryParse("1:2:3:4", out));
    EXPECT_THROW(TimeSpan::MinValue.Duration(), std::overflow_error);
}

TEST(ZoneTest, ConvertsThroughTheProcessTimeZone) {
    ZoneGuard zone("America/New_York");
    struct Case {
        DateTime utc;
        const char* local;
    };
    // New York moves its clocks forward at 07:00 UTC on 8 March 2026, so the last two rows, one
    // minute apart, read 01:59 and 03:00.
    const Case cases[] = {
        {DateTime(2026, 1, 15, 12, 0, 0, DateTimeKind::Utc), "2026-01-15 07:00 -05:00"},
        {DateTime(2026, 7, 15, 12, 0, 0, DateTimeKind::Utc), "2026-07-15 08:00 -04:00"},
        {DateTime(2026, 3, 8, 6, 59, 0, DateTimeKind::Utc), "2026-03-08 01:59 -05:00"},
        {DateTime(2026, 3, 8, 7, 0, 0, DateTimeKind::Utc), "2026-03-08 03:00 -04:00"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.local);
        const DateTime local = c.utc.ToLocalTime();
        EXPECT_EQ(local.Kind(), DateTimeKind::Local);
        EXPECT_EQ(local.ToString("yyyy-MM-dd HH:mm zzz"), c.local);
        EXPECT_EQ(local.ToUniversalTime(), c.utc);
        // DateTime equality ignores the kind, so the kind needs its own check.
        EXPECT_EQ(local.ToUniversalTime().Kind(), DateTimeKind::Utc);
    }
    // Unspecified reads as UTC going to local and as local going to UTC.
    EXPECT_EQ(DateTime(2026, 1, 15, 12, 0, 0).ToLocalTime().Hour(), 7);
    EXPECT_EQ(DateTime(2026, 1, 15, 12, 0, 0).ToUniversalTime().Hour(), 17);
    // A time the clocks skip uses the standard offset; one they repeat is taken as standard time.
    EXPECT_EQ(DateTime(2026, 3, 8, 2, 30, 0, DateTimeKind::Local).ToUniversalTime(),
              DateTime(2026, 3, 8, 7, 30, 0));
    // 01:30 comes twice that night, at 05:30 UTC with offset -04:00 and at 06:30 UTC with -05:00;
    // the later one is expected.
    EXPECT_EQ(DateTime(2026, 11, 1, 1, 30, 0, DateTimeKind::Local).ToUniversalTime(),
              DateTime(2026, 11, 1, 6, 30, 0));
    EXPECT_EQ(DateTime(2026, 7, 1, 0, 0, 0, DateTimeKind::Utc).ToString("%K"), "Z");
    // Changes the zone without a second guard; the one above still restores the value it saved at
    // the start.
    ZoneGuard::Use("Europe/London");
    EXPECT_EQ(DateTime(2026, 7, 15, 12, 0, 0, DateTimeKind::Utc).ToLocalTime().Hour(), 13);
    EXPECT_EQ(DateTime::MinValue.ToLocalTime(), DateTime::MinValue);  // clamped, no throw
}

}  // namespace
