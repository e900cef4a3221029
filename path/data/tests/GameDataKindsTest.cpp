/*
 * Checks how each kind of game record is filled from JSON and what it holds when keys are missing.
 * Tests parse short texts through Read and compare members; long lists of keys go through tables
 * of keys and member pointers. Several kinds have members named like those of GameDataVO,
 * InstantWinGameDataVO or the INodeData interface, so a cast or a qualified name picks the one
 * meant. Defaults differ by kind: missing text may be empty or nullopt, a missing card null or an
 * empty card, a missing colour clear, green, white or nullopt.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/testing/EngineTest.h"
#include "framework/data/SerializationUtil.h"
#include "path/data/BingoCardGameDataVO.h"
#include "path/data/DorovedarOredCardGameDataVO.h"
#include "path/data/InstantWinGamePrizeVO.h"
#include "path/data/KenoCardGameDataVO.h"
#include "path/data/LottoCardGameDataVO.h"
#include "path/data/PowerBallGameDataVO.h"
#include "path/data/ScratchCardGameDataVO.h"
#include "path/data/TicTacToeCardGameDataVO.h"
#include "path/data/tests/ColorExpect.h"

using Tarsil::Data::SerializationException;
using Tarsil::Data::SerializationUtil;
using Vexlo::Lotto::Data::INodeData;
using Vexlo::Lotto::Data::PrizeType;
using namespace Vexlo::Lotto::AppLobby;
using namespace PathDataTesting;

namespace {

using Text = std::optional<std::string>;

class GameDataKindsTest : public Engine::Testing::EngineTest {};

// The caller names the record type, since it appears only in the result.
template <typename T>
std::shared_ptr<T> Read(const std::string& json) {
    return SerializationUtil::DeserializeFromJSONString<T>(json);
}

// {"key": "key-value", ...} for the given keys.
std::string EachKeyItsOwnText(const std::vector<const char*>& keys) {
    // A length above 1 means that a pair follows the opening brace, so a comma is due. For keys a
    // and b the result is {"a": "a-value","b": "b-value"}. Keys are inserted without escaping and
    // so must not contain quotes or backslashes.
    std::string json = "{";
    for (const char* key : keys)
        json += std::string(json.size() > 1 ? "," : "") + "\"" + key + "\": \"" + key + "-value\"";
    return json + "}";
}

TEST_F(GameDataKindsTest, LottoCardDataReadsItsKeysAfterTheGameData) {
    // Mixes a key of the general game data, the name, with the lotto keys, so one pass must fill
    // both levels. The last pick is the text "3", which has to come out as the number 3.
    auto lotto = Read<LottoCardGameDataVO>(R"({"name": "Lotto", "lottoGameId": 3,
        "cardBackgroundColor": "0x0000FFFF", "numberColor": "0x000000FF",
        "bannerImagePath": "banner.png", "selectedNumberImagePath": "sel.png",
        "numbersToPick": 5, "numbersToPickFrom": 40, "secondaryNumbersToPick": 1,
        "secondaryNumbersToPickFrom": 10, "powerNumber": 4, "jackpotAmount": 1000000, "multiplier": 3,
        "cardPicks": [1, 2, "3"]})");
    EXPECT_EQ(lotto->Name, Text("Lotto"));
    EXPECT_EQ(lotto->LottoGameId, 3);
    ExpectColor(lotto->CardBackgroundColor, Engine::Color::blue());
    ExpectColor(lotto->NumberColor, Engine::Color::black());
    EXPECT_EQ(lotto->BannerImagePath, "banner.png");
    EXPECT_EQ(lotto->SelectedNumberImagePath, "sel.png");
    EXPECT_EQ(lotto->NumbersToPick, 5);
    EXPECT_EQ(lotto->NumbersToPickFrom, 40);
    EXPECT_EQ(lotto->SecondaryNumbersToPick, 1);
    EXPECT_EQ(lotto->SecondaryNumbersToPickFrom, 10);
    EXPECT_EQ(lotto->PowerNumber, 4);
    EXPECT_EQ(lotto->JackpotAmount, 1000000);
    EXPECT_EQ(lotto->Multiplier, 3);
    EXPECT_EQ(lotto->CardPicks, (std::vector<int32_t>{1, 2, 3}));

    // Its own values: through the interface the picks read 0.
    const INodeData& node = *lotto;
    EXPECT_EQ(node.NumbersToPick(), 0);
    EXPECT_EQ(node.NumbersToPickFrom(), 0);
    EXPECT_EQ(node.SecondaryNumbersToPick(), 0);
    EXPECT_EQ(node.SecondaryNumbersToPickFrom(), 0);
    EXPECT_EQ(node.PowerNumber(), 0);
}

TEST_F(GameDataKindsTest, LottoCardDataWithoutItsKeysIsGreenWhiteEmptyAndZero) {
    // The banner is null and the selected-number image is missing, and both must end as empty text
    // rather than nullopt.
    auto lotto = Read<LottoCardGameDataVO>(R"({"secondaryNumbersToPick": 1, "bannerImagePath": null})");
    // Lotto's colours have visible defaults, unlike the clear ones of the power-ball and
    // scratch-card records.
    ExpectColor(lotto->CardBackgroundColor, Engine::Color::green());
    ExpectColor(lotto->NumberColor, Engine::Color::white());
    EXPECT_EQ(lotto->BannerImagePath, "");
    EXPECT_EQ(lotto->SelectedNumberImagePath, "");
    // A power-prize card without a chosen power number.
    EXPECT_EQ(lotto->SecondaryNumbersToPick, 1);
    EXPECT_EQ(lotto->PowerNumber, 0);
    EXPECT_EQ(lotto->JackpotAmount, 0);
    EXPECT_EQ(lotto->Multiplier, 0);
    EXPECT_TRUE(lotto->CardPicks.empty());
}

TEST_F(GameDataKindsTest, PowerBallTextsComeFromTheirUnderscoredKeysAndDefaultToEmpty) {
    using Member = std::string PowerBallGameDataVO::*;
    // Keys and members are spelled differently, so the table states the mapping outright. A new
    // text joins the filled and the empty check by adding one row.
    const std::pair<const char*, Member> texts[] = {
        {"logo_image_path", &PowerBallGameDataVO::LogoImagePath},
        {"ball_image_path", &PowerBallGameDataVO::BallImagePath},
        {"background_image_path", &PowerBallGameDataVO::BackgroundImagePath},
        {"tube_foreground_image_path", &PowerBallGameDataVO::TubeForegroundImagePath},
        {"tube_background_image_path", &PowerBallGameDataVO::TubeBackgroundImagePath},
        {"launch_button_image_path", &PowerBallGameDataVO::LaunchButtonImagePath},
        {"spring_image_path", &PowerBallGameDataVO::SpringImagePath},
        {"big_prize_image_path", &PowerBallGameDataVO::BigPrizeImagePath},
        {"big_prize_starburst_image_path", &PowerBallGameDataVO::BigPrizeStarburstImagePath},
        {"big_prize_cup_outline_image_path", &PowerBallGameDataVO::BigPrizeCupOutlineImagePath},
        {"bumper_large_line", &PowerBallGameDataVO::BumperLargeLine},
        {"bumper_triangle", &PowerBallGameDataVO::BumperTriangle},
        {"bumper_small_line", &PowerBallGameDataVO::BumperSmallLine},
        {"bumper_med_line", &PowerBallGameDataVO::BumperMedLine},
        {"small_star", &PowerBallGameDataVO::SmallStar},
        {"ball_target", &PowerBallGameDataVO::BallTarget},
        {"splash_image_path", &PowerBallGameDataVO::SplashImagePath},
    };
    std::vector<const char*> keys;
    for (const auto& [key, member] : texts)
        keys.push_back(key);
    // All the keys go into one text, each with a value made from its own name, so two swapped
    // members would show.
    auto full = Read<PowerBallGameDataVO>(EachKeyItsOwnText(keys));
    auto empty = Read<PowerBallGameDataVO>("{}");
    // The full and the empty record are checked in the same pass, which gives every row both its
    // value and its default.
    for (const auto& [key, member] : texts) {
        EXPECT_EQ((*full).*member, std::string(key) + "-value") << key;
        EXPECT_EQ((*empty).*member, "") << key;
    }
    EXPECT_EQ(empty->PowerNumber, 0);
}

TEST_F(GameDataKindsTest, PowerBallColoursComeFromTheirKeysAndDefaultToClear) {
    using Member = Engine::Color PowerBallGameDataVO::*;
    const std::pair<const char*, Member> colours[] = {
        {"ballNumberLabelFaceColor", &PowerBallGameDataVO::BallNumberLabelFaceColor},
        {"ballNumberLabelOutlineColor", &PowerBallGameDataVO::BallNumberLabelOutlineColor},
        {"prizeLabelFaceColor", &PowerBallGameDataVO::PrizeLabelFaceColor},
        {"loader_background_color", &PowerBallGameDataVO::LoaderBackgroundColor},
        {"primaryGlowColour", &PowerBallGameDataVO::PrimaryGlowColour},
        {"secondaryGlowColour", &PowerBallGameDataVO::SecondaryGlowColour},
        {"bgPrizeGlowColour", &PowerBallGameDataVO::BigPrizeGlowColour},
    };
    auto empty = Read<PowerBallGameDataVO>("{}");
    for (const auto& [key, member] : colours) {
        SCOPED_TRACE(key);
        // A fresh record per key, so that only one colour is set at a time. The four bytes 11, 22,
        // 33 and 44 all differ, so swapped channels fail too.
        auto one = Read<PowerBallGameDataVO>(std::string("{\"") + key + "\": \"0x11223344\"}");
        ExpectColor((*one).*member, {0x11 / 255.0f, 0x22 / 255.0f, 0x33 / 255.0f, 0x44 / 255.0f});
        ExpectColor((*empty).*member, CLEAR);
        // The other six colours must still be clear, which catches a key that fills a second
        // member or the wrong one.
        for (const auto& [other, otherMember] : colours)
            if (otherMember != member) ExpectColor((*one).*otherMember, CLEAR);
    }
}

TEST_F(GameDataKindsTest, PowerBallKeepsItsOwnLogoSplashAndPowerNumberApart) {
    // Gives both spellings of the logo and splash keys with different values, so each member shows
    // which key filled it.
    auto ball = Read<PowerBallGameDataVO>(R"({"logoImagePath": "camel.png", "logo_image_path": "under.png",
        "splashImagePath": "camel-splash.png", "splash_image_path": "under-splash.png", "powerNumber": 9,
        "prizes": [{"prizeValue": 100, "prizeType": {"name": "cash"}}]})");
    // The interface answers from the camel-case key, while the record's own member of the same
    // name holds the underscored one.
    EXPECT_EQ(static_cast<const INodeData&>(*ball).LogoImagePath(), Text("camel.png"));
    EXPECT_EQ(ball->LogoImagePath, "under.png");
    // The record's own SplashImagePath hides the inherited one, so the class name is needed to
    // reach it.
    EXPECT_EQ(ball->GameDataVO::SplashImagePath, Text("camel-splash.png"));
    EXPECT_EQ(ball->SplashImagePath, "under-splash.png");
    EXPECT_EQ(ball->PowerNumber, 9);
    // The 9 went to the record's own member only; the interface still reports 0.
    EXPECT_EQ(static_cast<const INodeData&>(*ball).PowerNumber(), 0);
    // Stops the test if the list is empty, since the next line indexes it.
    ASSERT_EQ(ball->Prizes.size(), 1u);
    EXPECT_EQ(ball->Prizes[0]->PrizeType, PrizeType::Cash);
}

TEST_F(GameDataKindsTest, ScratchCardDataReadsItsThemePrizesAndBoard) {
    using ColourMember = Engine::Color ScratchCardGameDataVO::*;
    const std::pair<const char*, ColourMember> colours[] = {
        {"scratchContainerBorderColor", &ScratchCardGameDataVO::ScratchContainerBorderColor},
        {"scratchContainerFillColor", &ScratchCardGameDataVO::ScratchContainerFillColor},
        {"prizeTypeTextColor", &ScratchCardGameDataVO::PrizeTypeTextColor},
        {"prizeNumberTextColor", &ScratchCardGameDataVO::PrizeNumberTextColor},
        {"prizeMatchTextColor", &ScratchCardGameDataVO::PrizeMatchTextColor},
        {"prizeValueTextColorCash", &ScratchCardGameDataVO::PrizeValueTextColorCash},
        {"prizeValueTextColorTokens", &ScratchCardGameDataVO::PrizeValueTextColorTokens},
        {"titleTextColor", &ScratchCardGameDataVO::TitleTextColor},
    };
    using TextMember = Text ScratchCardGameDataVO::*;
    const std::pair<const char*, TextMember> texts[] = {
        {"cardLogoPath", &ScratchCardGameDataVO::CardLogoPath},
        {"cardBackgroundPath", &ScratchCardGameDataVO::CardBackgroundPath},
        {"scratchBackgroundPath", &ScratchCardGameDataVO::ScratchBackgroundPath},
        {"scratchForegroundPath", &ScratchCardGameDataVO::ScratchForegroundPath},
        {"multiplier5xIcon", &ScratchCardGameDataVO::Multiplier5xIcon},
        {"multiplier10xIcon", &ScratchCardGameDataVO::Multiplier10xIcon},
        {"claimCode", &ScratchCardGameDataVO::ClaimCode},
    };
    std::vector<const char*> textKeys;
    for (const auto& [key, member] : texts)
        textKeys.push_back(key);
    // The claim code travels with the image paths here, because it follows the same rule: text
    // when present, nullopt when missing.
    auto card = Read<ScratchCardGameDataVO>(EachKeyItsOwnText(textKeys));
    auto empty = Read<ScratchCardGameDataVO>("{}");
    for (const auto& [key, member] : texts) {
        EXPECT_EQ((*card).*member, Text(std::string(key) + "-value")) << key;
        EXPECT_EQ((*empty).*member, std::nullopt) << key;
    }
    for (const auto& [key, member] : colours) {
        SCOPED_TRACE(key);
        // One colour per record again. The alpha byte 0x80 is 128, so the expected alpha is
        // 128/255.
        auto one = Read<ScratchCardGameDataVO>(std::string("{\"") + key + "\": \"0xFFFFFF80\"}");
        ExpectColor((*one).*member, {1, 1, 1, 128 / 255.0f});
        ExpectColor((*empty).*member, CLEAR);
    }
    // Without its key the board is a null pointer, so users of the record must test it, while the
    // prize list is simply empty.
    EXPECT_EQ(empty->Board, nullptr);
    EXPECT_TRUE(empty->Prizes.empty());
    EXPECT_EQ(empty->TotalItemCount, 0);
    EXPECT_EQ(empty->CurrentItemCount, 0);
    EXPECT_EQ(empty->InstantWinGameDataVO::ClaimCode, std::nullopt);
    // The single claimCode key fills the record's own member and the inherited one of the same
    // name.
    EXPECT_EQ(card->InstantWinGameDataVO::ClaimCode, Text("claimCode-value"));
}

TEST_F(GameDataKindsTest, AScratchCardsThreePrizeListsHoldTheSamePrizes) {
    // One prizes key feeds three lists. The first prize has no type and the second a "Monetary"
    // one, so the comparison below covers both outcomes.
    auto card = Read<ScratchCardGameDataVO>(R"({"totalItemCount": 10, "currentItemCount": 3,
        "prizes": [{"prizeValue": 5}, {"prizeValue": 20, "prizeType": {"name": "Monetary"}}],
        "board": {"winningNumbers": [7, 9], "squares": [{"value": 7, "prizeValue": 20, "prizeValueType": "cash",
                  "matched": true, "luckySevensTrigger": true, "multiplier": false}]}})");
    EXPECT_EQ(card->TotalItemCount, 10);
    EXPECT_EQ(card->CurrentItemCount, 3);
    const auto& node = *static_cast<const INodeData&>(*card).Prizes();
    // The record's own Prizes hides this inherited list, hence the qualified name.
    const auto& instantWin = card->InstantWinGameDataVO::Prizes;
    // The size checks are ASSERTs because the loop below indexes all three lists up to 2.
    ASSERT_EQ(card->Prizes.size(), 2u);
    ASSERT_EQ(node.size(), 2u);
    ASSERT_EQ(instantWin.size(), 2u);
    for (size_t i = 0; i < 2; ++i) {
        // Compares values, not pointers, so the test holds whether or not the lists share their
        // prize objects.
        EXPECT_EQ(card->Prizes[i]->PrizeValue, node[i]->PrizeValue);
        EXPECT_EQ(card->Prizes[i]->PrizeValue, instantWin[i]->PrizeValue);
        EXPECT_EQ(card->Prizes[i]->PrizeType, node[i]->PrizeType);
        EXPECT_EQ(card->Prizes[i]->PrizeType, instantWin[i]->PrizeType);
    }
    EXPECT_EQ(card->Prizes[1]->PrizeType, PrizeType::Cash);
    ASSERT_NE(card->Board, nullptr);
    EXPECT_EQ(card->Board->WinningNumbers, (std::vector<int32_t>{7, 9}));
    ASSERT_EQ(card->Board->Squares.size(), 1u);
    // The key luckySevensTrigger has one more letter than the member LuckySevenTrigger, so the two
    // must not be matched by name.
    const auto& square = *card->Board->Squares[0];
    EXPECT_EQ(square.Value, 7);
    EXPECT_EQ(square.PrizeValue, 20u);
    EXPECT_EQ(square.PrizeValueType, "cash");
    EXPECT_TRUE(square.Matched);
    EXPECT_TRUE(square.LuckySevenTrigger);
    EXPECT_FALSE(square.Multiplier);

    // A board that is an array instead of an object counts as no board.
    EXPECT_EQ(Read<ScratchCardGameDataVO>(R"({"board": [1, 2]})")->Board, nullptr);
    // An empty object, by contrast, makes a real board with empty lists, so a non-null board may
    // still have no squares.
    auto emptyBoard = Read<ScratchCardGameDataVO>(R"({"board": {}})")->Board;
    ASSERT_NE(emptyBoard, nullptr);
    EXPECT_TRUE(emptyBoard->WinningNumbers.empty());
    EXPECT_TRUE(emptyBoard->Squares.empty());
}

TEST_F(GameDataKindsTest, APrizeTypeIsCashWhenItsNameContainsCashOrMonetary) {
    struct Case {
        const char* json;
        PrizeType type;
    };
    // The match ignores case and looks inside longer names, so "CASH MONETARY" and "MonetaryAward"
    // are cash. "a" and "on" fix its direction: each is a piece of "cash" or "monetary", but the
    // name must contain the word, not the reverse. Everything else, a missing type included, falls
    // to tokens.
    const Case cases[] = {
        {R"({"prizeType": {"name": "Cash"}})", PrizeType::Cash},
        {R"({"prizeType": {"name": "monetary"}})", PrizeType::Cash},
        {R"({"prizeType": {"name": "CASH MONETARY"}})", PrizeType::Cash},
        {R"({"prizeType": {"name": "cash prize"}})", PrizeType::Cash},
        {R"({"prizeType": {"name": "MonetaryAward"}})", PrizeType::Cash},
        {R"({"prizeType": {"name": ""}})", PrizeType::Tokens},
        {R"({"prizeType": {"name": "a"}})", PrizeType::Tokens},
        {R"({"prizeType": {"name": "on"}})", PrizeType::Tokens},
        {R"({"prizeType": {"name": "tokens"}})", PrizeType::Tokens},
        {R"({"prizeType": {"name": "bonus"}})", PrizeType::Tokens},
        {R"({"prizeType": "Cash"})", PrizeType::Tokens},  // not an object: no type, so tokens
        {"{}", PrizeType::Tokens},
    };
    for (const auto& c : cases) {
        auto prize = Read<InstantWinGamePrizeVO>(c.json);
        EXPECT_EQ(prize->PrizeType, c.type) << c.json;
    }
}

TEST_F(GameDataKindsTest, APrizeTakesItsValueAndClaimInformation) {
    struct Case {
        const char* json;
        uint64_t value;
        const char* claimCode;
        const char* claimURL;
    };
    // The second value is 2 to the 64th minus 1, the largest a uint64_t holds; reading it through
    // a signed integer or a double would change it. Claim texts end as empty, never null, whether
    // the block is missing, is not an object, or holds a null or no such key.
    const Case cases[] = {
        {R"({"prizeValue": 500, "prizeType": {"name": "Cash"}})", 500, "", ""},
        {R"({"prizeValue": 18446744073709551615, "claimInformation": {"claimCode": "C", "claimUrl": "https://c"}})",
         18446744073709551615ULL, "C", "https://c"},
        {R"({"claimInformation": {"claimUrl": null}})", 0, "", ""},
        {R"({"claimInformation": "C"})", 0, "", ""},
    };
    for (const auto& c : cases) {
        // The JSON text serves as the label, so a failure shows which input caused it.
        SCOPED_TRACE(c.json);
        auto prize = Read<InstantWinGamePrizeVO>(c.json);
        EXPECT_EQ(prize->PrizeValue, c.value);
        EXPECT_EQ(prize->ClaimCode, c.claimCode);
        EXPECT_EQ(prize->ClaimURL, c.claimURL);
    }
}

TEST_F(GameDataKindsTest, BingoDataReadsItsPayTableCallerNumbersAndCards) {
    // The key payTable appears at two levels with different shapes: a list of rows for the game
    // and a plain text inside the card.
    auto bingo =
        Read<BingoCardGameDataVO>(R"({"payTable": [{"name": "Line", "prizeType": "MONETARY", "amount": 5}],
        "pickedNumbers": [3, 14, 15],
        "cardOne": {"payTable": "pt", "width": 5, "height": 5, "squares": [{"value": 12, "matched": true}, {}]},
        "prizes": [{"prizeValue": 1}]})");
    ASSERT_EQ(bingo->PaytableData.size(), 1u);
    EXPECT_EQ(bingo->PaytableData[0]->Name, Text("Line"));
    EXPECT_EQ(bingo->PaytableData[0]->PrizeType, Text("MONETARY"));
    EXPECT_EQ(bingo->PaytableData[0]->Amount, 5);
    EXPECT_EQ(bingo->CallerNumbers, (std::vector<int32_t>{3, 14, 15}));
    ASSERT_NE(bingo->CardOne, nullptr);
    EXPECT_EQ(bingo->CardOne->Paytable, Text("pt"));
    // The card is 5 by 5 but carries two squares; reading does not compare the two, so code that
    // walks the grid cannot take 25 squares for granted.
    EXPECT_EQ(bingo->CardOne->Width, 5);
    EXPECT_EQ(bingo->CardOne->Height, 5);
    ASSERT_EQ(bingo->CardOne->Squares.size(), 2u);
    EXPECT_EQ(bingo->CardOne->Squares[0]->CardNumber, 12);
    EXPECT_TRUE(bingo->CardOne->Squares[0]->IsWinner);
    // The second square was an empty object: it keeps its place in the list and reads as number 0,
    // not matched.
    EXPECT_EQ(bingo->CardOne->Squares[1]->CardNumber, 0);
    EXPECT_FALSE(bingo->CardOne->Squares[1]->IsWinner);
    // The text has no second card, so this pointer is null while the first is set.
    EXPECT_EQ(bingo->CardTwo, nullptr);
    EXPECT_EQ(bingo->Prizes.size(), 1u);
    // The interface's board values are never filled for tile records.
    EXPECT_EQ(static_cast<const INodeData&>(*bingo).CardOne(), nullptr);
    // The interface's pay table is nullopt although the record's own list has a row.
    EXPECT_EQ(static_cast<const INodeData&>(*bingo).PaytableData(), std::nullopt);

    auto empty = Read<BingoCardGameDataVO>("{}");
    EXPECT_TRUE(empty->PaytableData.empty());
    EXPECT_TRUE(empty->CallerNumbers.empty());
    EXPECT_EQ(empty->CardOne, nullptr);
}

TEST_F(GameDataKindsTest, TicTacToeDataReadsItsPayTableAndBoard) {
    // The squares are plain texts here, not objects as in bingo. The third is empty and must stay
    // in the list, or later squares would shift.
    auto game = Read<TicTacToeCardGameDataVO>(
        R"({"payTable": [{"amount": 3}], "card": {"payTable": "p", "width": 3, "height": 3, "squares": ["X", "O", ""]}})");
    ASSERT_EQ(game->PaytableData.size(), 1u);
    EXPECT_EQ(game->PaytableData[0]->Amount, 3);
    // A pay-table row may lack its name; it is then nullopt while the amount still reads.
    EXPECT_EQ(game->PaytableData[0]->Name, std::nullopt);
    ASSERT_NE(game->BoardData, nullptr);
    EXPECT_EQ(game->BoardData->Width, 3);
    EXPECT_EQ(game->BoardData->Squares, (std::vector<std::string>{"X", "O", ""}));
    // The interface has a method of the same name, and it stays null though the record's own board
    // is filled.
    EXPECT_EQ(static_cast<const INodeData&>(*game).BoardData(), nullptr);

    auto empty = Read<TicTacToeCardGameDataVO>("{}");
    EXPECT_TRUE(empty->PaytableData.empty());
    EXPECT_EQ(empty->BoardData, nullptr);
}

TEST_F(GameDataKindsTest, CrosswordDataDefaultsItsImagesToEmptyAndItsCardToAnEmptyCard) {
    // The logo is given as empty text and the other images are missing; all of them must read as
    // empty.
    auto empty = Read<DorovedarOredCardGameDataVO>(R"({"logoImagePath": ""})");
    EXPECT_EQ(empty->LogoImagePath, "");
    EXPECT_EQ(empty->SplashImagePath, "");
    // The record's own splash and the inherited one differ when the key is missing: empty text
    // here, nullopt there.
    EXPECT_EQ(empty->GameDataVO::SplashImagePath, std::nullopt);
    EXPECT_EQ(empty->GameBackgroundImagePath, "");
    EXPECT_EQ(empty->ScratchForegroundImagePath, "");
    // Unlike the bingo and tic-tac-toe boards, a missing card still gives an object, with width 0
    // and no squares, so it can be used without a null test.
    ASSERT_NE(empty->CrosswordCardData, nullptr);
    EXPECT_EQ(empty->CrosswordCardData->Width, 0);
    EXPECT_TRUE(empty->CrosswordCardData->Squares.empty());
    EXPECT_TRUE(empty->PaytableData.empty());
    EXPECT_TRUE(empty->PickedLetters.empty());
    ExpectColor(empty->BoardBGColor, CLEAR);

    // The background and foreground images come from keys named cardBackgroundPath and
    // scratchForegroundPath. Each colour is one step up from the one before, so a swapped pair
    // fails below.
    auto full = Read<DorovedarOredCardGameDataVO>(R"({"splashImagePath": "s.png", "logoImagePath": "l.png",
        "cardBackgroundPath": "bg.png", "scratchForegroundPath": "fg.png", "boardBgColor": "0x010203FF",
        "scratchAreaBgColor": "0x020304FF", "scratchLetterTextColor": "0x030405FF", "squareMatchedBgColor": "0x040506FF",
        "squareMatchedFullBgColor": "0x050607FF", "squareNormalBgColor": "0x060708FF", "titleTextColor": "0x070809FF",
        "payTable": [{"name": "Word"}], "card": {"width": 2, "height": 1,
        "squares": [{"letter": "A", "matchedStatus": 2}, {"letter": null}]}, "pickedLetters": ["A", "B"]})");
    EXPECT_EQ(full->SplashImagePath, "s.png");
    // When the key is present, it fills both splash members with the same text.
    EXPECT_EQ(full->GameDataVO::SplashImagePath, Text("s.png"));
    EXPECT_EQ(full->LogoImagePath, "l.png");
    EXPECT_EQ(full->GameBackgroundImagePath, "bg.png");
    EXPECT_EQ(full->ScratchForegroundImagePath, "fg.png");
    // The order must follow the colours in the JSON above, because the loop works out the expected
    // value from the index.
    const Engine::Color DorovedarOredCardGameDataVO::*colours[] = {
        &DorovedarOredCardGameDataVO::BoardBGColor,
        &DorovedarOredCardGameDataVO::ScratchAreaBgColor,
        &DorovedarOredCardGameDataVO::ScratchLetterTextColor,
        &DorovedarOredCardGameDataVO::SquareMatchedBgColor,
        &DorovedarOredCardGameDataVO::SquareMatchedFullBgColor,
        &DorovedarOredCardGameDataVO::SquareNormalBgColor,
        &DorovedarOredCardGameDataVO::TitleTextColor};
    // Index 0 expects bytes 1, 2, 3 from 0x010203FF and index 6 expects 7, 8, 9 from 0x070809FF;
    // alpha is always full.
    for (int i = 0; i < 7; ++i)
        ExpectColor((*full).*colours[i], {(i + 1) / 255.0f, (i + 2) / 255.0f, (i + 3) / 255.0f, 1});
    ASSERT_EQ(full->PaytableData.size(), 1u);
    EXPECT_EQ(full->PaytableData[0]->Name, Text("Word"));
    ASSERT_EQ(full->CrosswordCardData->Squares.size(), 2u);
    EXPECT_EQ(full->CrosswordCardData->Squares[0]->Letter, Text("A"));
    EXPECT_EQ(full->CrosswordCardData->Squares[0]->MatchedStatus, 2);
    // A null letter stays nullopt instead of turning into empty text.
    EXPECT_EQ(full->CrosswordCardData->Squares[1]->Letter, std::nullopt);
    EXPECT_EQ(full->PickedLetters, (std::vector<std::string>{"A", "B"}));
    // Here the record's own logo and the interface's agree, since both come from logoImagePath.
    EXPECT_EQ(static_cast<const INodeData&>(*full).LogoImagePath(), Text("l.png"));
}

TEST_F(GameDataKindsTest, KenoCardDataKeepsItsColourTextsUnparsed) {
    // Neither "0x123" nor "white" has the eight hex digits used for colours elsewhere, so getting
    // them back unchanged shows that no parsing took place.
    auto keno = Read<KenoCardGameDataVO>(R"({"cardBackgroundColor": "0x123", "numberColor": "white",
        "selectedNumberImagePath": "sel.png", "numbersToPick": 10, "numbersToPickFrom": 80})");
    EXPECT_EQ(keno->CardBackgroundColor, Text("0x123"));
    EXPECT_EQ(keno->NumberColor, Text("white"));
    EXPECT_EQ(keno->SelectedNumberImagePath, Text("sel.png"));
    EXPECT_EQ(keno->NumbersToPick, 10);
    EXPECT_EQ(keno->NumbersToPickFrom, 80);
    // As with lotto, the number to pick is not passed on through the interface.
    EXPECT_EQ(static_cast<const INodeData&>(*keno).NumbersToPick(), 0);

    auto empty = Read<KenoCardGameDataVO>("{}");
    // Because the colours are kept as text, a missing one is nullopt, not a default colour;
    // whoever uses them has to handle both that and text that is no colour.
    EXPECT_EQ(empty->CardBackgroundColor, std::nullopt);
    EXPECT_EQ(empty->NumberColor, std::nullopt);
    EXPECT_EQ(empty->SelectedNumberImagePath, std::nullopt);
    EXPECT_EQ(empty->NumbersToPick, 0);
}

}  // namespace
