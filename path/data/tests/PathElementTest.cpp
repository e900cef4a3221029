/*
 * Checks how PathElementDataVO is read from JSON: which key fills which value, what missing keys
 * leave behind, and which texts make the read fail. Each test passes a literal through Read and
 * looks at the element's getters, partly again through the INodeData interface, which here gives
 * the element's own values. Configuration data is the exception to the single pass, as it stays
 * plain text until DeserializeConfigData is called. Tables of small cases cover the rules for
 * type, ad list, draw date and conversion errors.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/testing/EngineTest.h"
#include "framework/data/SerializationUtil.h"
#include "framework/system/DateTime.h"
#include "games/instantwin/slots/SlotMachineVO.h"
#include "games/keno/records/KenoMiniPathElementVO.h"
#include "games/lotto/records/LottoPathIWEPrizeVO.h"
#include "path/data/InstantWinGamePrizeVO.h"
#include "path/data/PathElementDataVO.h"
#include "path/data/PathGamePaytableElemenVO.h"
#include "path/data/ScratchCardConfigVO.h"
#include "path/data/TicTacToeCardVO.h"
#include "path/data/VexloPrizeVO.h"
#include "path/data/VoravAveviCardPathElementVO.h"

using Tarsil::Data::SerializationException;
using Tarsil::Data::SerializationUtil;
using Tarsil::System::DateTime;
using Tarsil::System::DateTimeKind;
using namespace Vexlo::Lotto::Data;

namespace {

using Text = std::optional<std::string>;
using TextList = std::optional<std::vector<std::string>>;

class PathElementTest : public Engine::Testing::EngineTest {};

// Reads one element from the text. Conversion errors pass through to the caller; only the last
// test catches them.
std::shared_ptr<PathElementDataVO> Read(const std::string& json) {
    return SerializationUtil::DeserializeFromJSONString<PathElementDataVO>(json);
}

TEST_F(PathElementTest, EveryKeyOfTheElementFillsItsValue) {
    // No two texts and no two numbers compared in the tables below are equal, so a value landing
    // in the wrong getter shows up. The value of configData is a string that holds JSON, not a
    // nested object.
    auto element =
        Read(R"({"autoClaim": true, "gameId": 3, "setItemId": 7, "name": "Lucky", "assetBundle": "ab",
        "assetBundlePrefix": "pre_", "configData": "{}", "trackingName": "track", "type": "scratchCard",
        "numbersToPick": 10, "numbersToPickFrom": 80, "secondaryNumbersToPick": 1, "secondaryNumbersToPickFrom": 20,
        "previousSecondaryPicks": [6, 2], "extraData": "x", "headerCopy": "H", "messageCopy": "M", "buttonCopy": "B",
        "rewardType": 2, "rewardQuantity": 8589934592, "adPlacement": "Interstitial", "isWinner": true,
        "contestBannerImagePath": "c.png", "kenoGameId": 11, "kenoCardIndex": 4, "numberOfSpins": 15,
        "rulesUrl": "https://rules", "factsUrl": "https://facts"})");
    using TextGetter = const Text& (PathElementDataVO::*)() const;
    // Pointers to member functions let one loop check all text getters. The alias fixes the exact
    // signature, so a getter that returns its text in another way no longer compiles here.
    const std::pair<TextGetter, const char*> texts[] = {
        {&PathElementDataVO::Name, "Lucky"},
        {&PathElementDataVO::AssetBundleData, "ab"},
        {&PathElementDataVO::AssetBundlePrefix, "pre_"},
        {&PathElementDataVO::ConfigData, "{}"},
        {&PathElementDataVO::LeanplumTrackingName, "track"},
        {&PathElementDataVO::Type, "scratchCard"},
        {&PathElementDataVO::ExtraData, "x"},
        {&PathElementDataVO::MessageHeader, "H"},
        {&PathElementDataVO::MessageBody, "M"},
        {&PathElementDataVO::MessageButton, "B"},
        {&PathElementDataVO::AdPlacement, "Interstitial"},
        {&PathElementDataVO::ContestBannerImagePath, "c.png"},
        {&PathElementDataVO::RulesURL, "https://rules"},
        {&PathElementDataVO::FactsURL, "https://facts"},
    };
    for (const auto& [getter, text] : texts)
        EXPECT_EQ(((*element).*getter)(), Text(text)) << text;
    using NumberGetter = int32_t (PathElementDataVO::*)() const;
    // PowerNumber has no key of its own in the JSON above: its 6 comes from the list of previous
    // secondary picks, 6 and 2. With no picks it is 0, as the test of the empty element shows.
    const std::pair<NumberGetter, int32_t> numbers[] = {
        {&PathElementDataVO::GameID, 3},
        {&PathElementDataVO::ItemID, 7},
        {&PathElementDataVO::NumbersToPick, 10},
        {&PathElementDataVO::NumbersToPickFrom, 80},
        {&PathElementDataVO::SecondaryNumbersToPick, 1},
        {&PathElementDataVO::SecondaryNumbersToPickFrom, 20},
        {&PathElementDataVO::MessageRewardType, 2},
        {&PathElementDataVO::KenoGameID, 11},
        {&PathElementDataVO::KenoCardIndex, 4},
        {&PathElementDataVO::SlotMachineNumberOfSpins, 15},
        {&PathElementDataVO::PowerNumber, 6},
    };
    for (const auto& [getter, number] : numbers)
        EXPECT_EQ(((*element).*getter)(), number) << number;
    // The key autoClaim fills WasAutoClaimed, while AutoClaim stays false. The two getters are
    // easy to confuse.
    EXPECT_TRUE(element->WasAutoClaimed());
    EXPECT_FALSE(element->AutoClaim());
    EXPECT_TRUE(element->IsWinner());
    // No key sets this flag directly; it follows from contestBannerImagePath having text.
    EXPECT_TRUE(element->HasContest());
    EXPECT_FALSE(element->IsEndPath());
    // 8589934592 is two to the power of 33, so the quantity needs more than 32 bits. This is also
    // why it is not in the int32_t table above.
    EXPECT_EQ(element->MessageRewardQuantity(), 8589934592ULL);
    // The inner parentheses are needed because the macro would otherwise split its arguments at
    // the comma inside the braces.
    EXPECT_EQ(element->PreviousSecondaryPicks(), (std::vector<int32_t>{6, 2}));

    // The interface answers with the element's own fields.
    const INodeData& node = *element;
    EXPECT_EQ(node.Name(), Text("Lucky"));
    EXPECT_EQ(node.ItemID(), 7);
    EXPECT_EQ(node.MessageRewardQuantity(), 8589934592ULL);
    EXPECT_EQ(node.PowerNumber(), 6);
    EXPECT_TRUE(node.HasContest());
    EXPECT_EQ(element->ToString(), "[PathElementDataVO: Type=scratchCard, GameID=3, Name=Lucky]");
}

// Absence takes several forms after a read: texts without a value, lists that exist but are empty,
// null pointers for cards, board and machine, and prize records that are built anyway. Callers
// depend on which form each value has, so the checks keep them apart.
TEST_F(PathElementTest, AnEmptyElementGivesTheListedDefaults) {
    auto element = Read("{}");
    // A missing type turns into "endPath", so an element with no keys ends the path.
    EXPECT_EQ(element->Type(), Text("endPath"));
    EXPECT_TRUE(element->IsEndPath());
    EXPECT_FALSE(element->HasContest());
    EXPECT_FALSE(element->WasAutoClaimed());
    EXPECT_EQ(element->GameID(), 0);
    EXPECT_EQ(element->Name(), std::nullopt);
    EXPECT_EQ(element->ConfigData(), std::nullopt);
    EXPECT_EQ(element->ContestBannerImagePath(), std::nullopt);
    EXPECT_EQ(element->PowerNumber(), 0);
    EXPECT_TRUE(element->PreviousSecondaryPicks().empty());
    EXPECT_TRUE(element->MiniPaths().empty());
    // The optional holds an empty list here; before any read it holds nothing at all.
    ASSERT_TRUE(element->Prizes().has_value());
    EXPECT_TRUE(element->Prizes()->empty());
    ASSERT_TRUE(element->PaytableData().has_value());
    EXPECT_TRUE(element->PaytableData()->empty());
    ASSERT_TRUE(element->CallerNumbers().has_value());
    EXPECT_TRUE(element->CallerNumbers()->empty());
    EXPECT_EQ(element->AdFallback(), std::nullopt);
    EXPECT_EQ(element->CardOne(), nullptr);
    EXPECT_EQ(element->CardTwo(), nullptr);
    EXPECT_EQ(element->BoardData(), nullptr);
    EXPECT_EQ(element->SlotMachine(), nullptr);
    // A missing draw date counts as zero milliseconds and so gives the Unix epoch itself. The kind
    // has a check of its own, so that a result in local time is noticed.
    EXPECT_EQ(element->KenoDrawingDate(), DateTime(1970, 1, 1, 0, 0, 0, DateTimeKind::Utc));
    EXPECT_EQ(element->KenoDrawingDate().Kind(), DateTimeKind::Utc);
    ASSERT_NE(element->IWEPrizeVO(), nullptr);
    EXPECT_EQ(element->IWEPrizeVO()->PrizeValue, 0u);
    // The two prize records differ when the key is missing: the lotto record has no prize type,
    // while the other has both its prize type and its claim information built.
    EXPECT_EQ(element->IWEPrizeVO()->PrizeType, nullptr);
    ASSERT_NE(element->Prize(), nullptr);
    EXPECT_EQ(element->Prize()->Name, Text(""));
    EXPECT_EQ(element->Prize()->ClaimCode, Text(""));
    EXPECT_NE(element->Prize()->ClaimInformation, nullptr);
    EXPECT_NE(element->Prize()->PrizeType, nullptr);

    // Values that no key fills.
    const INodeData& node = *element;
    EXPECT_EQ(node.LogoImagePath(), std::nullopt);
    EXPECT_EQ(node.LoaderConfig(), nullptr);
    EXPECT_EQ(node.PreRollAds(), std::nullopt);
    EXPECT_EQ(node.PostRollAds(), std::nullopt);
    EXPECT_EQ(node.PreRollAdsRewarded(), std::nullopt);
    EXPECT_EQ(node.PostRollAdsRewarded(), std::nullopt);
    EXPECT_EQ(node.UserUpgradeData(), nullptr);
    EXPECT_EQ(node.LoadDate(), std::nullopt);
    EXPECT_EQ(node.GiftSenderName(), std::nullopt);
    EXPECT_FALSE(node.IsLastGame());
    // Stays null until DeserializeConfigData has run, as reading the element does not parse the
    // configuration text.
    EXPECT_EQ(element->ConfigDataVO(), nullptr);
    EXPECT_EQ(element->VanityName(), std::nullopt);
    EXPECT_EQ(element->GameplayCount(), 0);
}

// Without a read none of the defaults are in place: prizes, lists and type are absent. IsEndPath
// is nevertheless true, because an element without a type also counts as the end of the path.
TEST_F(PathElementTest, ANewElementHasNoTypeUntilItIsRead) {
    auto element = Make<PathElementDataVO>();
    EXPECT_EQ(element->Type(), std::nullopt);
    EXPECT_TRUE(element->IsEndPath());
    EXPECT_EQ(element->Prize(), nullptr);
    EXPECT_EQ(element->IWEPrizeVO(), nullptr);
    EXPECT_EQ(element->Prizes(), std::nullopt);
}

// A null type is treated like a missing one and becomes "endPath", while empty text is kept as it
// is. Both still count as the end of the path, so code should ask IsEndPath and not compare the
// type text.
TEST_F(PathElementTest, OnlyAMissingTypeBecomesEndPath) {
    struct Case {
        const char* json;
        Text type;
        bool endPath;
    };
    const Case cases[] = {
        {R"({"type": ""})", "", true},
        {R"({"type": null})", "endPath", true},
        {R"({"type": "endPath"})", "endPath", true},
        {R"({"type": "scratchCard"})", "scratchCard", false},
        {R"({"type": "advertisement"})", "advertisement", false},
    };
    for (const auto& c : cases) {
        auto element = Read(c.json);
        EXPECT_EQ(element->Type(), c.type) << c.json;
        EXPECT_EQ(element->IsEndPath(), c.endPath) << c.json;
    }
}

// The separator is the pair of comma and blank, so "video,static" stays one piece. In "video, ,
// static, native" the cut leaves an empty piece between the first two separators, which is
// dropped, giving three names. Text that is null, empty or missing gives no list at all, not an
// empty one.
TEST_F(PathElementTest, AdTypesSplitAtCommaAndBlankDroppingEmptyPieces) {
    struct Case {
        const char* json;
        TextList adFallback;
    };
    const Case cases[] = {
        {R"({"advertTypes": "video, , static, native"})", TextList({"video", "static", "native"})},
        {R"({"advertTypes": "video,static"})", TextList({"video,static"})},
        {R"({"advertTypes": ", video, "})", TextList({"video"})},
        {R"({"advertTypes": "video"})", TextList({"video"})},
        {R"({"advertTypes": "a, b, , d"})", TextList({"a", "b", "d"})},
        {R"({"advertTypes": ""})", std::nullopt},
        {R"({"advertTypes": null})", std::nullopt},
        {"{}", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Read(c.json)->AdFallback(), c.adFallback) << c.json;
}

// Only the length of the text matters: a single blank is enough for a contest, since nothing is
// trimmed.
TEST_F(PathElementTest, AContestIsThereWhenItsBannerTextIsNotEmpty) {
    EXPECT_FALSE(Read(R"({"contestBannerImagePath": ""})")->HasContest());
    EXPECT_FALSE(Read(R"({"contestBannerImagePath": null})")->HasContest());
    EXPECT_TRUE(Read(R"({"contestBannerImagePath": " "})")->HasContest());
}

// The number is not cut to whole milliseconds: the extra .5 is half a millisecond, which is 5000
// ticks of 100 nanoseconds. A numeric string works as well, so "86400000" is 86400 seconds,
// exactly one day after the epoch.
TEST_F(PathElementTest, TheDrawDateCountsMillisecondsSinceTheUnixEpochKeepingFractions) {
    struct Case {
        const char* json;
        DateTime date;
    };
    const Case cases[] = {
        {R"({"drawDate": 1500000000000})", DateTime(2017, 7, 14, 2, 40, 0, DateTimeKind::Utc)},
        {R"({"drawDate": 1500000000000.5})",
         DateTime(2017, 7, 14, 2, 40, 0, DateTimeKind::Utc).AddTicks(5000)},
        {R"({"drawDate": 1500000000123})", DateTime(2017, 7, 14, 2, 40, 0, 123, DateTimeKind::Utc)},
        {R"({"drawDate": "86400000"})", DateTime(1970, 1, 2, 0, 0, 0, DateTimeKind::Utc)},
    };
    for (const auto& c : cases) {
        const DateTime read = Read(c.json)->KenoDrawingDate();
        // Comparing ticks shows differences below a millisecond, and the kind is checked
        // separately on the next line.
        EXPECT_EQ(read.Ticks(), c.date.Ticks()) << c.json;
        EXPECT_EQ(read.Kind(), DateTimeKind::Utc) << c.json;
    }
}

// One JSON object fills two records of different types, and they do not take the same keys. The
// description of the lotto prize type comes from "description", giving "dollars", while that of
// the other prize type comes from "certificate", giving "cert". Both get the prize value of 300.
TEST_F(PathElementTest, ThePrizeObjectIsReadTwiceAsTheLottoPrizeAndAsThePrize) {
    auto element = Read(R"({"prize": {"prizeValue": 300, "dollarValue": 3, "claimCode": "C-7",
        "prizeType": {"id": 2, "name": "Cash", "description": "dollars", "certificate": "cert"},
        "claimInformation": {"claimUrl": "https://claim"}}})");
    const auto& lotto = element->IWEPrizeVO();
    EXPECT_EQ(lotto->PrizeValue, 300u);
    ASSERT_NE(lotto->PrizeType, nullptr);
    EXPECT_EQ(lotto->PrizeType->ID, 2);
    EXPECT_EQ(lotto->PrizeType->Name, "Cash");
    EXPECT_EQ(lotto->PrizeType->Description, "dollars");
    const auto& prize = element->Prize();
    EXPECT_EQ(prize->PrizeValue, 300u);
    EXPECT_EQ(prize->DollarValue, 3u);
    EXPECT_EQ(prize->ClaimCode, Text("C-7"));
    EXPECT_EQ(prize->PrizeType->Description, Text("cert"));
    EXPECT_EQ(prize->ClaimInformation->ClaimURL, Text("https://claim"));
    EXPECT_TRUE(prize->HasCashWin());

    // Not an object: both prize records are empty.
    auto notObject = Read(R"({"prize": 300})");
    EXPECT_EQ(notObject->IWEPrizeVO()->PrizeValue, 0u);
    EXPECT_EQ(notObject->Prize()->PrizeValue, 0u);
}

// Several names change between JSON and record: thumbnailImagePath becomes URL, pickedNumbers
// becomes CallerNumbers, and in a card square "value" becomes CardNumber and "matched" becomes
// IsWinner. The squares of "card" are plain texts, while those of cardOne are objects.
TEST_F(PathElementTest, NestedListsAndBoardsReadIntoTheirRecords) {
    auto element = Read(R"({"miniPaths": [{"id": 5, "name": "Gems", "status": "inProgress",
            "thumbnailImagePath": "gems.png"}],
        "machine": {"id": 9, "name": "Fruit", "tournament": true, "reelCount": 3, "logoPath": "l.png",
            "payLineDefinitions": [{"id": 1, "hexValue": "0xFF8000", "payLine": [0, 1, 0]}],
            "reelDefinitions": [{"symbols": [1, 2, 3]}]},
        "prizes": [{"prizeValue": 5, "prizeType": {"name": "cash"}}],
        "payTable": [{"name": "Row", "prizeType": "Cash", "amount": 4}],
        "cardOne": {"width": 5, "squares": [{"value": 12, "matched": true}]},
        "cardTwo": {"height": 5}, "pickedNumbers": [1, 2],
        "card": {"payTable": "t", "width": 3, "height": 3, "squares": ["X"]}})");
    // The size is asserted before the first entry is used, as indexing an empty list would be
    // undefined behaviour. The same order is kept for the other lists below.
    ASSERT_EQ(element->MiniPaths().size(), 1u);
    const auto& mini = *element->MiniPaths()[0];
    EXPECT_EQ(mini.Id, 5);
    EXPECT_EQ(mini.Name, "Gems");
    EXPECT_EQ(mini.Status, KenoMiniPathElementVO::STATUS_IN_PROGRESS);
    EXPECT_EQ(mini.URL, "gems.png");

    ASSERT_NE(element->SlotMachine(), nullptr);
    const auto& machine = *element->SlotMachine();
    EXPECT_EQ(machine.Id, 9);
    EXPECT_EQ(machine.Name, "Fruit");
    EXPECT_TRUE(machine.IsTournament);
    EXPECT_EQ(machine.ReelCount, 3);
    EXPECT_EQ(machine.LogoPath, "l.png");
    ASSERT_EQ(machine.PayLineDefinitions.size(), 1u);
    // A pay line colour is accepted with six digits: in 0xFF8000 the green part 0x80 is 128, and
    // the alpha that is not given becomes 1.
    EXPECT_FLOAT_EQ(machine.PayLineDefinitions[0]->LineColor.g, 128 / 255.0f);
    EXPECT_FLOAT_EQ(machine.PayLineDefinitions[0]->LineColor.a, 1);
    EXPECT_EQ(machine.PayLineDefinitions[0]->PayLine, (std::vector<int32_t>{0, 1, 0}));
    ASSERT_EQ(machine.ReelDefinitions.size(), 1u);
    EXPECT_EQ(machine.ReelDefinitions[0]->Symbols, (std::vector<int32_t>{1, 2, 3}));

    ASSERT_EQ(element->Prizes()->size(), 1u);
    // The prize type name is written in lower case in this JSON and still maps to Cash.
    EXPECT_EQ((*element->Prizes())[0]->PrizeType, PrizeType::Cash);
    ASSERT_EQ(element->PaytableData()->size(), 1u);
    EXPECT_EQ((*element->PaytableData())[0]->Amount, 4);
    ASSERT_NE(element->CardOne(), nullptr);
    ASSERT_EQ(element->CardOne()->Squares.size(), 1u);
    EXPECT_EQ(element->CardOne()->Squares[0]->CardNumber, 12);
    EXPECT_TRUE(element->CardOne()->Squares[0]->IsWinner);
    ASSERT_NE(element->CardTwo(), nullptr);
    EXPECT_EQ(element->CardTwo()->Height, 5);
    EXPECT_EQ(element->CallerNumbers(), (std::optional<std::vector<int32_t>>{{1, 2}}));
    ASSERT_NE(element->BoardData(), nullptr);
    EXPECT_EQ(element->BoardData()->Squares, (std::vector<std::string>{"X"}));
}

// Every call parses the stored text again and builds a new object, and ConfigDataVO then gives the
// latest one. A pointer kept from an earlier call therefore no longer matches what the element
// holds, as first and second show.
TEST_F(PathElementTest, ConfigDataIsReadIntoANewConfigurationEachTime) {
    auto element = Read(R"({"configData": "{\"Type\": 2, \"CardLogoPath\": \"logo.png\"}"})");
    auto first = element->DeserializeConfigData<ScratchCardConfigVO>();
    auto second = element->DeserializeConfigData<ScratchCardConfigVO>();
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(first, second);
    EXPECT_EQ(element->ConfigDataVO(), second);
    // The number 2 under "Type" selects this enumerator, so reordering the enumeration would
    // change how stored configurations are read.
    EXPECT_EQ(second->Type, ScratchCardConfigVO::ScratchCardType::MATCH_7_OF_25);
    EXPECT_EQ(second->CardLogoPath, Text("logo.png"));
    // The same text can be read as another configuration type, and that result replaces the
    // scratch card configuration held before.
    auto plain = element->DeserializeConfigData<PathGameConfigVO>();
    EXPECT_EQ(element->ConfigDataVO(), plain);
}

// One value that does not convert fails the whole element, even deep inside it: a two-digit
// hexValue in a pay line of the machine is enough. A null draw date is an error too, although a
// missing one gives the epoch, and -3 fails because the reward quantity is unsigned.
TEST_F(PathElementTest, ValuesThatDoNotConvertFailTheRead) {
    struct Case {
        const char* json;
        const char* key;
    };
    const Case cases[] = {
        {R"({"gameId": null})", "gameId"},
        {R"({"rewardQuantity": -3})", "rewardQuantity"},
        {R"({"drawDate": null})", "drawDate"},
        {R"({"drawDate": "soon"})", "drawDate"},
        {R"({"isWinner": "maybe"})", "isWinner"},
        {R"({"prize": {"prizeValue": null}})", "prizeValue"},
        {R"({"machine": {"payLineDefinitions": [{"hexValue": "0xFF"}]}})", "hexValue"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.json);
        // Another exception type would not be caught here and would end the test at that case. The
        // trace above adds the JSON text to each failure message.
        try {
            Read(c.json);
            ADD_FAILURE() << "read without error";
        } catch (const SerializationException& e) {
            // The quotation marks around the key are part of the search, so a message about
            // kenoGameId would not pass for gameId.
            EXPECT_NE(std::string(e.what()).find(std::string("\"") + c.key + "\""), std::string::npos)
                << e.what();
        }
    }
}

}  // namespace
