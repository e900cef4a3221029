/*
 * Checks how the lobby's answer records read JSON and which flags they carry afterwards. Two tests
 * run tables of JSON texts into a PlayTileServiceResponseVO, one for the status, the other for
 * tokens, contest, bonus and unlock list. The third does the same for UnlockProgressVO and then
 * drives one object through its setters. SCOPED_TRACE adds the row's JSON to a failure message, so
 * the failing row can be told from the output.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Log.h"
#include "engine/testing/EngineTest.h"
#include "framework/data/SerializationUtil.h"
#include "lobby/records/PlayTileServiceResponseVO.h"
#include "lobby/records/TokenBonusVO.h"
#include "lobby/records/UnlockProgressVO.h"

using Tarsil::Data::SerializationUtil;
using namespace Vexlo::Lotto::Data;
using PathStatus = PlayTileServiceResponseVO::PathStatus;

namespace {

class PlayTileRecordsTest : public Engine::Testing::EngineTest {};

// Status texts match by exact case: "played" is GameComplete, while "Played", an empty text, null
// and a missing key all end as Unsupported. An errorCode of 310 overrules the text, so even
// "played" then gives Unspecified and no success.
TEST_F(PlayTileRecordsTest, StatusTextsMapExactlyAndAnErrorAnswerStaysUnspecified) {
    struct Case {
        const char* json;
        PathStatus status;
        bool success;
    };
    const Case cases[] = {
        {R"({"status": "played"})", PathStatus::GameComplete, true},
        {R"({"status": "loopFinished"})", PathStatus::LoopComplete, true},
        {R"({"status": "tileFinished"})", PathStatus::TileComplete, true},
        {R"({"status": "staleGame"})", PathStatus::StaleGame, false},
        {R"({"status": "invalidGame"})", PathStatus::InvalidGame, false},
        {R"({"status": "invalidTime"})", PathStatus::InvalidTime, false},
        {R"({"status": "Played"})", PathStatus::Unsupported, false},
        {R"({"status": ""})", PathStatus::Unsupported, false},
        {R"({"status": null})", PathStatus::Unsupported, false},
        {"{}", PathStatus::Unsupported, false},
        {R"({"errorCode": 310, "status": "played"})", PathStatus::Unspecified, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.json);
        auto vo = SerializationUtil::DeserializeFromJSONString<PlayTileServiceResponseVO>(c.json);
        EXPECT_EQ(vo->Status, c.status);
        EXPECT_EQ(vo->IsSuccessStatus(), c.success);
    }
}

// Contest and TokenBonus exist even when the answer lacks their keys; IsEntered and HasValue tell
// whether anything is in them. In the last row an errorCode of 5 leaves the tokens at 0, the
// doubling off and the contest not entered, although the JSON names all three.
TEST_F(PlayTileRecordsTest, APlayAnswerAlwaysHasAContestATokenBonusAndAList) {
    struct Case {
        const char* json;
        uint64_t completionTokens;
        bool doubled, contestEntered, bonusHasValue;
        int32_t bonusTokens;
        size_t unlocks;
    };
    // 9007199254740993 is 2^53 + 1, which a double cannot hold: reading it through a double would
    // give 9007199254740992 and fail the row. An award of 0 or -4 is kept as read but does not
    // count as a value.
    const Case cases[] = {
        {R"({"errorCode": 0, "status": "tileFinished", "completionTokens": 500, "doubleTokens": true})", 500,
         true, false, false, 0, 0},
        {R"({"status": "played", "completionTokens": 9007199254740993, "contestData": {"name": "Car"},
             "tokenData": {"tokenAward": 25, "copy": "Bonus!"},
             "unlockProgress": [{"name": "a", "progressTotal": 1, "unlockTotal": 3}, {"name": "b"}]})",
         9007199254740993ULL, false, true, true, 25, 2},
        {R"({"tokenData": {"tokenAward": 0, "copy": "x"}})", 0, false, false, false, 0, 0},
        {R"({"tokenData": {"tokenAward": -4}})", 0, false, false, false, -4, 0},
        {R"({"errorCode": 5, "completionTokens": 500, "doubleTokens": true, "contestData": {"name": "Car"}})",
         0, false, false, false, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.json);
        auto vo = SerializationUtil::DeserializeFromJSONString<PlayTileServiceResponseVO>(c.json);
        EXPECT_EQ(vo->CompletionTokens, c.completionTokens);
        EXPECT_EQ(vo->DoubleTokens, c.doubled);
        // ASSERT rather than EXPECT, because the next line dereferences the pointer and a null has
        // to end the test here.
        ASSERT_NE(vo->Contest, nullptr);
        EXPECT_EQ(vo->Contest->IsEntered, c.contestEntered);
        ASSERT_NE(vo->TokenBonus, nullptr);
        EXPECT_EQ(vo->TokenBonus->HasValue, c.bonusHasValue);
        EXPECT_EQ(vo->TokenBonus->TokenAward, c.bonusTokens);
        EXPECT_EQ(vo->UnlockProgress.size(), c.unlocks);
    }

    // The bare number 4 is left out and logged while its neighbours keep their order: three
    // entries become two, and "b" moves from index 2 to index 1.
    auto dropped = SerializationUtil::DeserializeFromJSONString<PlayTileServiceResponseVO>(
        R"({"status": "played", "unlockProgress": [{"name": "a"}, 4, {"name": "b"}]})");
    ASSERT_EQ(dropped->UnlockProgress.size(), 2u);
    EXPECT_EQ(dropped->UnlockProgress[1]->Name(), "b");
    EXPECT_TRUE(Engine::Log::Contains("left out 1 entries of unlockProgress"));

    EXPECT_TRUE(Make<TokenBonusVO>(std::string("Hi"), 3)->HasValue);
    EXPECT_FALSE(Make<TokenBonusVO>(std::string("Hi"), 0)->HasValue);
    EXPECT_FALSE(Make<TokenBonusVO>()->HasValue);
}

TEST_F(PlayTileRecordsTest, UnlockedMeansValueEqualsMaxAndTheFlagsFollowTheOperations) {
    struct Case {
        const char* json;
        int32_t value, max;
        bool unlocked;
    };
    // The last row gives neither number, so both are 0, and 0 equals 0 counts as unlocked.
    const Case cases[] = {
        {R"({"name": "t", "progressTotal": 5, "unlockTotal": 5})", 5, 5, true},
        // Equality, not at-least: a progress beyond the total is not an unlock.
        {R"({"name": "t", "progressTotal": 6, "unlockTotal": 5})", 6, 5, false},
        {R"({"name": "t", "progressTotal": 2, "unlockTotal": 5})", 2, 5, false},
        {R"({"name": "t"})", 0, 0, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.json);
        auto vo = SerializationUtil::DeserializeFromJSONString<UnlockProgressVO>(c.json);
        EXPECT_EQ(vo->Name(), "t");
        EXPECT_EQ(vo->Value(), c.value);
        EXPECT_EQ(vo->Max(), c.max);
        EXPECT_EQ(vo->IsUnlocked(), c.unlocked);
        EXPECT_FALSE(vo->IsDirty());
        EXPECT_TRUE(vo->IsShowUnlockDirty());
        EXPECT_EQ(vo->PreviousValue(), 0);
    }

    // One object walks through the flags, so the order of the steps matters: each expectation
    // rests on the calls before it.
    auto p = Make<UnlockProgressVO>("Keno", 2, 4);
    EXPECT_FALSE(p->IsUnlocked());
    EXPECT_FALSE(p->IsDirty());
    EXPECT_TRUE(p->IsShowUnlockDirty());
    p->MarkShowUnlockClean();
    p->SetProgress(4);  // drawing a bar leaves both flags alone
    EXPECT_TRUE(p->IsUnlocked());
    EXPECT_FALSE(p->IsDirty());
    EXPECT_FALSE(p->IsShowUnlockDirty());
    p->UpdateProgress(3);  // a play's progress raises both again
    EXPECT_FALSE(p->IsUnlocked());
    EXPECT_TRUE(p->IsDirty());
    EXPECT_TRUE(p->IsShowUnlockDirty());
    // MarkClean lowers only the first flag; the show-unlock flag stays raised until
    // MarkShowUnlockClean.
    p->MarkClean();
    EXPECT_FALSE(p->IsDirty());
    EXPECT_TRUE(p->IsShowUnlockDirty());
    p->UpdateProgress(5);
    EXPECT_FALSE(p->IsUnlocked());
    p->SetPreviousValue(1);
    EXPECT_EQ(p->ToString(), "[UnlockProgressVO] Name=Keno,  Progress=5/4, PreviousProgress=1");
}

}  // namespace
