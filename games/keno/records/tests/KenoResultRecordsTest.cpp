/*
 * Checks how keno server answers turn into records, by parsing literal JSON and comparing the
 * fields. The tests cover derived values, sort order, date conversion and what a record holds when
 * the answer carries an error code. In the drawing and winner records an unset optional list means
 * the answer failed, while a set but empty list means it succeeded with nothing in it. The
 * leaderboard has different error rules and is also written back to JSON to prove that a round
 * trip loses nothing.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "engine/testing/EngineTest.h"
#include "framework/data/SerializationUtil.h"
#include "framework/system/DateTime.h"
#include "games/keno/records/KenoContestEntryVO.h"
#include "games/keno/records/LoadKenoDidIWinSRVO.h"
#include "games/keno/records/LoadKenoDrawingSRVO.h"
#include "games/keno/records/LoadKenoLeaderboardSRVO.h"
#include "games/keno/records/LoadKenoRecentWinnersSRVO.h"
#include "games/keno/records/LoadKenoWeeklyEntriesSRVO.h"
#include "games/keno/records/LoadPreviousKenoDidIWinsSRVO.h"
#include "games/keno/records/LoadPreviousKenoDrawingsSRVO.h"

using Tarsil::Data::SerializationUtil;
using Tarsil::System::DateTime;
using Tarsil::System::DateTimeKind;
using namespace Vexlo::Lotto::Data;

namespace {

class KenoResultRecordsTest : public Engine::Testing::EngineTest {};

// 2020-06-15 17:00 UTC, which is 13:00 Eastern daylight time.
constexpr const char* JUNE_15_1700_UTC = "1592240400000";

// Type is derived from the name by a case-sensitive search for "Weekly Award". The words may stand
// inside a longer name, but lower case or a missing space gives "Contest", as does a missing name.
// Count is read the same way in either case.
TEST_F(KenoResultRecordsTest, EntryTypeIsAWeeklyAwardOnlyForTheExactWords) {
    const std::pair<const char*, const char*> cases[] = {
        {R"({"name": "Weekly Award", "count": 1})", "Weekly Award"},
        {R"({"name": "Your Weekly Award Sweepstakes", "count": 1})", "Weekly Award"},
        {R"({"name": "your weekly award sweepstakes", "count": 1})", "Contest"},
        {R"({"name": "WeeklyAward", "count": 1})", "Contest"},
        {R"({"count": 1})", "Contest"},
    };
    for (const auto& [json, type] : cases) {
        auto entry = SerializationUtil::DeserializeFromJSONString<KenoContestEntryVO>(json);
        EXPECT_EQ(entry->Type, type) << json;
        EXPECT_EQ(entry->Count, 1) << json;
    }
}

// One payload is read into both record types, so the two must agree on the shared keys.
TEST_F(KenoResultRecordsTest, DrawingAnswersReadNumbersAndCardsOnlyWithoutAnError) {
    const std::string ok = R"({"errorCode": 0, "winningNumbers": [7, 3], "cashDrawing": true,
        "cardResults": [{"gameId": 9, "cardIndex": 2, "userNumbers": [1, 7], "numberOfMatches": 1,
                         "status": "completed"}]})";
    auto didIWin = SerializationUtil::DeserializeFromJSONString<LoadKenoDidIWinSRVO>(ok);
    auto drawing = SerializationUtil::DeserializeFromJSONString<LoadKenoDrawingSRVO>(ok);
    // The lists are optionals, so these fatal checks must come before the dereferences below.
    ASSERT_TRUE(didIWin->WinningNumbers && didIWin->CardResults);
    ASSERT_TRUE(drawing->WinningNumbers && drawing->CardResults);
    // The numbers keep the order they were sent in: 7 before 3, not sorted.
    EXPECT_EQ(*didIWin->WinningNumbers, (std::vector<int32_t>{7, 3}));
    EXPECT_EQ(*drawing->WinningNumbers, (std::vector<int32_t>{7, 3}));
    EXPECT_TRUE(didIWin->IsCashDrawing);
    EXPECT_TRUE(drawing->IsCashDrawing);
    const auto& a = (*didIWin->CardResults)[0];
    const auto& b = (*drawing->CardResults)[0];
    EXPECT_EQ(a->GameID, 9);
    EXPECT_EQ(b->CardIndex, 2);
    EXPECT_EQ(a->UserNumbers, (std::vector<int32_t>{1, 7}));
    EXPECT_EQ(b->NumberOfMatches, 1);
    // Both records get the same text, "completed", but each compares it with a constant of its own
    // card type, so the two constants must match the same server word.
    EXPECT_EQ(a->Status, KenoDidIWinCardResultVO::STATUS_COMPLETE);
    EXPECT_EQ(b->Status, KenoDrawingCardResultVO::STATUS_COMPLETED);

    // With error code 0 and no lists in the JSON, the optionals are still set. Callers can
    // therefore tell an empty drawing from a failed one.
    auto empty = SerializationUtil::DeserializeFromJSONString<LoadKenoDrawingSRVO>(R"({"errorCode": 0})");
    ASSERT_TRUE(empty->WinningNumbers && empty->CardResults);
    EXPECT_TRUE(empty->WinningNumbers->empty());

    // A nonzero code wins over the content: the first payload carries numbers, cards and a true
    // cashDrawing, yet the lists stay unset and the flag stays false. The second shows the same
    // outcome when the code stands alone.
    for (const char* json :
         {R"({"errorCode": 104, "winningNumbers": [1], "cardResults": [], "cashDrawing": true})",
          R"({"errorCode": 312})"}) {
        SCOPED_TRACE(json);
        auto failed = SerializationUtil::DeserializeFromJSONString<LoadKenoDidIWinSRVO>(json);
        EXPECT_FALSE(failed->WinningNumbers.has_value());
        EXPECT_FALSE(failed->CardResults.has_value());
        EXPECT_FALSE(failed->IsCashDrawing);
        auto failedDrawing = SerializationUtil::DeserializeFromJSONString<LoadKenoDrawingSRVO>(json);
        EXPECT_FALSE(failedDrawing->WinningNumbers.has_value());
    }
}

// The dates are milliseconds since 1970. The drawings arrive as ids 1, 2, 3 dated day zero, June
// 2020 and one day after zero, so newest first gives 2, 3, 1.
TEST_F(KenoResultRecordsTest, PastDrawingsAndWinnersReadEpochDatesNewestFirst) {
    const DateTime june15(2020, 6, 15, 17, 0, 0, DateTimeKind::Utc);
    const std::string drawings = std::string(R"({"drawings": [{"gameId": 1, "drawDate": 0},
        {"gameId": 2, "drawDate": )") +
                                 JUNE_15_1700_UTC + R"(, "played": true, "cashDrawing": true},
        {"gameId": 3, "drawDate": 86400000}]})";

    auto previous = SerializationUtil::DeserializeFromJSONString<LoadPreviousKenoDidIWinsSRVO>(drawings);
    ASSERT_TRUE(previous->PreviousDidIWins);
    std::vector<int32_t> ids;
    for (const auto& d : *previous->PreviousDidIWins)
        ids.push_back(d->GameID);
    EXPECT_EQ(ids, (std::vector<int32_t>{2, 3, 1}));
    const auto& newest = (*previous->PreviousDidIWins)[0];
    EXPECT_EQ(newest->DrawDate, june15);
    EXPECT_EQ(newest->DrawDate.Kind(), DateTimeKind::Utc);
    // Daylight time is four hours behind UTC, so 17:00 becomes 13:00. The winter case below guards
    // against a fixed offset.
    EXPECT_EQ(newest->DrawDateEST, DateTime(2020, 6, 15, 13, 0, 0));
    EXPECT_TRUE(newest->WasPlayed);
    EXPECT_TRUE(newest->WasCashDrawing);
    EXPECT_EQ(newest->ToString(), "[KenoPreviousDidIWinsVO] GameID:2");
    EXPECT_EQ((*previous->PreviousDidIWins)[1]->DrawDate, DateTime(1970, 1, 2, 0, 0, 0, DateTimeKind::Utc));
    EXPECT_EQ((*previous->PreviousDidIWins)[2]->DrawDate, DateTime::UnixEpoch);
    // January is standard time: five hours behind.
    auto winter = SerializationUtil::DeserializeFromJSONString<LoadPreviousKenoDidIWinsSRVO>(
        R"({"drawings": [{"drawDate": 1580531400000}]})");
    // 1580531400000 is 04:30 UTC on 1 February, so going back five hours also changes the day and
    // the month.
    EXPECT_EQ((*winter->PreviousDidIWins)[0]->DrawDateEST, DateTime(2020, 1, 31, 23, 30, 0));

    // The previous-drawings list keeps the server's order.
    auto plain = SerializationUtil::DeserializeFromJSONString<LoadPreviousKenoDrawingsSRVO>(drawings);
    ASSERT_TRUE(plain->PreviousDrawings);
    // The vector still holds 2, 3, 1 from the sorted list and would otherwise grow to six ids.
    ids.clear();
    for (const auto& d : *plain->PreviousDrawings)
        ids.push_back(d->GameID);
    EXPECT_EQ(ids, (std::vector<int32_t>{1, 2, 3}));
    EXPECT_EQ((*plain->PreviousDrawings)[1]->DrawDate, june15);

    // The older winner comes first in the JSON, so finding "new" at index 0 proves the sort.
    auto winners = SerializationUtil::DeserializeFromJSONString<LoadKenoRecentWinnersSRVO>(
        std::string(R"({"winners": [{"name": "old", "timeWon": 86400000},
            {"name": "new", "timeWon": )") +
        JUNE_15_1700_UTC + R"(, "source": "keno", "location": "Ohio",
             "prizeDescription": "A car", "prizeValue": 25000, "prizeType": "Cash", "winningPlatform": "android"}]})");
    ASSERT_TRUE(winners->Winners);
    // Fatal, because the next line indexes the list.
    ASSERT_EQ(winners->Winners->size(), 2u);
    const auto& first = (*winners->Winners)[0];
    EXPECT_EQ(first->Name, "new");
    EXPECT_EQ(first->TimeWon, june15);
    EXPECT_EQ(first->Source, "keno");
    EXPECT_EQ(first->Location, "Ohio");
    EXPECT_EQ(first->PrizeDescription, "A car");
    EXPECT_EQ(first->PrizeValue, 25000);
    EXPECT_EQ(first->PrizeType, KenoRecentWinnerVO::PRIZE_CASH);
    EXPECT_EQ(first->WinningPlatform, "android");

    // The first payload has a drawings list beside its error code, and both drawing records must
    // still leave their list unset.
    for (const char* json : {R"({"errorCode": 104, "drawings": [{}]})", R"({"errorCode": 5})"}) {
        EXPECT_FALSE(SerializationUtil::DeserializeFromJSONString<LoadPreviousKenoDidIWinsSRVO>(json)
                         ->PreviousDidIWins)
            << json;
        EXPECT_FALSE(SerializationUtil::DeserializeFromJSONString<LoadPreviousKenoDrawingsSRVO>(json)
                         ->PreviousDrawings)
            << json;
        EXPECT_FALSE(SerializationUtil::DeserializeFromJSONString<LoadKenoRecentWinnersSRVO>(json)->Winners)
            << json;
    }
}

// Guards the comparisons used for sorting, which have to cope with many equal keys without losing
// or doubling an entry.
TEST_F(KenoResultRecordsTest, EqualKeysSortIntoSomeOrderWithEveryEntryKept) {
    // Equal keys may come out in either order: only the keys' order and the set of entries count.
    std::string rows, winners;
    for (int i = 0; i < 40; ++i) {
        // Gives the ranks 0, 2, 4, 1, 3 over and over, so the input is unsorted and each of the
        // five ranks occurs eight times.
        const int rank = (i * 7) % 5;
        rows += (i ? "," : "") + std::string(R"({"rank": )") + std::to_string(rank) + R"(, "name": "r)" +
                std::to_string(i) + "\"}";
        // The same keys become times of 0 to 4000 milliseconds, again with eight winners to each
        // time.
        winners += (i ? "," : "") + std::string(R"({"timeWon": )") + std::to_string(rank * 1000) +
                   R"(, "name": "w)" + std::to_string(i) + "\"}";
    }
    auto board = SerializationUtil::DeserializeFromJSONString<LoadKenoLeaderboardSRVO>(
        R"({"dailyLeaderboard": [)" + rows + "]}");
    ASSERT_EQ(board->DailyLeaderboard.size(), 40u);
    // The names are unique, so 40 rows with 40 different names mean that none was dropped or
    // repeated.
    std::set<std::string> names;
    for (size_t i = 0; i < board->DailyLeaderboard.size(); ++i) {
        names.insert(board->DailyLeaderboard[i]->Name);
        if (i > 0) {
            // Ranks must not fall from one row to the next, so the best rank comes first. The
            // winners below run the other way, latest time first.
            EXPECT_LE(board->DailyLeaderboard[i - 1]->Rank, board->DailyLeaderboard[i]->Rank);
        }
    }
    EXPECT_EQ(names.size(), 40u);

    auto recent = SerializationUtil::DeserializeFromJSONString<LoadKenoRecentWinnersSRVO>(R"({"winners": [)" +
                                                                                          winners + "]}");
    ASSERT_EQ(recent->Winners->size(), 40u);
    // Without this the set would keep the 40 "r" names and end up with 80.
    names.clear();
    for (size_t i = 0; i < recent->Winners->size(); ++i) {
        names.insert((*recent->Winners)[i]->Name);
        if (i > 0) {
            EXPECT_GE((*recent->Winners)[i - 1]->TimeWon, (*recent->Winners)[i]->TimeWon);
        }
    }
    EXPECT_EQ(names.size(), 40u);
}

// Contest name and count come from the first entry alone, so the first row gives "Car Sweeps" and
// 12 and ignores "Other".
TEST_F(KenoResultRecordsTest, WeeklyEntriesTakeTheContestFromTheFirstEntry) {
    struct Case {
        const char* json;
        std::string contest;
        int32_t count;
        std::string winner;
        DateTime drawing;
    };
    // The last two rows separate missing from failed. An empty entry list still lets the winner
    // through, and an absent drawing date reads as the Unix epoch. With an error code nothing is
    // taken over, so the winner is blank and the date stays at MinValue.
    const Case cases[] = {
        {R"({"contestEntries": [{"name": "Car Sweeps", "count": 12}, {"name": "Other", "count": 1}],
             "winningName": "Bo", "winningLocation": "Utah", "drawingDate": 86400000})",
         "Car Sweeps", 12, "Bo", DateTime(1970, 1, 2, 0, 0, 0, DateTimeKind::Utc)},
        {R"({"contestEntries": [], "winningName": "Bo"})", "", 0, "Bo", DateTime::UnixEpoch},
        {R"({"errorCode": 104, "contestEntries": [{"name": "Car Sweeps", "count": 12}], "winningName": "Bo"})",
         "", 0, "", DateTime::MinValue},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.json);
        auto vo = SerializationUtil::DeserializeFromJSONString<LoadKenoWeeklyEntriesSRVO>(c.json);
        EXPECT_EQ(vo->ContestName, c.contest);
        EXPECT_EQ(vo->ContestEntriesCount, c.count);
        EXPECT_EQ(vo->WinningName, c.winner);
        EXPECT_EQ(vo->DrawingDate, c.drawing);
    }
}

// A leaderboard answer may come without an error code, so the presence of dailyLeaderboard decides
// whether a code counts. The rank and winner objects exist even after a failure, which lets
// callers read them without a null check.
TEST_F(KenoResultRecordsTest, LeaderboardReadsWithoutAnEnvelopeAndAlwaysHasRankAndWinner) {
    struct Case {
        const char* json;
        int32_t code;
        int32_t rank, tokens;
        std::string winner;
        bool cashWinner;
        size_t rows;
    };
    // The first two rows give the winner the same 5000 tokens but a reward of 100 and 0, so it is
    // the reward that makes a cash winner.
    const Case cases[] = {
        {R"({"userRank": {"rank": 4, "tokenCount": 900}, "yesterdaysWinner": {"name": "Cy", "state": "OH",
             "tokenTotal": 5000, "cashReward": 100}, "dailyLeaderboard": [{"rank": 2}, {"rank": 1}]})",
         0, 4, 900, "Cy", true, 2},
        {R"({"yesterdaysWinner": {"name": "Cy", "tokenTotal": 5000, "cashReward": 0}, "dailyLeaderboard": []})",
         0, 0, 0, "Cy", false, 0},
        {"{}", 0, 0, 0, "", false, 0},
        // A code beside a leaderboard is not read.
        {R"({"errorCode": 5, "dailyLeaderboard": [{"rank": 1}]})", 0, 0, 0, "", false, 1},
        // A code without one is the failure it reports.
        {R"({"errorCode": 5, "errorDescription": "No board today."})", 5, 0, 0, "", false, 0},
        {R"({"errorCode": 104})", 104, 0, 0, "", false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.json);
        auto vo = SerializationUtil::DeserializeFromJSONString<LoadKenoLeaderboardSRVO>(c.json);
        EXPECT_EQ(vo->ErrorCode, c.code);
        // Fatal, since the checks below dereference both pointers.
        ASSERT_NE(vo->UserRank, nullptr);
        ASSERT_NE(vo->YesterdaysWinner, nullptr);
        EXPECT_EQ(vo->UserRank->Rank, c.rank);
        EXPECT_EQ(vo->UserRank->TokenCount, c.tokens);
        EXPECT_EQ(vo->YesterdaysWinner->Name, c.winner);
        EXPECT_EQ(vo->YesterdaysWinner->IsCashWinner(), c.cashWinner);
        EXPECT_EQ(vo->DailyLeaderboard.size(), c.rows);
    }
    // The table compares only the code, so the description and the maintenance flag for code 104
    // are checked here.
    auto fail = SerializationUtil::DeserializeFromJSONString<LoadKenoLeaderboardSRVO>(
        R"({"errorCode": 5, "errorDescription": "No board today."})");
    EXPECT_EQ(fail->ErrorDescription, "No board today.");
    EXPECT_TRUE(SerializationUtil::DeserializeFromJSONString<LoadKenoLeaderboardSRVO>(R"({"errorCode": 104})")
                    ->HadMaintenanceError());
}

// The totals are chosen to expose a lossy number path: 18446744073709551615 is the largest
// unsigned 64-bit value, and 9007199254740993 is 2^53 + 1, which a double cannot hold exactly.
TEST_F(KenoResultRecordsTest, LeaderboardWritesBackItsThreeKeysAndReadsThemAgain) {
    auto vo = SerializationUtil::DeserializeFromJSONString<LoadKenoLeaderboardSRVO>(
        R"({"dailyLeaderboard": [{"rank": 2, "name": "B", "dailyCreditTotal": 18446744073709551615,
            "allTimeCreditTotal": 9007199254740993}, {"rank": 1, "name": "A"}],
            "yesterdaysWinner": {"name": "Cy", "state": "OH", "tokenTotal": 5, "cashReward": 1}})");
    const std::string json = vo->Serialization()->SerializeToJSONString();
    // The whole text is compared, so key order and spacing count too. The rows come out by rank
    // although they went in as 2, 1, and the absent userRank is written as zeros.
    EXPECT_EQ(
        json,
        R"({"userRank":{"rank":0,"tokenCount":0},"yesterdaysWinner":{"name":"Cy","state":"OH","tokenTotal":5,)"
        R"("cashReward":1},"dailyLeaderboard":[{"rank":1,"name":"A","dailyCreditTotal":0,"allTimeCreditTotal":0},)"
        R"({"rank":2,"name":"B","dailyCreditTotal":18446744073709551615,"allTimeCreditTotal":9007199254740993}]})");
    auto back = SerializationUtil::DeserializeFromJSONString<LoadKenoLeaderboardSRVO>(json);
    // Index 1 is the row with rank 2, since reading sorts the rows.
    EXPECT_EQ(back->DailyLeaderboard[1]->DailyCreditTotal, 18446744073709551615ULL);
    EXPECT_EQ(back->DailyLeaderboard[1]->AllTimeCreditTotal, 9007199254740993ULL);
    // Writing the reread record must give identical text, so repeated round trips do not drift.
    EXPECT_EQ(back->Serialization()->SerializeToJSONString(), json);
}

}  // namespace
