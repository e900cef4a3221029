/*
 * Fixes the behaviour of the small records that paths pass around: reading them from JSON, filling
 * in defaults, merating one into another and storing arguments in the right fields. Tile data is
 * read by SerializationUtil, which returns a new record or throws, and Update then carries chosen
 * fields from it to an existing path. Optional texts matter throughout, because none and an empty
 * text are different values and some constructors turn one into the other.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/testing/EngineTest.h"
#include "framework/data/SerializationUtil.h"
#include "path/engine/PathControllerTrackingEventVO.h"
#include "path/engine/PathDataVO.h"
#include "path/engine/PathGameTrackingEventVO.h"
#include "path/engine/PathNodeCacheVO.h"
#include "path/engine/UserSelectionVO.h"

using Tarsil::Data::SerializationException;
using Tarsil::Data::SerializationUtil;
using namespace Vexlo::Lotto::Data;

namespace {

using Text = std::optional<std::string>;

class PathRecordsTest : public Engine::Testing::EngineTest {};

TEST_F(PathRecordsTest, TileDataReadsIdNameAndOrientationThenTheDefaults) {
    struct Case {
        const char* json;
        int32_t pathId;
        Text name, orientation, logo;
    };
    // A missing key, a null name and an empty orientation all end in the default: id 0, an empty
    // name, landscape. An id given as text is accepted when it holds a number, so "7" reads as 7.
    const Case cases[] = {
        {R"({"id": 12})", 12, "", "landscape", ""},
        {R"({"id": "7", "name": "Daily", "orientation": "portrait"})", 7, "Daily", "portrait", ""},
        {R"({"name": null, "orientation": ""})", 0, "", "landscape", ""},
        // Keys the record does not read are left alone.
        {R"({"id": 3, "logoImagePath": "x.png", "gameId": 9})", 3, "", "landscape", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.json);
        auto tile = SerializationUtil::DeserializeFromJSONString<PathDataVO>(c.json);
        EXPECT_EQ(tile->PathId, c.pathId);
        EXPECT_EQ(tile->PathName, c.name);
        EXPECT_EQ(tile->Orientation, c.orientation);
        EXPECT_EQ(tile->LogoImagePath, c.logo);
        // The last case sends a gameId of 9 and still gets 0, as the game id is not taken from the
        // JSON.
        EXPECT_EQ(tile->GameId, 0);
        EXPECT_FALSE(tile->IsGiftPack);
    }
}

TEST_F(PathRecordsTest, TileDataThatDoesNotConvertFailsTheRead) {
    // A missing id reads as 0, but an id that is present must convert. Null and "twelve" are no
    // numbers, and 1.0e12 is far above the 32-bit limit of 2147483647.
    for (const char* json : {R"({"id": null})", R"({"id": "twelve"})", R"({"id": 1.0e12})"}) {
        SCOPED_TRACE(json);
        try {
            SerializationUtil::DeserializeFromJSONString<PathDataVO>(json);
            // Reached only when nothing was thrown. It records the failure without ending the
            // loop, so the other texts are still tried.
            ADD_FAILURE() << "read without error";
        } catch (const SerializationException& e) {
            // The message has to name the key in quotes, so that a reader of the log can tell
            // which field was bad.
            EXPECT_NE(std::string(e.what()).find("\"id\""), std::string::npos) << e.what();
        }
    }
}

TEST_F(PathRecordsTest, UpdateTakesOnlyANameAndAnOrientationThatAreNotEmpty) {
    struct Case {
        const char* tileJson;
        Text name, orientation;
    };
    const Case cases[] = {
        {R"({"name": "", "orientation": "landscape"})", "Old", "landscape"},
        {R"({"name": "New"})", "New", "landscape"},  // a tile without orientation reads as landscape
        {R"({"id": 99, "name": "New", "orientation": "portrait"})", "New", "portrait"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tileJson);
        // Every field starts with a value that differs from a tile's defaults, so a field copied
        // by mistake would show. The first case keeps "Old" because its name is empty, while its
        // landscape replaces portrait.
        PathDataVO path(12, "Old", "logo.png", "portrait", true);
        path.SharedToken = "tok";
        path.SetGameId(4);
        auto tile = SerializationUtil::DeserializeFromJSONString<PathDataVO>(c.tileJson);
        path.Update(*tile);
        EXPECT_EQ(path.PathName, c.name);
        EXPECT_EQ(path.Orientation, c.orientation);
        // The third tile carries id 99, and the path still keeps 12: an update does not change
        // which path this is.
        EXPECT_EQ(path.PathId, 12);
        EXPECT_EQ(path.LogoImagePath, Text("logo.png"));
        EXPECT_EQ(path.GameId, 4);
        EXPECT_EQ(path.SharedToken, "tok");
        EXPECT_TRUE(path.IsGiftPack);
    }
}

TEST_F(PathRecordsTest, TheTwoCreationsApplyDefaultsOrLeaveTheTextsNone) {
    // This constructor replaces missing texts: no name becomes an empty one and no orientation
    // becomes landscape.
    PathDataVO tile(5, std::nullopt, "", std::nullopt, false);
    EXPECT_EQ(tile.PathId, 5);
    EXPECT_EQ(tile.PathName, Text(""));
    EXPECT_EQ(tile.LogoImagePath, Text(""));
    EXPECT_EQ(tile.Orientation, Text("landscape"));

    PathDataVO shortcut(6, "Power", "p.png", "portrait", false);
    EXPECT_EQ(shortcut.Orientation, Text("portrait"));
    EXPECT_EQ(shortcut.PathName, Text("Power"));

    // The constructor that takes a game id leaves the texts as none. Code that reads them from
    // such a record has to allow for a missing value, not just an empty one.
    PathDataVO gift(8, 31, true, true);
    EXPECT_EQ(gift.PathId, 8);
    EXPECT_EQ(gift.GameId, 31);
    EXPECT_TRUE(gift.IsGiftPack);
    EXPECT_TRUE(gift.IsLastItem);
    EXPECT_EQ(gift.PathName, std::nullopt);
    EXPECT_EQ(gift.LogoImagePath, std::nullopt);
    EXPECT_EQ(gift.Orientation, std::nullopt);
    // Zero is stored like any other game id and replaces the 31.
    gift.SetGameId(0);
    EXPECT_EQ(gift.GameId, 0);
}

TEST_F(PathRecordsTest, UserSelectionShowsTheOptionsThatHaveLabels) {
    struct Case {
        Text back, cont;
        bool close;
        bool showBack, showContinue;
    };
    // A back or continue option shows only if its label is neither none nor empty. The close
    // option follows its own flag and does not depend on the labels.
    const Case cases[] = {
        {"", "", false, false, false},
        {std::nullopt, std::nullopt, true, false, false},
        {"Back", "", false, true, false},
        {"", "Play again", true, false, true},
        {"Back", "Play again", false, true, true},
    };
    for (const auto& c : cases) {
        UserSelectionVO selection(c.back, c.cont, c.close);
        EXPECT_EQ(selection.ShowBackOption, c.showBack);
        EXPECT_EQ(selection.ShowContinueOption, c.showContinue);
        EXPECT_EQ(selection.ShowCloseOption, c.close);
        // The labels are kept as given; none is not turned into an empty text.
        EXPECT_EQ(selection.BackOptionLabel, c.back);
        EXPECT_EQ(selection.ContinueOptionLabel, c.cont);
        EXPECT_EQ(selection.UserSelection, UserSelection::Unspecified);
    }
    // The numbers are checked as such, so reordering the enumerators fails here.
    EXPECT_EQ(static_cast<int32_t>(UserSelection::Continue), 1);
    EXPECT_EQ(static_cast<int32_t>(UserSelection::Back), 2);
}

TEST_F(PathRecordsTest, TrackingAndCacheRecordsKeepTheirArgumentsInOrder) {
    // The arguments share one type, so the compiler would not notice two of them swapped. Distinct
    // texts make a swap visible.
    PathGameTrackingEventVO game("all", "start {TRACKING_NAME}", "ok", "fail", "contest");
    EXPECT_EQ(game.GameStartCatchAllEventName, "all");
    // The record stores the tracking token untouched; replacing it is left to the node.
    EXPECT_EQ(game.GameStartEventName, "start {TRACKING_NAME}");
    EXPECT_EQ(game.GameSubmitSuccessEventName, "ok");
    EXPECT_EQ(game.GameSubmitFailureEventName, "fail");
    EXPECT_EQ(game.ContestEnteredEventName, "contest");

    PathControllerTrackingEventVO path("startPathEventName", "exitPathEventName", "completePathEventName");
    EXPECT_EQ(path.StartPathEvent, "startPathEventName");
    EXPECT_EQ(path.ExitPathEvent, "exitPathEventName");
    EXPECT_EQ(path.CompletePathEvent, "completePathEventName");

    // Five billion does not fit in 32 bits, whose unsigned limit is 4294967295, so a narrower
    // field would change the value.
    PathNodeCacheVO cache("CG_LOTTO", 5'000'000'000LL, Tarsil::System::TimeSpan::FromDays(2), true);
    EXPECT_EQ(cache.Group, "CG_LOTTO");
    EXPECT_EQ(cache.MaxBytesTotal, 5'000'000'000LL);
    EXPECT_EQ(cache.Expiry, Tarsil::System::TimeSpan::FromDays(2));
    EXPECT_TRUE(cache.MD5Verification);
}

}  // namespace
