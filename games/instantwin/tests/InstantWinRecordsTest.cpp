/*
 * Feeds JSON text to the slot machine, spin result, scratch board and reel sprite sheet records
 * and checks the fields that come out. Much of the interest lies in partial input: which absent
 * keys become an empty list, a zero, a null pointer or a default object, and so what a reader may
 * use without a check. Text that cannot be read has to end in a SerializationException instead of
 * a half-filled record. The tests share no state, and each one builds its own records from
 * literals.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/testing/EngineTest.h"
#include "framework/data/SerializationUtil.h"
#include "games/instantwin/scratch/DynamicScratchCardBoardVO.h"
#include "games/instantwin/slots/SlotMachineVO.h"
#include "games/instantwin/slots/SlotPlayResultVO.h"
#include "games/instantwin/slots/SlotReelSpriteSheetVO.h"

using Tarsil::Data::SerializationException;
using Tarsil::Data::SerializationUtil;
using Vexlo::Lotto::Data::DynamicScratchCardBoardVO;
using namespace Vexlo::Lotto::Game;

namespace {

// Adds nothing to EngineTest; it only gives these tests a suite name of their own.
class InstantWinRecordsTest : public Engine::Testing::EngineTest {};

TEST_F(InstantWinRecordsTest, AMachineReadsEveryKeyFromItsJsonText) {
    // Several keys differ from the fields they fill: "tournament" sets IsTournament,
    // "spriteSheetPath" sets ReelSpriteSheetPath and "imageNames" sets ReelImageNames. Renaming a
    // field must leave its JSON key alone.
    auto machine = Make<SlotMachineVO>(R"({"id": 9, "name": "Fruit", "businessUnitId": 4, "tournament": true,
        "visibleRowCount": 3, "reelCount": 5, "spriteSheetPath": "sheet.png", "spriteSheetJsonPath": "sheet.json",
        "backgroundPath": "bg.png", "logoPath": "logo.png", "imageNames": ["cherry", "bell"],
        "reelDefinitions": [{"symbols": [0, 1, 1], "position": 2}],
        "payLineDefinitions": [{"id": 1, "hexValue": "##FF8000", "payLine": [0, 1, 2, 1, 0]}, {"id": 2}],
        "startingScore": 1000, "maxBetPerLine": 5, "scoreThreshold": 50, "getCoinsAmount": 500})");
    EXPECT_EQ(machine->Id, 9);
    EXPECT_EQ(machine->Name, "Fruit");
    EXPECT_EQ(machine->BusinessUnitId, 4);
    EXPECT_TRUE(machine->IsTournament);
    EXPECT_EQ(machine->VisibleRowCount, 3);
    EXPECT_EQ(machine->ReelCount, 5);
    EXPECT_EQ(machine->ReelSpriteSheetPath, "sheet.png");
    EXPECT_EQ(machine->ReelSpriteSheetJSONPath, "sheet.json");
    EXPECT_EQ(machine->BackgroundPath, "bg.png");
    EXPECT_EQ(machine->LogoPath, "logo.png");
    EXPECT_EQ(machine->ReelImageNames, (std::vector<std::string>{"cherry", "bell"}));
    ASSERT_EQ(machine->ReelDefinitions.size(), 1u);
    EXPECT_EQ(machine->ReelDefinitions[0]->Symbols, (std::vector<int32_t>{0, 1, 1}));
    ASSERT_EQ(machine->PayLineDefinitions.size(), 2u);
    const auto& line = *machine->PayLineDefinitions[0];
    EXPECT_EQ(line.ID, 1);
    // The colour is read even though the text starts with two hash signs. FF is 255, so red is
    // 255/255 = 1; 80 is 128, so green is 128/255; 00 gives blue 0. No alpha digits are given, and
    // alpha comes out as 1.
    EXPECT_FLOAT_EQ(line.LineColor.r, 1);
    EXPECT_FLOAT_EQ(line.LineColor.g, 128 / 255.0f);
    EXPECT_FLOAT_EQ(line.LineColor.b, 0);
    EXPECT_FLOAT_EQ(line.LineColor.a, 1);
    EXPECT_EQ(line.PayLine, (std::vector<int32_t>{0, 1, 2, 1, 0}));
    // The second pay line has no "hexValue", so its colour stays clear; an absent colour is not an
    // error.
    EXPECT_EQ(machine->PayLineDefinitions[1]->LineColor, Engine::Color::clear());
    EXPECT_EQ(machine->StartingScore, 1000);
    EXPECT_EQ(machine->MaxBetPerLine, 5);
    EXPECT_EQ(machine->ScoreThreshold, 50);
    EXPECT_EQ(machine->GetCoinsAmount, 500);

    // A colour that is present but unreadable is refused, and the exception leaves the whole
    // machine's construction, so one bad pay line yields no machine at all.
    EXPECT_THROW(Make<SlotMachineVO>(R"({"payLineDefinitions": [{"hexValue": "0xFFFF"}]})"),
                 SerializationException);
}

TEST_F(InstantWinRecordsTest, ASpinResultHoldsAPrizeEvenWithoutOne) {
    auto bare = SerializationUtil::DeserializeFromJSONString<SlotPlayResultVO>("{}");
    ASSERT_NE(bare->Prize, nullptr);
    // The name is an optional that holds an empty string. An optional without a value would not
    // compare equal here, so readers of a bare result get "" and not nullopt.
    EXPECT_EQ(bare->Prize->Name, std::optional<std::string>(""));
    // Unlike the prize, the payout result stays null when its key is absent, so it needs a check
    // before use.
    EXPECT_EQ(bare->PayoutResult, nullptr);
    EXPECT_TRUE(bare->ReelResults.empty());

    auto cash = SerializationUtil::DeserializeFromJSONString<SlotPlayResultVO>(
        R"({"prize": {"name": "Cash", "prizeValue": 5}, "spriteSheetPath": "s.png", "spriteSheetJsonPath": "s.json"})");
    EXPECT_EQ(cash->Prize->Name, std::optional<std::string>("Cash"));
    EXPECT_EQ(cash->Prize->PrizeValue, 5u);
    EXPECT_EQ(cash->ReelSpriteSheetPath, "s.png");
    EXPECT_EQ(cash->ReelSpriteSheetJSONPath, "s.json");
}

TEST_F(InstantWinRecordsTest, AScratchBoardFromJsonTextAlwaysHasBothLists) {
    auto empty = Make<DynamicScratchCardBoardVO>("{}");
    EXPECT_TRUE(empty->WinningNumbers.empty());
    EXPECT_TRUE(empty->Squares.empty());
    auto board = Make<DynamicScratchCardBoardVO>(
        R"({"winningNumbers": [3], "squares": [{"value": 3, "multiplier": true}, {"prizeValue": 8589934592}]})");
    // The first square leaves out "matched" and "prizeValueType", which read as false and "".
    EXPECT_EQ(board->WinningNumbers, (std::vector<int32_t>{3}));
    ASSERT_EQ(board->Squares.size(), 2u);
    EXPECT_TRUE(board->Squares[0]->Multiplier);
    EXPECT_FALSE(board->Squares[0]->Matched);
    EXPECT_EQ(board->Squares[0]->PrizeValueType, "");
    // 8589934592 is 2 to the power 33; a 32-bit field would cut it down to 0, so this pins the
    // wider type.
    EXPECT_EQ(board->Squares[1]->PrizeValue, 8589934592ULL);
}

}  // namespace

// The fixture can still be used here, since names from an unnamed namespace stay visible in the
// rest of the same source file.
TEST_F(InstantWinRecordsTest, AReelFrameMapReadsEachNamedRectangleAndRefusesText) {
    SlotReelSpriteSheetVO sheet(R"({"frames": {"cherry": {"frame": {"x": 0, "y": 16, "w": 32, "h": 8}},
        "bell": {"frame": {"x": 32}}, "bar": {}}, "meta": {"size": {"w": 64}}})");
    // Only the entries under "frames" count as sprites; "meta" beside them adds none.
    ASSERT_EQ(sheet.Sprites.size(), 3u);
    const auto& cherry = *sheet.Sprites.At("cherry")->Frame;
    EXPECT_EQ(std::vector<int32_t>({cherry.X, cherry.Y, cherry.W, cherry.H}),
              std::vector<int32_t>({0, 16, 32, 8}));
    // "bell" gives only x, and its missing width reads as 0.
    EXPECT_EQ(sheet.Sprites.At("bell")->Frame->W, 0);
    // A named entry without a "frame" is kept in the map with a null Frame, so finding a name does
    // not mean it has a rectangle.
    EXPECT_FALSE(sheet.Sprites.At("bar")->Frame);
    EXPECT_TRUE(SlotReelSpriteSheetVO("{}").Sprites.Empty());
    // An error page delivered in place of the sheet must throw and not pass for a sheet without
    // sprites, which is what "{}" gives.
    EXPECT_THROW(SlotReelSpriteSheetVO("<html>not found</html>"), SerializationException);
}
