/*
 * Checks records read from the keno configuration by parsing short JSON texts. The pay-table tests
 * cover positions, absent tables and malformed ones, and look into the engine log to tell a full
 * read from one with gaps. The last test covers how a winner prize gets its type.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/testing/EngineTest.h"
#include "framework/data/SerializationUtil.h"
#include "games/keno/records/DailyTokenWinnerPrizeVO.h"
#include "games/keno/records/KenoModeGamePlayVO.h"

using Tarsil::Data::SerializationUtil;
using namespace Vexlo::Lotto::Data;

namespace {
class KenoConfigurationRecordsTest : public Engine::Testing::EngineTest {};

TEST_F(KenoConfigurationRecordsTest, PayTablesComeFromTheirPositions) {
    // The three tables differ in content, so a mix-up of positions or names would show.
    auto vo = SerializationUtil::DeserializeFromJSONString<KenoModeGamePlayVO>(
        R"({"cashTimePayouts": [{"cash": [0, 0, 1, 5]}, {"tokens": [0, 10, 20]}],
            "standardPayouts": [{"tokens": [0, 2, 4, 8]}]})");
    EXPECT_EQ(vo->CashTimeCashPayouts, (std::vector<uint64_t>{0, 0, 1, 5}));
    EXPECT_EQ(vo->CashTimeTokenPayouts, (std::vector<uint64_t>{0, 10, 20}));
    EXPECT_EQ(vo->StandardTimeTokenPayouts, (std::vector<uint64_t>{0, 2, 4, 8}));
    EXPECT_FALSE(Engine::Log::Contains("KenoModeGamePlayVO"));
}

TEST_F(KenoConfigurationRecordsTest, AMissingTableIsEmptyAndLogged) {
    // The first list ends after entry 0, so index 1 is out of range; the second is empty, so index
    // 0 already is.
    auto vo = SerializationUtil::DeserializeFromJSONString<KenoModeGamePlayVO>(
        R"({"cashTimePayouts": [{"cash": [0, 1]}], "standardPayouts": []})");
    EXPECT_EQ(vo->CashTimeCashPayouts, (std::vector<uint64_t>{0, 1}));
    EXPECT_TRUE(vo->CashTimeTokenPayouts.empty());
    EXPECT_TRUE(vo->StandardTimeTokenPayouts.empty());
    EXPECT_TRUE(Engine::Log::Contains("no tokens table at cashTimePayouts[1]"));
    EXPECT_TRUE(Engine::Log::Contains("no tokens table at standardPayouts[0]"));
}

TEST_F(KenoConfigurationRecordsTest, MalformedPayTablesFailTheRead) {
    // A negative prize, a number instead of a prize list and a number instead of an object must
    // each throw, not pass as a missing table.
    for (const char* json : {R"({"cashTimePayouts": [{"cash": [-1]}]})",
                             R"({"cashTimePayouts": [{"cash": 4}]})", R"({"standardPayouts": [3]})"}) {
        EXPECT_ANY_THROW(SerializationUtil::DeserializeFromJSONString<KenoModeGamePlayVO>(json)) << json;
    }
}

TEST_F(KenoConfigurationRecordsTest, WinnerPrizeIsCashOnlyForTheExactWord) {
    // The match is case-sensitive: "Cash" gives tokens, and so does a missing type.
    const std::pair<const char*, PrizeType> cases[] = {
        {R"({"amount": 5, "type": "cash"})", PrizeType::Cash},
        {R"({"amount": 5, "type": "Cash"})", PrizeType::Tokens},
        {R"({"amount": 5, "type": "tokens"})", PrizeType::Tokens},
        {R"({"amount": 5})", PrizeType::Tokens},
    };
    for (const auto& [json, type] : cases) {
        auto prize = SerializationUtil::DeserializeFromJSONString<DailyTokenWinnerPrizeVO>(json);
        EXPECT_EQ(prize->Type, type) << json;
        EXPECT_EQ(prize->Amount, 5);
    }
}
}  // namespace
