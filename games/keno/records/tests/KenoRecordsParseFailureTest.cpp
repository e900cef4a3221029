/*
 * Feeds JSON holding one unusable value to the record readers and expects an exception instead of
 * a half-filled record. A table pairs a reader with its text, and one loop runs the rows. The bad
 * values sit both at the top level and inside nested lists, so an error deep in a list has to
 * reach the caller.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/testing/EngineTest.h"
#include "framework/data/SerializationUtil.h"
#include "games/keno/records/LoadKenoDidIWinSRVO.h"
#include "games/keno/records/LoadKenoLeaderboardSRVO.h"
#include "games/keno/records/LoadKenoRecentWinnersSRVO.h"
#include "games/keno/records/LoadKenoWeeklyEntriesSRVO.h"
#include "games/keno/records/LoadPreviousKenoDidIWinsSRVO.h"
#include "games/keno/records/ProgressBarVO.h"
#include "games/keno/records/SubmitKenoCardSRVO.h"

using Tarsil::Data::SerializationUtil;
using namespace Vexlo::Lotto::Data;

namespace {

class KenoRecordsParseFailureTest : public Engine::Testing::EngineTest {};

template <typename T>
std::function<void(const std::string&)> Reader() {
    // The parsed record is dropped because only the exception matters. Wrapping the call in a
    // std::function gives readers of different record types one common type, so they fit in the
    // same table.
    return [](const std::string& json) { SerializationUtil::DeserializeFromJSONString<T>(json); };
}

TEST_F(KenoRecordsParseFailureTest, ValuesThatDoNotConvertFailTheWholeRead) {
    struct Case {
        const char* record;
        std::function<void(const std::string&)> read;
        const char* json;
    };
    // The numeric rows probe ranges: 1e20 is beyond a signed 64-bit integer, 1.5e10 is beyond a
    // 32-bit one, and -1 goes to an unsigned total. Rows such as [{}, 3] put the bad element
    // second, so skipping it and keeping the first would fail the test.
    const Case cases[] = {
        {"ProgressBarVO", Reader<ProgressBarVO>(), R"({"items": [{"completed": "maybe"}]})"},
        {"SubmitKenoCardSRVO", Reader<SubmitKenoCardSRVO>(), R"({"contestEntries": [{"count": null}]})"},
        {"SubmitKenoCardSRVO", Reader<SubmitKenoCardSRVO>(), R"({"errorCode": null})"},
        {"LoadKenoDidIWinSRVO", Reader<LoadKenoDidIWinSRVO>(), R"({"winningNumbers": [1, "two"]})"},
        {"LoadKenoDidIWinSRVO", Reader<LoadKenoDidIWinSRVO>(), R"({"cardResults": [{"cardIndex": null}]})"},
        {"LoadKenoDidIWinSRVO", Reader<LoadKenoDidIWinSRVO>(), R"({"cashDrawing": "perhaps"})"},
        {"LoadPreviousKenoDidIWinsSRVO", Reader<LoadPreviousKenoDidIWinsSRVO>(),
         R"({"drawings": [{"drawDate": 1e20}]})"},
        {"LoadPreviousKenoDidIWinsSRVO", Reader<LoadPreviousKenoDidIWinsSRVO>(), R"({"drawings": [{}, 3]})"},
        {"LoadKenoRecentWinnersSRVO", Reader<LoadKenoRecentWinnersSRVO>(),
         R"({"winners": [{"timeWon": null}]})"},
        {"LoadKenoRecentWinnersSRVO", Reader<LoadKenoRecentWinnersSRVO>(), R"({"winners": [{}, "x"]})"},
        {"LoadKenoWeeklyEntriesSRVO", Reader<LoadKenoWeeklyEntriesSRVO>(), R"({"drawingDate": "soon"})"},
        {"LoadKenoLeaderboardSRVO", Reader<LoadKenoLeaderboardSRVO>(),
         R"({"dailyLeaderboard": [{"dailyCreditTotal": -1}]})"},
        {"LoadKenoLeaderboardSRVO", Reader<LoadKenoLeaderboardSRVO>(), R"({"dailyLeaderboard": [{}, null]})"},
        {"LoadKenoLeaderboardSRVO", Reader<LoadKenoLeaderboardSRVO>(), R"({"userRank": {"rank": 1.5e10}})"},
        {"LoadKenoLeaderboardSRVO", Reader<LoadKenoLeaderboardSRVO>(), "[]"},
    };
    // EXPECT_THROW does not stop the loop, so one run reports all failing rows, with the record
    // name and JSON to tell them apart.
    for (const auto& c : cases)
        EXPECT_THROW(c.read(c.json), std::exception) << c.record << " " << c.json;
}

}  // namespace
