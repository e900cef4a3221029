/*
 * These tests read the slot machine answers and check which parts are filled under which error
 * code. Some answers read their body only when the code is 0, others read it whatever the code,
 * and the tests feed the same body under several codes to tell the two apart. They also follow
 * nested results and pay tables down to single values, and check what stays null, empty or zero
 * when a key is missing.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/testing/EngineTest.h"
#include "framework/data/SerializationUtil.h"
#include "path/data/CompleteSlotMachineSRVO.h"
#include "path/data/GetSlotMachineSRVO.h"
#include "path/data/SlotMachineMoreCoinsSRVO.h"
#include "path/data/SlotPaytableSRVO.h"
#include "path/data/SpinSlotMachineSRVO.h"
#include "path/data/SubmitCasualSlotsScoreSRVO.h"

using Tarsil::Data::SerializationUtil;
using namespace Vexlo::Lotto::Data;
using Vexlo::Lotto::Net::SlotMachineMoreCoinsSRVO;
using Vexlo::Lotto::Net::SubmitCasualSlotsScoreSRVO;

namespace {

class SlotRecordsTest : public Engine::Testing::EngineTest {};

// Takes a std::string, not a C string, because most callers assemble the JSON from pieces around
// an error code.
template <typename T>
std::shared_ptr<T> Read(const std::string& json) {
    return SerializationUtil::DeserializeFromJSONString<T>(json);
}

// Expected results of the three error questions. The tables fill it by position, so the order of
// these members matters.
struct Flags {
    bool maintenance, liveDraw, cheating;
};

// A template, so that answers of different types can be checked by the same three calls.
template <typename T>
void ExpectFlags(const T& answer, Flags flags) {
    EXPECT_EQ(answer.HadMaintenanceError(), flags.maintenance);
    EXPECT_EQ(answer.HadLiveDrawError(), flags.liveDraw);
    EXPECT_EQ(answer.HadCheatingError(), flags.cheating);
}

// The same score body under each error code: the finish reads it only on success, the casual
// score whatever the code; both tell maintenance, live drawing and cheating apart.
TEST_F(SlotRecordsTest, ScoresAreReadOnSuccessOnlyByTheFinishAndAlwaysByTheCasualScore) {
    struct Case {
        int32_t code;
        Flags flags;
    };
    // Code 104 means maintenance, 312 a live drawing and 106 cheating. Code 5 is an error that
    // raises none of the three flags, yet it still keeps the finish from reading its scores.
    const Case cases[] = {
        {0, {false, false, false}},  {104, {true, false, false}}, {312, {false, true, false}},
        {106, {false, false, true}}, {5, {false, false, false}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        // The payout of 4294967296 is 2^32, which would become 0 if it were cut to 32 bits.
        const std::string json =
            R"({"errorCode": )" + std::to_string(c.code) +
            R"(, "errorDescription": "d", "finalScore": 900, "tokenPayout": 4294967296})";
        auto finish = Read<CompleteSlotMachineSRVO>(json);
        auto casual = Read<SubmitCasualSlotsScoreSRVO>(json);
        EXPECT_EQ(finish->ErrorCode, c.code);
        EXPECT_EQ(finish->ErrorDescription, "d");
        // On a non-zero code the finish leaves its numbers at 0, so a caller can't tell an unread
        // score from a real score of 0 without looking at ErrorCode.
        EXPECT_EQ(finish->FinalScore, c.code == 0 ? 900 : 0);
        EXPECT_EQ(finish->TokenPayout, c.code == 0 ? 4294967296ULL : 0u);
        EXPECT_EQ(casual->FinalScore, 900);
        EXPECT_EQ(casual->TokenPayout, 4294967296ULL);
        ExpectFlags(*finish, c.flags);
        ExpectFlags(*casual, c.flags);
    }
}

TEST_F(SlotRecordsTest, MoreCoinsAndTheMachineAreReadWhateverTheCode) {
    for (int32_t code : {0, 104, 312}) {
        SCOPED_TRACE(code);
        const std::string coinsJson =
            R"({"errorCode": )" + std::to_string(code) + R"(, "updatedScore": 1500, "scoreDebited": 500})";
        auto coins = Read<SlotMachineMoreCoinsSRVO>(coinsJson);
        EXPECT_EQ(coins->UpdatedScore, 1500);
        EXPECT_EQ(coins->ScoreDebited, 500);
        // The cheating flag is expected to be false throughout because 106 is not among the codes
        // of this loop.
        ExpectFlags(*coins, {code == 104, code == 312, false});

        auto machine = Read<GetSlotMachineSRVO>(R"({"errorCode": )" + std::to_string(code) +
                                                R"(, "machine": {"id": 9, "backgroundPath": "bg.png"}})");
        ASSERT_NE(machine->SlotMachineVO, nullptr);
        EXPECT_EQ(machine->SlotMachineVO->Id, 9);
        EXPECT_EQ(machine->SlotMachineVO->BackgroundPath, "bg.png");
    }
    // With neither a code nor a machine in the answer, the pointer stays null, so callers must
    // check it even when no error was reported.
    EXPECT_EQ(Read<GetSlotMachineSRVO>("{}")->SlotMachineVO, nullptr);
}

TEST_F(SlotRecordsTest, ASpinResultIsReadOnlyOnSuccess) {
    // This is the tail of an object: it starts with a comma and ends with the brace that closes
    // the whole answer. It is valid JSON only after an opening such as {"errorCode": 0.
    constexpr char BODY[] = R"(, "result": {"reelResults": [{"reelPosition": 2, "symbolPosition": 7}],
        "payLineResults": [{"payLineId": 3, "payoutTotal": 40}], "payoutResult": {"scoreCredited": 40,
        "totalScore": 940}, "imageNames": ["cherry"], "reelDefinitions": [{"symbols": [0, 1]}]}})";
    auto live = Read<SpinSlotMachineSRVO>(std::string(R"({"errorCode": 312)") + BODY);
    // The body does hold a result, so the null pointer shows that the error code alone stopped it
    // from being read.
    EXPECT_EQ(live->Result, nullptr);
    EXPECT_TRUE(live->HadLiveDrawError());

    auto spin = Read<SpinSlotMachineSRVO>(std::string(R"({"errorCode": 0)") + BODY);
    ASSERT_NE(spin->Result, nullptr);
    // The reference points into the record owned by spin, which has to stay alive for the checks
    // below.
    const auto& result = *spin->Result;
    // The size is asserted, not just expected, because the next lines index the list and would go
    // out of bounds on an empty one.
    ASSERT_EQ(result.ReelResults.size(), 1u);
    EXPECT_EQ(result.ReelResults[0]->ReelPosition, 2);
    EXPECT_EQ(result.ReelResults[0]->SymbolPosition, 7);
    ASSERT_EQ(result.PayLineResults.size(), 1u);
    EXPECT_EQ(result.PayLineResults[0]->PayLineId, 3);
    EXPECT_EQ(result.PayLineResults[0]->PayoutTotal, 40);
    ASSERT_NE(result.PayoutResult, nullptr);
    EXPECT_EQ(result.PayoutResult->ScoreCredited, 40);
    EXPECT_EQ(result.PayoutResult->TotalScore, 940);
    // The texts of "imageNames" end up in a member with a different name, ReelImageNames.
    EXPECT_EQ(result.ReelImageNames, (std::vector<std::string>{"cherry"}));
    ASSERT_EQ(result.ReelDefinitions.size(), 1u);
    // Without "prize" the result holds an unread prize with empty texts.
    ASSERT_NE(result.Prize, nullptr);
    EXPECT_EQ(result.Prize->Name, std::optional<std::string>(""));
    EXPECT_EQ(result.Prize->PrizeValue, 0u);
}

TEST_F(SlotRecordsTest, PayTablesAreReadOnSuccessAndAreNeverNone) {
    struct Case {
        const char* json;
        size_t rows;
    };
    // The first row has one entry in "data" but an error code, so it gives 0 rows. The last has no
    // code at all and still gives 2, so a missing code counts as success. A "data" value that
    // isn't a list gives an empty list instead of an error.
    const Case cases[] = {
        {R"({"errorCode": 5, "data": [{"payTables": []}]})", 0},
        {R"({"errorCode": 0})", 0},
        {R"({"errorCode": 0, "data": {"not": "a list"}})", 0},
        {R"({"data": [{}, {}]})", 2},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Read<SlotPaytableSRVO>(c.json)->SlotPaytableDataVO.size(), c.rows) << c.json;

    // The first entry fills all three parts and the second only "payTables", so one read shows
    // both the mapping and the defaults.
    auto answer = Read<SlotPaytableSRVO>(R"({"errorCode": 0, "data": [
        {"spriteSheet": {"spriteHeight": 64, "spriteWidth": 32, "imagePath": "sheet.png"},
         "payTables": [{"pay": 100, "matchCount": 3, "markupType": "singleThree"}],
         "spriteSheetSymbols": [{"positionX": 32, "positionY": 64}]},
        {"payTables": [{"pay": 5}]}]})");
    ASSERT_EQ(answer->SlotPaytableDataVO.size(), 2u);
    const auto& first = *answer->SlotPaytableDataVO[0];
    ASSERT_NE(first.SpriteSheet, nullptr);
    EXPECT_EQ(first.SpriteSheet->SpriteHeight, 64);
    EXPECT_EQ(first.SpriteSheet->SpriteWidth, 32);
    EXPECT_EQ(first.SpriteSheet->ImagePath, std::optional<std::string>("sheet.png"));
    ASSERT_EQ(first.PayTables.size(), 1u);
    EXPECT_EQ(first.PayTables[0]->Pay, 100);
    EXPECT_EQ(first.PayTables[0]->MatchCount, 3);
    EXPECT_EQ(first.PayTables[0]->MarkupType, std::optional<std::string>("singleThree"));
    ASSERT_EQ(first.SpriteSheetSymbols.size(), 1u);
    EXPECT_EQ(first.SpriteSheetSymbols[0]->PositionX, 32);
    EXPECT_EQ(first.SpriteSheetSymbols[0]->PositionY, 64);
    const auto& second = *answer->SlotPaytableDataVO[1];
    // A missing sprite sheet is a null pointer, while missing symbols are an empty list that can
    // be looped over without a check.
    EXPECT_EQ(second.SpriteSheet, nullptr);
    EXPECT_TRUE(second.SpriteSheetSymbols.empty());
    // An absent markup type stays none and doesn't turn into an empty text.
    EXPECT_EQ(second.PayTables[0]->MarkupType, std::nullopt);
}

}  // namespace
