/*
 * Checks the conversion between epoch milliseconds and dates, and the reading of an instant as US
 * Eastern time, with the process time zone under the test's control. The fixture saves TZ,
 * switches to New York before each test and restores the old value afterwards; tests about device
 * time switch again through SetZone. Fixed dates with known answers come first, then the table of
 * daylight saving periods, then a long comparison with the C library's own New York rules. The
 * zone is state of the whole process, so these tests must not run in parallel threads.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <stdexcept>
#include <string>

#include "assets/services/DateTimeUtil.h"
#include "engine/testing/EngineTest.h"

using Tarsil::System::DateTime;
using Tarsil::System::DateTimeKind;
using Tarsil::System::DayOfWeek;
using Tarsil::System::TimeSpan;
using Vexlo::Lotto::DateTimeUtil;

namespace {

// Runs a test in a chosen process time zone and puts the old one back afterwards.
class DateTimeUtilTest : public Engine::Testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The value is copied before SetZone runs, because setenv may invalidate the pointer
        // getenv returned. If TZ was not set, m_OldTZ stays empty, and TearDown then removes the
        // variable instead of setting it to an empty string, which would mean something else to
        // the C library.
        if (const char* tz = std::getenv("TZ")) m_OldTZ = tz;
        SetZone("America/New_York");
    }
    void TearDown() override {
        if (m_OldTZ) {
            setenv("TZ", m_OldTZ->c_str(), 1);
        } else {
            unsetenv("TZ");
        }
        tzset();
        EngineTest::TearDown();
    }
    static void SetZone(const char* zone) {
        setenv("TZ", zone, 1);
        // Changing the variable is not enough: localtime_r is not required to look at TZ again, so
        // tzset makes the C library take up the new zone.
        tzset();
    }
    static DateTime Utc(int y, int mo, int d, int h, int mi = 0, int s = 0) {
        return DateTime(y, mo, d, h, mi, s, DateTimeKind::Utc);
    }
    // Hours between the Eastern reading and the instant itself.
    static int64_t EasternOffsetSeconds(DateTime utc) {
        // OffsetFromUTC returns a date whose clock shows Eastern time, so subtracting the clock
        // values gives the offset. For 17:00 UTC in June the reading is 13:00 and the result is
        // -14400. The -5 passed in is the standard offset; in summer the result is still four
        // hours, not five.
        return (DateTimeUtil::OffsetFromUTC(utc, -5).Ticks() - utc.Ticks()) / TimeSpan::TicksPerSecond;
    }

private:
    std::optional<std::string> m_OldTZ;
};

}  // namespace

TEST_F(DateTimeUtilTest, EpochMillisecondsConvertBothWays) {
    const DateTime zero = DateTimeUtil::EpochToDateTime(0);
    EXPECT_EQ(zero, DateTime(1970, 1, 1, 0, 0, 0));
    // Date equality ignores the kind, as the comparison above with a date of no kind shows, so the
    // kind needs a check of its own.
    EXPECT_EQ(zero.Kind(), DateTimeKind::Utc);
    EXPECT_EQ(DateTimeUtil::MillisecondsSinceEpoch(zero), 0.0);

    const DateTime draw = DateTimeUtil::EpochToDateTime(1592240400000.0);
    EXPECT_EQ(draw, Utc(2020, 6, 15, 17));
    EXPECT_EQ(DateTimeUtil::MillisecondsSinceEpoch(draw), 1592240400000.0);

    // A millisecond is 10,000 ticks, so 1.5 ms must give 15,000 ticks and -0.25 ms must give
    // -2,500. Fractions are kept rather than rounded to whole milliseconds, and instants before
    // 1970 are valid.
    EXPECT_EQ(DateTimeUtil::EpochToDateTime(1.5).Ticks(), DateTime::UnixEpochTicks + 15000);
    EXPECT_EQ(DateTimeUtil::EpochToDateTime(-0.25).Ticks(), DateTime::UnixEpochTicks - 2500);

    // The requested kind labels the result without shifting it: 1,000 ms reads 00:00:01 even
    // though the process zone is New York, five hours behind UTC.
    const DateTime local = DateTimeUtil::EpochToDateTime(1000.0, DateTimeKind::Local);
    EXPECT_EQ(local.Kind(), DateTimeKind::Local);
    EXPECT_EQ(local, DateTime(1970, 1, 1, 0, 0, 1));
    // Clock values are compared; the kind plays no part.
    EXPECT_EQ(DateTimeUtil::MillisecondsSinceEpoch(local), 1000.0);
    EXPECT_EQ(DateTimeUtil::MillisecondsSinceEpoch(local, DateTimeKind::Local), 1000.0);
    EXPECT_EQ(DateTimeUtil::MillisecondsSinceEpoch(DateTime(1969, 12, 31, 23, 59, 59, DateTimeKind::Utc)),
              -1000.0);
}

TEST_F(DateTimeUtilTest, EpochOutsideTheRangeOfDatesThrows) {
    // UnixEpochTicks counts from the start of year one to 1970, so dividing by 10,000 and negating
    // gives the earliest valid millisecond value; one more millisecond back is just out of range.
    // NaN is in the list because it compares false with any bound, so a plain test against a
    // minimum and maximum would let it through.
    const double beforeYearOne = -DateTime::UnixEpochTicks / 10000.0 - 1.0;
    for (double ms : {1e300, -1e300, std::nan(""), HUGE_VAL, beforeYearOne}) {
        EXPECT_THROW(DateTimeUtil::EpochToDateTime(ms), std::out_of_range) << ms;
    }
}

TEST_F(DateTimeUtilTest, ShowsEasternTimeWithItsLabel) {
    EXPECT_EQ(DateTimeUtil::FormatDateString(DateTimeUtil::EpochToDateTime(1592240400000.0),
                                             DateTimeUtil::DATE_FORMAT_SHORT, true),
              "1:00 PM ET");
    // This instant is 17:00 UTC on 15 January 2020, the same UTC hour as the June case above.
    // Standard time takes off five hours instead of four, hence 12:00 PM rather than 1:00 PM.
    EXPECT_EQ(DateTimeUtil::FormatDateString(DateTimeUtil::EpochToDateTime(1579107600000.0),
                                             DateTimeUtil::DATE_FORMAT_SHORT, true),
              "12:00 PM ET");
    EXPECT_EQ(DateTimeUtil::FormatDateString(DateTimeUtil::EpochToDateTime(1579107600000.0),
                                             DateTimeUtil::DATE_FORMAT_SHORT, false),
              "12:00 PM");
    EXPECT_EQ(DateTimeUtil::GetDateESTForServer(Utc(2020, 6, 15, 17)), "06/15/2020 13:00:00");
    // Five hours before 03:04:05 falls on the previous day, so the date has to move along with the
    // hour.
    EXPECT_EQ(DateTimeUtil::GetDateESTForServer(Utc(2020, 1, 5, 3, 4, 5)), "01/04/2020 22:04:05");
    EXPECT_EQ(DateTimeUtil::FormatDateStringUTC(Utc(2020, 6, 15, 17), "HH:mm", true), "17:00 UTC");
    EXPECT_EQ(DateTimeUtil::FormatDateStringUTC(Utc(2020, 6, 15, 17), "HH:mm", false), "17:00");
}

TEST_F(DateTimeUtilTest, LocalAndZonelessDatesAreReadAsDeviceTime) {
    // In the fixture's New York zone, a local date taken directly as Eastern would give the right
    // answer by accident. Los Angeles is three hours away, so a skipped conversion shows.
    SetZone("America/Los_Angeles");
    // 10:00 in Los Angeles in June is 17:00 UTC, 1:00 PM in New York.
    EXPECT_EQ(
        DateTimeUtil::FormatDateString(DateTime(2020, 6, 15, 10, 0, 0, DateTimeKind::Local), "h:mm tt", true),
        "1:00 PM ET");
    EXPECT_EQ(DateTimeUtil::FormatDateString(DateTime(2020, 6, 15, 10, 0, 0), "h:mm tt", true), "1:00 PM ET");
    // 23:30 local on 7 March 2020 is 07:30 UTC on the 8th, after the change.
    EXPECT_TRUE(DateTimeUtil::IsDaylightSavings(DateTime(2020, 3, 7, 23, 30, 0, DateTimeKind::Local)));
}

TEST_F(DateTimeUtilTest, PeriodTurnsAtTheUtcInstantsOfTheChange) {
    struct Case {
        DateTime utc;
        bool dst;
    };
    // Clocks change at 02:00 wall time, which is 07:00 UTC in March (from UTC-5) and 06:00 UTC in
    // November (from UTC-4). The pairs one second apart pin both edges: the start instant already
    // counts as daylight time, the end instant no longer does.
    const Case cases[] = {
        {Utc(2020, 3, 8, 6, 59, 59), false},
        {Utc(2020, 3, 8, 7, 0, 0), true},
        {Utc(2020, 11, 1, 5, 59, 59), true},
        {Utc(2020, 11, 1, 6, 0, 0), false},
        // Between 02:00 and 07:00 UTC on the March change day Eastern time is still standard, and
        // between 02:00 and 06:00 UTC on the November day still daylight.
        {Utc(2024, 3, 10, 3, 0, 0), false},
        {Utc(2024, 11, 3, 3, 0, 0), true},
        // Years outside the built-in table follow the same rule.
        {Utc(2017, 3, 12, 7, 0, 0), true},
        {Utc(2017, 3, 12, 6, 59, 59), false},
        {Utc(2029, 7, 4, 16, 0, 0), true},
        {Utc(2029, 11, 4, 6, 0, 0), false},
        {Utc(2035, 3, 11, 7, 0, 0), true},
        {Utc(2035, 1, 15, 12, 0, 0), false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DateTimeUtil::IsDaylightSavings(c.utc), c.dst) << c.utc.ToString("o");
        EXPECT_EQ(EasternOffsetSeconds(c.utc), c.dst ? -4 * 3600 : -5 * 3600) << c.utc.ToString("o");
    }
    EXPECT_EQ(DateTimeUtil::FormatDateString(Utc(2029, 7, 4, 16), "h:mm tt", true), "12:00 PM ET");
}

TEST_F(DateTimeUtilTest, TableHoldsTheSecondSundayOfMarchToTheFirstSundayOfNovember) {
    // The result is not used. The call makes sure the class has been used once before the table is
    // inspected, whichever tests ran earlier.
    DateTimeUtil::IsDaylightSavings(Utc(2020, 1, 1, 0));
    ASSERT_EQ(DateTimeUtil::DaylightSavingsLookup.size(), 11u);
    for (int year = 2018; year <= 2028; ++year) {
        const auto& period = DateTimeUtil::DaylightSavingsLookup.at(std::to_string(year));
        EXPECT_EQ(period.StartDate.DayOfWeek(), DayOfWeek::Sunday) << year;
        EXPECT_EQ(period.StartDate.Month(), 3);
        // The first Sunday of a month falls on day 1 to 7, so the second falls on day 8 to 14.
        // Together with the weekday check, these bounds fix the exact date without listing every
        // year.
        EXPECT_GE(period.StartDate.Day(), 8);
        EXPECT_LE(period.StartDate.Day(), 14);
        EXPECT_EQ(period.EndDate.DayOfWeek(), DayOfWeek::Sunday) << year;
        EXPECT_EQ(period.EndDate.Month(), 11);
        EXPECT_LE(period.EndDate.Day(), 7);
        EXPECT_EQ(period.StartDate.TimeOfDay(), TimeSpan::FromHours(2));
        EXPECT_EQ(period.EndDate.TimeOfDay(), TimeSpan::FromHours(2));
        // The table holds wall-clock times, not UTC instants, so both ends read 02:00 although
        // they lie at different UTC hours. Comparing a UTC date with them directly would be wrong
        // by several hours.
        EXPECT_EQ(period.StartDate.Kind(), DateTimeKind::Unspecified);
    }
    EXPECT_EQ(DateTimeUtil::DaylightSavingsLookup.at("2020").StartDate, DateTime(2020, 3, 8, 2, 0, 0));
    EXPECT_EQ(DateTimeUtil::DaylightSavingsLookup.at("2020").EndDate, DateTime(2020, 11, 1, 2, 0, 0));
    EXPECT_EQ(DateTimeUtil::DaylightSavingsLookup.count("2029"), 0u);
}

// Eastern time must match the system tz database for New York at every instant from 2018 on:
// hourly through the years, and second by second around each possible change time.
TEST_F(DateTimeUtilTest, AgreesWithTheTzDatabase) {
    // An ASSERT inside a lambda returns from the lambda alone, so the loops below test
    // HasFatalFailure after each call to stop at the first mismatch. localtime_r answers for New
    // York because SetUp chose that zone.
    auto check = [](std::time_t t) {
        std::tm ny{};
        ASSERT_NE(localtime_r(&t, &ny), nullptr);
        const DateTime utc = DateTimeUtil::EpochToDateTime(static_cast<double>(t) * 1000.0);
        ASSERT_EQ(EasternOffsetSeconds(utc), ny.tm_gmtoff) << utc.ToString("o");
        ASSERT_EQ(DateTimeUtil::IsDaylightSavings(utc), ny.tm_isdst > 0) << utc.ToString("o");
    };
    const std::time_t from =
        static_cast<std::time_t>(DateTimeUtil::MillisecondsSinceEpoch(Utc(2018, 1, 1, 0)) / 1000);
    const std::time_t to =
        static_cast<std::time_t>(DateTimeUtil::MillisecondsSinceEpoch(Utc(2061, 1, 1, 0)) / 1000);
    for (std::time_t t = from; t < to; t += 3600) {
        check(t);
        if (HasFatalFailure()) return;
    }
    for (int year = 2018; year <= 2060; ++year) {
        for (int month : {3, 11}) {
            for (int day = 1; day <= 14; ++day) {
                // The changes can fall at 06:00 or 07:00 UTC, and days 1 to 14 cover every
                // possible first or second Sunday. Around each such hour the four instants run
                // from two seconds before to one second after, so an edge that is off by one
                // second is caught, which the hourly pass would miss.
                for (int hour : {6, 7}) {
                    const auto at = static_cast<std::time_t>(
                        DateTimeUtil::MillisecondsSinceEpoch(Utc(year, month, day, hour)) / 1000);
                    for (std::time_t t = at - 2; t <= at + 1; ++t) {
                        check(t);
                        if (HasFatalFailure()) return;
                    }
                }
            }
        }
    }
}

TEST_F(DateTimeUtilTest, ZoneLabelFollowsTheDeviceZonesStandardOffset) {
    struct Case {
        const char* zone;
        DateTime date;
        const char* label;
    };
    // New York has the same label in June and January, so daylight saving does not alter it. AT is
    // shared by Anchorage, Halifax and Sao Paulo, so a label does not identify one offset. Zones
    // without a label give an empty string, not an error.
    const Case cases[] = {
        {"America/New_York", Utc(2020, 6, 15, 17), "ET"},
        {"America/New_York", Utc(2020, 1, 15, 17), "ET"},
        {"America/Chicago", Utc(2020, 6, 15, 17), "CT"},
        {"America/Denver", Utc(2020, 1, 15, 17), "MT"},
        {"America/Los_Angeles", Utc(2020, 6, 15, 17), "PT"},
        {"America/Anchorage", Utc(2020, 6, 15, 17), "AT"},
        {"Pacific/Honolulu", Utc(2020, 6, 15, 17), "HT"},
        {"America/Halifax", Utc(2020, 6, 15, 17), "AT"},
        {"America/Sao_Paulo", Utc(2020, 6, 15, 17), "AT"},
        {"Europe/Paris", Utc(2020, 1, 15, 17), ""},
        {"UTC", Utc(2020, 1, 15, 17), ""},
    };
    for (const auto& c : cases) {
        SetZone(c.zone);
        EXPECT_EQ(DateTimeUtil::GetTimeZoneName(c.date), c.label) << c.zone;
    }
}
