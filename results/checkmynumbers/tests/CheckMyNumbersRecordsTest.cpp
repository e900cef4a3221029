/*
 * Checks how the JSON answers of the number-checking calls turn into records, without a server or
 * a screen. Strings are deserialised into the menu answer or the drawing answer, and the fields
 * are compared with their expected values or defaults. The main trap is time: the same millisecond
 * value reads as Eastern time in some fields and as UTC in another. The remaining tests cover the
 * binding events of a menu item and its construction from results data.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/testing/EngineTest.h"
#include "framework/data/BindingHelper.h"
#include "framework/data/SerializationUtil.h"
#include "results/checkmynumbers/CheckMyNumbersEntrySRVO.h"
#include "results/checkmynumbers/CheckMyNumbersMenuItemData.h"
#include "results/checkmynumbers/CheckMyNumbersResultsInitData.h"
#include "results/checkmynumbers/CheckMyNumbersSRVO.h"
#include "results/checkmynumbers/CheckMyNumbersTileEntryData.h"

namespace {

using Tarsil::Data::SerializationUtil;
using Tarsil::System::DateTime;
using namespace Vexlo::Lotto::CheckMyNumbers;

// Adds nothing to the engine fixture; it exists to give these tests a name of their own.
class CheckMyNumbersRecordsTest : public Engine::Testing::EngineTest {};

// 2017-01-01 00:00 UTC and 2016-12-16 23:00 UTC, both outside daylight-saving time.
constexpr int64_t NEW_YEAR_2017 = 1483228800000;
constexpr int64_t DEC_16_2016_23H = 1481929200000;

// New Year 2017 at midnight UTC is 19:00 on 31 December 2016 in Eastern winter time, so a field
// read in the wrong zone lands in another year. One number is put through the menu item, the
// drawing and the entry to pin down each field's zone.
TEST_F(CheckMyNumbersRecordsTest, DatesReadEasternOnMenuItemsAndEntriesButUtcOnTheDrawing) {
    struct Case {
        int64_t ms;
        DateTime menu, tile;
    };
    const Case cases[] = {
        {NEW_YEAR_2017, DateTime(2016, 12, 31, 19, 0, 0), DateTime(2017, 1, 1, 0, 0, 0)},
        {DEC_16_2016_23H, DateTime(2016, 12, 16, 18, 0, 0), DateTime(2016, 12, 16, 23, 0, 0)},
        // A missing date is the epoch; read Eastern it is the evening before.
        {-1, DateTime(1969, 12, 31, 19, 0, 0), DateTime(1970, 1, 1, 0, 0, 0)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ms);
        // A negative value is a signal to leave the key out of the JSON altogether, not a date to
        // send. This is how the missing-date case reaches the default.
        const std::string date = c.ms < 0 ? "" : "\"drawingDate\":" + std::to_string(c.ms) + ",";
        const std::string played = c.ms < 0 ? "" : "\"datePlayed\":" + std::to_string(c.ms);
        auto menu = SerializationUtil::DeserializeFromJSONString<CheckMyNumbersSRVO>(
            "{\"tiles\":[{" + date + "\"earliestDrawingDate\":0}]}");
        ASSERT_EQ(menu->Tiles.size(), 1u);
        EXPECT_EQ(menu->Tiles[0]->DrawingDate, c.menu);
        // An explicit 0 gives the same Eastern evening as a missing drawing date does in the last
        // case.
        EXPECT_EQ(menu->Tiles[0]->EarliestDrawingDate, DateTime(1969, 12, 31, 19, 0, 0));
        auto tile = SerializationUtil::DeserializeFromJSONString<CheckMyNumbersEntrySRVO>(
            "{\"tile\":{" + date + "\"entries\":[{" + played + "}]}}");
        ASSERT_NE(tile->TilesEntry, nullptr);
        EXPECT_EQ(tile->TilesEntry->DrawingDate, c.tile);
        ASSERT_EQ(tile->TilesEntry->Entries.size(), 1u);
        EXPECT_EQ(tile->TilesEntry->Entries[0]->DatePlayed, c.menu) << "played dates read Eastern too";
    }
}

// A missing template differs by record: the menu item holds an empty optional, the drawing an
// empty string. Code that moves a template from one to the other must handle both forms of "none".
TEST_F(CheckMyNumbersRecordsTest, MissingKeysTakeEachRecordsOwnDefaults) {
    auto menu = SerializationUtil::DeserializeFromJSONString<CheckMyNumbersSRVO>(
        R"({"tiles":[{"tileId":7,"name":""},{"template":"standard","multiplierKeys":["M"]}]})");
    ASSERT_EQ(menu->Tiles.size(), 2u);
    const auto& bare = *menu->Tiles[0];
    EXPECT_EQ(bare.TileId, 7);
    // Lets a caller tell a template that was never sent from one that was sent with text.
    EXPECT_FALSE(bare.Template.has_value()) << "a menu item keeps no template";
    EXPECT_EQ(bare.Name, "");
    EXPECT_TRUE(bare.MultiplierKeys.empty());
    EXPECT_TRUE(bare.WinningNumbers.empty());
    EXPECT_FALSE(bare.IsVevazEdede);
    EXPECT_EQ(menu->Tiles[1]->Template, std::optional<std::string>("standard"));
    EXPECT_EQ(menu->Tiles[1]->MultiplierKeys, std::vector<std::string>{"M"});
    EXPECT_EQ(menu->ErrorCode, 0);

    auto tile = SerializationUtil::DeserializeFromJSONString<CheckMyNumbersEntrySRVO>(
        R"({"tile":{"tileId":3,"entries":[{"cashAward":-1,"tokenAward":20},{"userNumbers":[1,2]}]}})");
    const auto& drawing = *tile->TilesEntry;
    EXPECT_EQ(drawing.Template, "") << "a drawing's template reads empty";
    EXPECT_TRUE(drawing.WinningNumbers.empty()) << "a drawing without a result";
    ASSERT_EQ(drawing.Entries.size(), 2u);
    // The -1 must come through unchanged, because it is a marker and not an amount. A missing
    // award reads 0, which means that nothing was won.
    EXPECT_EQ(drawing.Entries[0]->CashReward, -1) << "the jackpot mark";
    EXPECT_EQ(drawing.Entries[0]->TokenAward, 20);
    EXPECT_EQ(drawing.Entries[1]->CashReward, 0);
    EXPECT_EQ(drawing.Entries[1]->UserNumbers, (std::vector<int32_t>{1, 2}));
    EXPECT_EQ(drawing.Entries[1]->Multiplier, "");

    // An answer without the tile key leaves the pointer null, so readers must check it before use.
    auto noTile = SerializationUtil::DeserializeFromJSONString<CheckMyNumbersEntrySRVO>(R"({"errorCode":0})");
    EXPECT_EQ(noTile->TilesEntry, nullptr);
    CheckMyNumbersTileEntryData empty;
    EXPECT_EQ(empty.TileId, 0);
    EXPECT_EQ(empty.DrawingDate, DateTime());
    EXPECT_TRUE(empty.Entries.empty());
}

// The answer carries errorCode 500, yet the record shows 0 and still holds its one tile. ErrorCode
// on this record therefore cannot be used to detect a failed call.
TEST_F(CheckMyNumbersRecordsTest, TheEnvelopeIsNotReadSoAServerErrorStillReadsAsAMenu) {
    auto menu = SerializationUtil::DeserializeFromJSONString<CheckMyNumbersSRVO>(
        R"({"errorCode":500,"errorDescription":"down","tiles":[{"tileId":1}]})");
    EXPECT_EQ(menu->ErrorCode, 0);
    EXPECT_EQ(menu->Tiles.size(), 1u);
}

// Setting the same value twice must raise two events. A listener may rely on the repeat, so a
// shortcut that skips unchanged values would break this.
TEST_F(CheckMyNumbersRecordsTest, EverySelectionNotifiesEvenWithoutAChange) {
    auto item = Make<CheckMyNumbersMenuItemData>();
    std::vector<std::string> names;
    // The listener holds a reference to a local vector, so the item must raise no event after the
    // test's scope ends.
    item->Bindings()->OnPropertyChanged.Add(
        [&names](Engine::Object*, const Tarsil::Data::BindingEventArgs& e) {
            names.push_back(e.PropertyName());
        });
    item->SetIsSelected(true);
    item->SetIsSelected(true);
    item->SetIsEnabled(false);
    EXPECT_EQ(names, (std::vector<std::string>{"IsSelected", "IsSelected", "IsEnabled"}));
    EXPECT_TRUE(item->IsSelected());
    item->Dispose();
}

TEST_F(CheckMyNumbersRecordsTest, AMenuItemBuiltFromResultsDataCopiesTheGameAndKeepsNoMultiplierKeys) {
    // The lists are passed by position and several share a type, so their order counts: winning
    // numbers, secondary numbers, logo path, token keys, cash keys, multiplier keys. Swapping two
    // would still compile.
    CheckMyNumbersResultsInitData init(9, "Lucky", DateTime(2020, 1, 2), DateTime(2019, 12, 1), "daily",
                                       {1, 2}, {7}, "logo", {"Pick8"}, {"Pick8Cash"}, {},
                                       std::string("standard"));
    CheckMyNumbersMenuItemData item(init);
    EXPECT_EQ(item.TileId, 9);
    EXPECT_EQ(item.Name, "Lucky");
    EXPECT_EQ(item.DrawingDate, DateTime(2020, 1, 2));
    EXPECT_EQ(item.EarliestDrawingDate, DateTime(2019, 12, 1));
    EXPECT_EQ(item.SecondaryWinningNumbers, std::vector<int32_t>{7});
    EXPECT_EQ(item.CashPayoutKeys, std::vector<std::string>{"Pick8Cash"});
    EXPECT_TRUE(item.MultiplierKeys.empty());
    EXPECT_EQ(item.Template, std::optional<std::string>("standard"));
    // The results data has no jackpot field to copy, so the item built from it reads 0 even for a
    // game that has one.
    EXPECT_EQ(item.JackpotAmount, 0) << "not carried by the results data";
}

}  // namespace
