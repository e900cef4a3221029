/*
 * Checks the partial win record, which groups card, token and cash counts by card kind and derives
 * flags and a day from them, and the small storage record that remembers what the player has seen.
 * The table test parses each text once and compares both the raw counts and the derived values.
 * The storage test follows the flag that asks for a save through changes, writing and reading.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/testing/EngineTest.h"
#include "framework/data/SerializationUtil.h"
#include "games/lotto/records/PartialWinConstants.h"
#include "games/lotto/records/PartialWinDataVO.h"
#include "games/lotto/records/PartialWinStorageVO.h"

using Tarsil::Data::SerializationUtil;
using namespace Vexlo::Lotto::Data;

namespace {

class PartialWinRecordsTest : public Engine::Testing::EngineTest {};

struct Counts {
    int32_t cards, tokens, cash;
};

struct PartialWinCase {
    const char* json;
    std::optional<std::string> status;
    // Unsigned 64-bit, so that large awards keep their last digit; the table uses
    // 9007199254740993, which a double cannot hold and would turn into ...992.
    uint64_t award;
    // The keys map to the kinds by prefix: partialWin to standard, vevazEdede to power, megaPrize
    // to mega.
    Counts standard, power, mega;
    bool hasWins, hasCash, hasJackpot;
    // Day of the month in UTC. Without a date the record uses the epoch, 1 January 1970, so the
    // default is 1 and not 0.
    int32_t day;
};

TEST_F(PartialWinRecordsTest, ReadsCountsDerivedFlagsAndTheDayOfTheDate) {
    // The flags do not follow from just any filled count: 500 vevazEdede tokens alone are no win,
    // while a mega jackpot alone is a win without cash. Three of mega cash set both the win and
    // the cash flag. The last row gives the date as a string of digits, which is accepted and
    // gives day 15, and it keeps an empty status apart from a missing one.
    const PartialWinCase cases[] = {
        {"{}", std::nullopt, 0, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}, false, false, false, 1},
        {R"({"vevazEdedeTokens": 500})",
         std::nullopt,
         0,
         {0, 0, 0},
         {0, 500, 0},
         {0, 0, 0},
         false,
         false,
         false,
         1},
        {R"({"megaPrizeJackpot": true})",
         std::nullopt,
         0,
         {0, 0, 0},
         {0, 0, 0},
         {0, 0, 0},
         true,
         false,
         true,
         1},
        {R"({"partialWinCards": 2, "partialWinTokens": 40})",
         std::nullopt,
         0,
         {2, 40, 0},
         {0, 0, 0},
         {0, 0, 0},
         true,
         false,
         false,
         1},
        {R"({"megaPrizeCash": 3})", std::nullopt, 0, {0, 0, 0}, {0, 0, 0}, {0, 0, 3}, true, true, false, 1},
        {R"({"partialStatus": "processing", "partialAwardAmount": 9007199254740993,
             "partialWinCards": 1, "partialWinTokens": 2, "partialWinCash": 3, "partialWinJackpot": false,
             "vevazEdedeCards": 4, "vevazEdedeTokens": 5, "vevazEdedeCash": 6, "vevazEdedeJackpot": true,
             "megaPrizeCards": 7, "megaPrizeTokens": 8, "megaPrizeCash": 9, "partialDate": 1592240400000})",
         "processing",
         9007199254740993ULL,
         {1, 2, 3},
         {4, 5, 6},
         {7, 8, 9},
         true,
         true,
         true,
         15},
        // 2020-01-31 23:30 Eastern is 2020-02-01 04:30 UTC.
        {R"({"partialDate": 1580531400000})",
         std::nullopt,
         0,
         {0, 0, 0},
         {0, 0, 0},
         {0, 0, 0},
         false,
         false,
         false,
         1},
        // The last day before 1970 is still a date.
        {R"({"partialDate": -86400000})",
         std::nullopt,
         0,
         {0, 0, 0},
         {0, 0, 0},
         {0, 0, 0},
         false,
         false,
         false,
         31},
        {R"({"partialStatus": "", "partialDate": "1592240400000"})",
         "",
         0,
         {0, 0, 0},
         {0, 0, 0},
         {0, 0, 0},
         false,
         false,
         false,
         15},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.json);
        auto vo = SerializationUtil::DeserializeFromJSONString<PartialWinDataVO>(c.json);
        EXPECT_EQ(vo->PartialStatus, c.status);
        EXPECT_EQ(vo->PartialAwardAmount, c.award);
        // Looks the counts up through the public constants, so a kind whose constant and stored
        // name drift apart shows up here as the wrong name.
        const std::pair<const char*, Counts> kinds[] = {{PartialWinConstants::CARD_TYPE_STANDARD, c.standard},
                                                        {PartialWinConstants::CARD_TYPE_POWER_PRIZE, c.power},
                                                        {PartialWinConstants::CARD_TYPE_MEGA_PRIZE, c.mega}};
        for (const auto& [kind, counts] : kinds) {
            auto card = vo->GetCardData(kind);
            // Stops before the pointer is used; the checks below it would crash on null.
            ASSERT_NE(card, nullptr);
            EXPECT_EQ(card->Name, kind);
            EXPECT_EQ(card->Cards, counts.cards) << kind;
            EXPECT_EQ(card->Tokens, counts.tokens) << kind;
            EXPECT_EQ(card->Cash, counts.cash) << kind;
        }
        EXPECT_EQ(vo->HasWins(), c.hasWins);
        EXPECT_EQ(vo->HasCash(), c.hasCash);
        EXPECT_EQ(vo->HasJackpot(), c.hasJackpot);
        EXPECT_EQ(vo->PartialWinDay, c.day);
    }
}

TEST_F(PartialWinRecordsTest, CardKindsMatchExactlyAndOthersGetAnUnsupportedRecordOfZeros) {
    // The counts are not zero on purpose: if the lookup ignored case, "vevazEdede" would return 4,
    // 5 and 6 instead of zeros.
    auto vo = SerializationUtil::DeserializeFromJSONString<PartialWinDataVO>(
        R"({"vevazEdedeCards": 4, "vevazEdedeTokens": 5, "vevazEdedeCash": 6})");
    EXPECT_EQ(vo->GetCardData("VevazEdede")->Cards, 4);
    for (const char* other : {"vevazEdede", "", "Mega"}) {
        auto unsupported = vo->GetCardData(other);
        EXPECT_EQ(unsupported->Name, "unsupported") << other;
        EXPECT_EQ(unsupported->Cards + unsupported->Tokens + unsupported->Cash, 0) << other;
        // A new record each time: changing one does not change the next.
        unsupported->Cards = 9;
        EXPECT_EQ(vo->GetCardData(other)->Cards, 0) << other;
    }
}

TEST_F(PartialWinRecordsTest, StorageSettersAskForASaveOnlyOnChangeAndReadingLeavesTheFlag) {
    auto storage = Make<PartialWinStorageVO>();
    // Both setters get the value a new record already holds, so nothing changes and no save is
    // asked for.
    storage->SetHasSeenAwarded(false);
    storage->SetPartialWinDay(0);
    EXPECT_FALSE(storage->RequiresSave());
    storage->SetHasSeenAwarded(true);
    EXPECT_TRUE(storage->RequiresSave());

    // The text holds just the three stored values. The save flag is not written, although it is
    // raised at this point.
    const std::string json = storage->Serialization()->SerializeToJSONString();
    EXPECT_EQ(json, R"({"partialDay":0,"hasSeenProcessing":false,"hasSeenAwarded":true})");

    // All three values differ from the defaults, yet reading them does not raise the flag.
    // Otherwise each loaded record would ask to be saved again at once.
    auto read = SerializationUtil::DeserializeFromJSONString<PartialWinStorageVO>(
        R"({"partialDay": 12, "hasSeenProcessing": true, "hasSeenAwarded": true})");
    EXPECT_EQ(read->PartialWinDay(), 12);
    EXPECT_TRUE(read->HasSeenProcessing());
    EXPECT_TRUE(read->HasSeenAwarded());
    EXPECT_FALSE(read->RequiresSave());
    // Compared with the loaded 12, not with the default 0, so this is no change.
    read->SetPartialWinDay(12);
    EXPECT_FALSE(read->RequiresSave());
    // Going back from true to false is a change like any other and raises the flag.
    read->SetHasSeenProcessing(false);
    EXPECT_TRUE(read->RequiresSave());
}

}  // namespace
