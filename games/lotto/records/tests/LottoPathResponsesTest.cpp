/*
 * Parses sample server answers for lotto cards, card plays, the bonus game and the path check, and
 * compares the resulting fields with expected values. Dates arrive as milliseconds since 1970 and
 * are held as ticks, so expected dates go through EpochTicksPlus, which works without the date
 * type under test. The records differ in what they do with an error code: some skip their other
 * fields when it is not 0, while the bonus game reads them anyway. Missing keys give defaults
 * rather than failures.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/testing/EngineTest.h"
#include "framework/data/SerializationUtil.h"
#include "framework/system/DateTime.h"
#include "games/lotto/records/CardDataVO.h"
#include "games/lotto/records/CheckLottoPathSRVO.h"
#include "games/lotto/records/LoadLottoPathSRVO.h"
#include "games/lotto/records/PlayLottoCardSRVO.h"
#include "games/lotto/records/PlayLottoPathBonusGameSRVO.h"

using Tarsil::Data::SerializationUtil;
using Tarsil::System::DateTime;
using Tarsil::System::DateTimeKind;
using namespace Vexlo::Lotto::Data;

namespace {

class LottoPathResponsesTest : public Engine::Testing::EngineTest {};

// Ticks of a UTC date, counted by hand from the epoch (621355968000000000 ticks) rather than
// through the date type's own conversion.
constexpr int64_t EpochTicksPlus(int64_t milliseconds) {
    // A tick is 100 nanoseconds, so one millisecond is 10000 ticks. For 86400000, one day, this
    // adds 864000000000 ticks to the epoch.
    return 621355968000000000LL + milliseconds * 10000LL;
}

TEST_F(LottoPathResponsesTest, CardsReadTheirKeysDatesAndEntries) {
    struct Case {
        const char* json;
        std::optional<std::string> vanityName;
        int32_t numbersToPick, rewardValue;
        std::vector<int32_t> winning;
        int64_t drawingDate, cardDate;
        size_t entries;
    };
    // A missing date and a date of 0 both give the epoch, so the record does not tell them apart.
    // The winning numbers keep the order they arrive in: 3, 1, 2 is not sorted. In the last row
    // the half millisecond survives as 5000 ticks, so the fraction is not lost before the
    // conversion, and a null name reads like a missing one.
    const Case cases[] = {
        {"{}", std::nullopt, 0, 0, {}, EpochTicksPlus(0), EpochTicksPlus(0), 0},
        {R"({"drawingDate": 0, "cardDate": 86400000})",
         std::nullopt,
         0,
         0,
         {},
         EpochTicksPlus(0),
         EpochTicksPlus(86400000),
         0},
        {R"({"vanityName": "Pick 8", "numbersToPick": 8, "rewardValue": 25, "winningNumbers": [3, 1, 2],
             "drawingDate": 1592240400000, "entries": [{}, {}]})",
         "Pick 8",
         8,
         25,
         {3, 1, 2},
         EpochTicksPlus(1592240400000),
         EpochTicksPlus(0),
         2},
        {R"({"vanityName": null, "drawingDate": 1592240400000.5})",
         std::nullopt,
         0,
         0,
         {},
         EpochTicksPlus(1592240400000) + 5000,
         EpochTicksPlus(0),
         0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.json);
        auto card = SerializationUtil::DeserializeFromJSONString<CardDataVO>(c.json);
        EXPECT_EQ(card->VanityName, c.vanityName);
        // This and the secondary numbers below have the same expected value in every row, so they
        // have no column in the table.
        EXPECT_EQ(card->MatchKey, std::nullopt);
        EXPECT_EQ(card->NumbersToPick, c.numbersToPick);
        EXPECT_EQ(card->RewardValue, c.rewardValue);
        EXPECT_EQ(card->WinningNumbers, c.winning);
        EXPECT_TRUE(card->SecondaryWinningNumbers.empty());
        EXPECT_EQ(card->DrawingDate, c.drawingDate);
        EXPECT_EQ(card->CardDate, c.cardDate);
        EXPECT_EQ(card->CardEntries.size(), c.entries);
    }
    // Ties the hand-counted formula to the date type once, at 2 January 1970. If the two
    // disagreed, every expected date above would be in doubt.
    EXPECT_EQ(EpochTicksPlus(86400000), DateTime(1970, 1, 2, 0, 0, 0, DateTimeKind::Utc).Ticks());

    auto card = SerializationUtil::DeserializeFromJSONString<CardDataVO>(
        R"({"entries": [{"userNumbers": [4, 5], "userSecondaryNumbers": [9], "numberOfMatches": 2}, {}]})");
    // The second entry is an empty object: it still takes its place in the list and holds
    // defaults, so entries can be matched by index.
    ASSERT_EQ(card->CardEntries.size(), 2u);
    EXPECT_EQ(card->CardEntries[0]->YourNumbers, (std::vector<int32_t>{4, 5}));
    EXPECT_EQ(card->CardEntries[0]->YourSecondaryNumbers, (std::vector<int32_t>{9}));
    EXPECT_EQ(card->CardEntries[0]->NumberOfMatches, 2);
    EXPECT_TRUE(card->CardEntries[1]->YourNumbers.empty());
    EXPECT_EQ(card->CardEntries[1]->NumberOfMatches, 0);
}

TEST_F(LottoPathResponsesTest, PlayAnswersReadTheirFieldsByTheirEnvelopeRule) {
    struct Case {
        const char* json;
        std::optional<std::string> bonusName, cardName;
        bool bonusEntered, cardEntered;
    };
    const Case cases[] = {
        {R"({"errorCode": 0, "contestName": "Big", "contestEntered": true})", "Big", "Big", true, true},
        // The bonus game reads its fields whatever the code; the card play only on 0.
        {R"({"errorCode": 5, "contestName": "Big", "contestEntered": true})", "Big", std::nullopt, true,
         false},
        {R"({"errorCode": 0})", std::nullopt, std::nullopt, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.json);
        // The same text goes through both records, so a difference between the expected columns
        // comes from the records' own rules and not from the input.
        auto bonus = SerializationUtil::DeserializeFromJSONString<PlayLottoPathBonusGameSRVO>(c.json);
        EXPECT_EQ(bonus->ContestName, c.bonusName);
        EXPECT_EQ(bonus->IsContestEntered, c.bonusEntered);
        auto play = SerializationUtil::DeserializeFromJSONString<PlayLottoCardSRVO>(c.json);
        EXPECT_EQ(play->ContestName, c.cardName);
        EXPECT_EQ(play->WasContestEntered, c.cardEntered);
    }
}

TEST_F(LottoPathResponsesTest, CheckPathReadsOnlyWithoutAnErrorAndFlagsMaintenance) {
    auto ok = SerializationUtil::DeserializeFromJSONString<CheckLottoPathSRVO>(
        R"({"errorCode": 0, "lottoPathActive": true, "timeOfDay": "daytime", "vevazEdedeValue": 250000,
            "nextPlayTime": 1592240400000, "partialWin": {"partialWinCards": 2}})");
    EXPECT_TRUE(ok->IsPathActive);
    EXPECT_EQ(ok->TimeOfDay, "daytime");
    EXPECT_EQ(ok->VevazEdedeValue, 250000);
    EXPECT_EQ(ok->NextPlayTime, EpochTicksPlus(1592240400000));
    ASSERT_NE(ok->PartialWinData, nullptr);
    EXPECT_TRUE(ok->PartialWinData->HasWins());
    EXPECT_FALSE(ok->HadMaintenanceError());

    // A missing next play time is not marked as absent: it reads as the epoch. A missing partial
    // win does stay null, so callers must test that pointer before use.
    auto missing = SerializationUtil::DeserializeFromJSONString<CheckLottoPathSRVO>(R"({"errorCode": 0})");
    EXPECT_EQ(missing->NextPlayTime, EpochTicksPlus(0));
    EXPECT_EQ(missing->PartialWinData, nullptr);

    // The path flag and the partial win object are in the answer on purpose. With code 102 neither
    // is read, so the flag stays false and the pointer null.
    auto maintenance = SerializationUtil::DeserializeFromJSONString<CheckLottoPathSRVO>(
        R"({"errorCode": 102, "lottoPathActive": true, "partialWin": {}})");
    EXPECT_TRUE(maintenance->HadMaintenanceError());
    EXPECT_FALSE(maintenance->IsPathActive);
    EXPECT_EQ(maintenance->PartialWinData, nullptr);

    // The load answer treats 102 as maintenance too, but not its neighbour 104, so an error code
    // alone is not enough to raise the flag.
    auto load = SerializationUtil::DeserializeFromJSONString<LoadLottoPathSRVO>(R"({"errorCode": 102})");
    EXPECT_TRUE(load->HadMaintenanceError());
    EXPECT_FALSE(SerializationUtil::DeserializeFromJSONString<LoadLottoPathSRVO>(R"({"errorCode": 104})")
                     ->HadMaintenanceError());
}

}  // namespace
