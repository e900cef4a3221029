/*
 * Checks how the token and daily-prize records read from JSON: a token count sent as text, the
 * difference between an empty text and none, the token data of a share claim, and timestamps
 * counted in ticks. Two of the tests walk a table of JSON texts and read each into a new record,
 * with SCOPED_TRACE naming the text when a check fails.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/testing/EngineTest.h"
#include "framework/data/SerializationUtil.h"
#include "framework/system/DateTime.h"
#include "lobby/records/ClaimDailyShareSRVO.h"
#include "lobby/records/DailyPrizeVO.h"
#include "lobby/records/DoubleTokenAwardVO.h"
#include "lobby/records/WelcomeTokensVO.h"

using Tarsil::Data::SerializationUtil;
using Tarsil::System::DateTime;
using namespace Vexlo::Lotto::Data;

namespace {

class DailyAndTokenRecordsTest : public Engine::Testing::EngineTest {};

TEST_F(DailyAndTokenRecordsTest, WelcomeTokensChangeOnlyForATextThatParses) {
    struct Case {
        const char* json;
        uint64_t tokens;
        std::optional<std::string> description;
    };
    // The unquoted 250 works because the element is read as a string before it is parsed.
    // 18446744073709551615 is 2^64 - 1, the largest uint64_t, so the top of the range is covered.
    // "-5" and "lots" do not parse and leave the 0 of a new record.
    const Case cases[] = {
        {R"({"welcome_token": "250", "welcome_token_description": "Hi"})", 250, "Hi"},
        {R"({"welcome_token": 250})", 250, std::nullopt},
        {R"({"welcome_token": "18446744073709551615"})", 18446744073709551615ULL, std::nullopt},
        {R"({"welcome_token": "-5"})", 0, std::nullopt},
        {R"({"welcome_token": "lots"})", 0, std::nullopt},
        {"{}", 0, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.json);
        auto vo = SerializationUtil::DeserializeFromJSONString<WelcomeTokensVO>(c.json);
        EXPECT_EQ(vo->Tokens, c.tokens);
        EXPECT_EQ(vo->Description, c.description);
    }
    // A text that does not parse keeps what the record held.
    auto kept = Make<WelcomeTokensVO>();
    // 40 differs from the default of 0, so the check can tell a value left alone from one that was
    // reset. The read goes into this same record instead of a new one.
    kept->Tokens = 40;
    kept->Serialization()->DeserializeFromJSONString(R"({"welcome_token": "-5"})");
    EXPECT_EQ(kept->Tokens, 40u);
}

TEST_F(DailyAndTokenRecordsTest, DoubleTokenCopyIsEmptyWhenMadeAndNoneWhenReadWithoutIt) {
    EXPECT_EQ(Make<DoubleTokenAwardVO>()->Copy, std::string());
    auto none =
        SerializationUtil::DeserializeFromJSONString<DoubleTokenAwardVO>(R"({"doubleTokensAwarded": 300})");
    EXPECT_EQ(none->Copy, std::nullopt);
    EXPECT_EQ(none->TokensAwarded, 300);
    EXPECT_EQ(SerializationUtil::DeserializeFromJSONString<DoubleTokenAwardVO>(R"({"copy": "x"})")->Copy,
              "x");
}

TEST_F(DailyAndTokenRecordsTest, TheShareClaimAlwaysHasTokenDataWithItsOwnEnvelope) {
    struct Case {
        const char* json;
        std::string name, copy;
        uint64_t award;
        int32_t innerCode;
    };
    // 9007199254740993 is 2^53 + 1, which a double cannot hold exactly, so a detour through
    // floating point would show. In the third case the inner code 3 does not stop the award of 5
    // from being read. In the last, the outer code 8 leaves tokenData unread and a record with
    // default values takes its place.
    const Case cases[] = {
        {R"({"errorCode": 0, "tokenData": {"name": "Shared!", "copy": "Thanks", "tokenAward": 9007199254740993}})",
         "Shared!", "Thanks", 9007199254740993ULL, 0},
        {R"({"errorCode": 0})", "", "", 0, 0},
        {R"({"errorCode": 0, "tokenData": {"errorCode": 3, "tokenAward": 5}})", "", "", 5, 3},
        {R"({"errorCode": 8, "tokenData": {"name": "Shared!", "tokenAward": 5}})", "", "", 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.json);
        auto vo = SerializationUtil::DeserializeFromJSONString<ClaimDailyShareSRVO>(c.json);
        ASSERT_NE(vo->TokenData, nullptr);
        EXPECT_EQ(vo->TokenData->Name, c.name);
        EXPECT_EQ(vo->TokenData->Copy, c.copy);
        EXPECT_EQ(vo->TokenData->TokenAward, c.award);
        EXPECT_EQ(vo->TokenData->ErrorCode, c.innerCode);
    }
}

TEST_F(DailyAndTokenRecordsTest, DailyPrizeTimestampsAreTicksAndZeroIsTheFirstDay) {
    EXPECT_EQ(SerializationUtil::DeserializeFromJSONString<DailyPrizeVO>(R"({"timestamp": "0"})")->Timestamp,
              DateTime::MinValue);
    // 2020-06-15 17:00 UTC, counted in ticks from 0001-01-01.
    auto stamped =
        SerializationUtil::DeserializeFromJSONString<DailyPrizeVO>(R"({"timestamp": "637278372000000000"})");
    EXPECT_EQ(stamped->Timestamp, DateTime(2020, 6, 15, 17, 0, 0));
    // The expected value above names no kind, so UTC gets a check of its own.
    EXPECT_EQ(stamped->Timestamp.Kind(), Tarsil::System::DateTimeKind::Utc);
}

}  // namespace
