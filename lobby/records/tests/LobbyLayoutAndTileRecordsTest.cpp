/*
 * Checks the records behind the lobby screen: single tiles, the lobby answer that holds them, the
 * layout answer with its slots, and the older main-menu record. Records come about in two ways,
 * and the difference matters: Make builds one without reading, so a tile's texts are none, while a
 * read through SerializationUtil also fills in defaults and the popout tile. Where a test has a
 * table, one body of checks runs over its cases, so each case lists the expected value for every
 * column, defaults included.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/testing/EngineTest.h"
#include "framework/data/SerializationUtil.h"
#include "framework/system/DateTime.h"
#include "lobby/records/AppLobbyLayoutSRVO.h"
#include "lobby/records/AppLobbySRVO.h"
#include "lobby/records/AppLobbyTileDataVO.h"
#include "lobby/records/MainMenuDataVO.h"

using Tarsil::Data::SerializationUtil;
using Tarsil::System::DateTime;
using Tarsil::System::DateTimeKind;
using namespace Vexlo::Lotto::Data;

namespace {

class LobbyLayoutAndTileRecordsTest : public Engine::Testing::EngineTest {};

// Goes through the full read, so the defaults and the popout tile are in place; a tile from Make
// alone has neither.
std::shared_ptr<AppLobbyTileDataVO> Tile(const std::string& json) {
    return SerializationUtil::DeserializeFromJSONString<AppLobbyTileDataVO>(json);
}

TEST_F(LobbyLayoutAndTileRecordsTest, ATileReadsItsKeysWithTheirDefaults) {
    struct Case {
        const char* json;
        std::optional<std::string> name, orientation, actionType;
        int32_t id, progress, unlockAt, jackpot;
        Engine::Color loader;
        DateTime start;
        bool completed, locked;
    };
    const Engine::Color white = Engine::Color::white();
    const DateTime epoch(1970, 1, 1, 0, 0, 0, DateTimeKind::Utc);
    // A missing and an empty loader color both give white. In 0xFF000080 the bytes are red, green,
    // blue and alpha, so 0x80 = 128 becomes an alpha of 128/255. Times are milliseconds since 1970
    // in UTC: 86400000 is 24 * 60 * 60 * 1000, one day, hence 2 January 1970. A null name reads as
    // an empty text, whereas a missing orientation stays none.
    const Case cases[] = {
        {"{}", "", std::nullopt, "", 0, 0, 0, 0, white, epoch, false, false},
        {R"({"loaderBackgroundColor": ""})", "", std::nullopt, "", 0, 0, 0, 0, white, epoch, false, false},
        {R"({"name": "Lotto", "id": 12, "orientation": "portrait", "actionType": "directLink",
             "loaderBackgroundColor": "0xFF000080", "progressTotal": 3, "unlockTotal": 5,
             "jackpotAmount": 1000000, "completed": true, "locked": true, "startTime": 86400000})",
         "Lotto", "portrait", "directLink", 12, 3, 5, 1000000, Engine::Color(1, 0, 0, 128.0f / 255.0f),
         DateTime(1970, 1, 2, 0, 0, 0, DateTimeKind::Utc), true, true},
        {R"({"name": null, "startTime": 1614600000000})", "", std::nullopt, "", 0, 0, 0, 0, white,
         DateTime(2021, 3, 1, 12, 0, 0, DateTimeKind::Utc), false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.json);
        auto tile = Tile(c.json);
        EXPECT_EQ(tile->Name, c.name);
        // The texts give no separate tracking name; it takes the value of Name.
        EXPECT_EQ(tile->TrackingName, c.name);
        EXPECT_EQ(tile->Orientation, c.orientation);
        EXPECT_EQ(tile->ActionType, c.actionType);
        EXPECT_EQ(tile->TileID, c.id);
        EXPECT_EQ(tile->UnlockProgressValue, c.progress);
        EXPECT_EQ(tile->UnlockProgressMax, c.unlockAt);
        EXPECT_EQ(tile->JackpotAmount, c.jackpot);
        EXPECT_EQ(tile->LoaderBackgroundColor, c.loader);
        EXPECT_EQ(tile->StartTime, c.start);
        EXPECT_EQ(tile->StartTime.Kind(), DateTimeKind::Utc);
        // No case gives an end time. A missing time reads as 0 milliseconds, which is the start of
        // 1970 and not DateTime::MinValue.
        EXPECT_EQ(tile->EndTime, epoch);
        EXPECT_EQ(tile->Completed, c.completed);
        EXPECT_EQ(tile->Locked, c.locked);
        // None of the cases sets these texts, yet after a read they hold a value; only Orientation
        // may stay none.
        for (const auto* text :
             {&tile->Type, &tile->Copy, &tile->DeepLinkLocation, &tile->LogoImagePath, &tile->IconPath,
              &tile->ImagePath1x1, &tile->ImagePath2x1, &tile->ImagePath2x2})
            EXPECT_TRUE(text->has_value());
        // No case has the action type that pops out, and still the record is there.
        ASSERT_NE(tile->PopoutTileVO, nullptr);
    }
    // The dates print month first, without leading zeros, and midnight of the 12-hour clock shows
    // as 12:00:00 AM.
    EXPECT_EQ(Tile(R"({"name": "Lotto", "startTime": 0, "endTime": 86400000})")->ToString(),
              "[AppLobbyTileDataVO] Name='Lotto', Start=1/1/1970 12:00:00 AM, End=1/2/1970 12:00:00 AM");
}

TEST_F(LobbyLayoutAndTileRecordsTest, AnEmptyTileHasNothingAndAPopoutTileStartsItsPathDirectly) {
    // Nothing is read here, so the tile shows its bare initial state: a clear loader color where a
    // read without one gives white, DateTime::MinValue where a read gives 1970, and no popout
    // tile.
    auto empty = Make<AppLobbyTileDataVO>();
    EXPECT_EQ(empty->Name, std::nullopt);
    EXPECT_EQ(empty->ImagePath2x2, std::nullopt);
    EXPECT_EQ(empty->LoaderBackgroundColor, Engine::Color::clear());
    EXPECT_EQ(empty->StartTime, DateTime::MinValue);
    EXPECT_EQ(empty->PopoutTileVO, nullptr);

    // The action type tilePopout makes the read build a second tile from the same values. That
    // copy differs in its action type, directLink, so it does not pop out again.
    auto tile = Tile(R"({"name": "Pop", "type": "powerNumber", "actionType": "tilePopout", "id": 4,
        "orientation": "portrait", "imagePath2x2": "big.png", "progressTotal": 2, "unlockTotal": 6,
        "powerNumber": 9, "unlockDate": 86400000})");
    // Set after the read, when the popout tile already exists, so the copy's Index below is still
    // 0.
    tile->Index = 3;
    const auto& pop = tile->PopoutTileVO;
    ASSERT_NE(pop, nullptr);
    EXPECT_EQ(pop->ActionType, "directLink");
    EXPECT_EQ(pop->Name, "Pop");
    EXPECT_EQ(pop->TrackingName, "Pop");
    EXPECT_EQ(pop->Type, "powerNumber");
    EXPECT_EQ(pop->TileID, 4);
    EXPECT_EQ(pop->Orientation, "portrait");
    EXPECT_EQ(pop->ImagePath2x2, "big.png");
    EXPECT_EQ(pop->UnlockProgressValue, 2);
    EXPECT_EQ(pop->UnlockProgressMax, 6);
    EXPECT_EQ(pop->PowerNumber, 9);
    EXPECT_EQ(pop->UnlockDate, tile->UnlockDate);
    EXPECT_EQ(pop->LoaderBackgroundColor, Engine::Color::white());
    EXPECT_EQ(pop->Index, 0);
    // The nesting ends here: the popout tile was read with directLink, so its own popout record is
    // empty and holds no further one.
    ASSERT_NE(pop->PopoutTileVO, nullptr);
    EXPECT_EQ(pop->PopoutTileVO->Name, std::nullopt);
    EXPECT_EQ(pop->PopoutTileVO->PopoutTileVO, nullptr);

    // Only the exact action type pops out.
    EXPECT_EQ(Tile(R"({"actionType": "TilePopout", "name": "x"})")->PopoutTileVO->Name, std::nullopt);
    // This constructor fills the fields from its arguments without a read, so Name stays none; the
    // last argument lands in ImagePath2x2.
    auto made =
        Make<AppLobbyTileDataVO>(7, std::string("standard"), std::string("deeplink"), std::string("a.png"));
    EXPECT_EQ(made->TileID, 7);
    EXPECT_EQ(made->ImagePath2x2, "a.png");
    EXPECT_EQ(made->Name, std::nullopt);
}

TEST_F(LobbyLayoutAndTileRecordsTest, TilesSortNotCompletedFirstThenByIndex) {
    struct Case {
        bool completedA;
        int32_t indexA;
        bool completedB;
        int32_t indexB;
        int32_t sign;
    };
    // Completion outweighs the index: an open tile with index 5 sorts before a completed one with
    // index 0. Only when both are completed or both are open does the index decide, and if that is
    // equal too, the result is 0.
    const Case cases[] = {
        {false, 1, false, 2, -1}, {false, 2, false, 1, 1}, {false, 5, true, 0, -1},
        {true, 0, false, 5, 1},   {true, 3, true, 3, 0},   {true, 1, true, 4, -1},
    };
    for (const auto& c : cases) {
        auto a = Make<AppLobbyTileDataVO>();
        auto b = Make<AppLobbyTileDataVO>();
        a->Completed = c.completedA;
        a->Index = c.indexA;
        b->Completed = c.completedB;
        b->Index = c.indexB;
        const int32_t result = a->CompareTo(*b);
        // Reduces the result to -1, 0 or 1, because only the sign of CompareTo matters here. A
        // result of 4, for example, gives 1 - 0 = 1, and -4 gives 0 - 1 = -1.
        EXPECT_EQ((result > 0) - (result < 0), c.sign)
            << c.completedA << c.indexA << " vs " << c.completedB << c.indexB;
    }
}

TEST_F(LobbyLayoutAndTileRecordsTest, TheLobbyAnswerReadsOnlyWithoutAnErrorAndIsNeverMissingARecord) {
    struct Case {
        const char* json;
        size_t mainTiles, sidebarTiles;
        bool lobbyComplete, hasTokenAward, partialWins;
        size_t actions;
        uint64_t balance, welcome;
    };
    // With error code 5 the tiles and the completion data stay unread although the text has them.
    // In the third case the presence of lobbyCompleteData is enough to make the lobby complete,
    // but an award of 0 tokens does not count as an award. The balance 9007199254740993 is 2^53 +
    // 1, which a double cannot hold exactly, so it would show a loss of digits.
    const Case cases[] = {
        {R"({"errorCode": 5, "mainTiles": [{"name": "a"}], "lobbyCompleteData": {}})", 0, 0, false, false,
         false, 0, 0, 0},
        {R"({"errorCode": 0})", 0, 0, false, false, false, 0, 0, 0},
        {R"({"errorCode": 0, "lobbyCompleteData": {"doubleTokenAward": {"doubleTokensAwarded": 0}}})", 0, 0,
         true, false, false, 0, 0, 0},
        {R"({"errorCode": 0, "mainTiles": [{"name": "a"}, {"name": "b"}], "sidebarTiles": [{"name": "c"}],
             "partialWin": {"partialWinCards": 1},
             "lobbyCompleteData": {"actions": [{"name": "keno", "tileId": 3}, {"name": "powerMatch", "tileId": 8}],
                                   "doubleTokenAward": {"copy": "Doubled!", "doubleTokensAwarded": 500}},
             "tokenBalance": {"balance": 9007199254740993}, "vipStatus": {"level": 2},
             "welcomeTokens": {"welcome_token": "250", "welcome_token_description": "Welcome!"}})",
         2, 1, true, true, true, 2, 9007199254740993ULL, 250},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.json);
        auto vo = SerializationUtil::DeserializeFromJSONString<AppLobbySRVO>(c.json);
        EXPECT_EQ(vo->MainTiles.size(), c.mainTiles);
        EXPECT_EQ(vo->SidebarTiles.size(), c.sidebarTiles);
        EXPECT_EQ(vo->IsLobbyComplete, c.lobbyComplete);
        // The ASSERT_NE checks stop the test before a null record is dereferenced. They hold for
        // the error case too, where none of these records was read, and for records nested in one
        // that was missing from the text.
        ASSERT_NE(vo->LobbyCompletion, nullptr);
        ASSERT_NE(vo->LobbyCompletion->DoubleTokenAward, nullptr);
        EXPECT_EQ(vo->LobbyCompletion->HasTokenAward, c.hasTokenAward);
        EXPECT_EQ(vo->LobbyCompletion->Actions.size(), c.actions);
        ASSERT_NE(vo->PartialWins, nullptr);
        EXPECT_EQ(vo->PartialWins->HasWins(), c.partialWins);
        ASSERT_NE(vo->TokenBalance, nullptr);
        EXPECT_EQ(vo->TokenBalance->Balance, c.balance);
        ASSERT_NE(vo->VIPStatus, nullptr);
        ASSERT_NE(vo->WelcomeTokens, nullptr);
        EXPECT_EQ(vo->WelcomeTokens->Tokens, c.welcome);
        ASSERT_NE(vo->RewardsDetails, nullptr);
        ASSERT_NE(vo->RewardsDetails->LevelDetails, nullptr);
    }
    // This text has no errorCode and its fields are read all the same, so a missing code counts as
    // no error.
    auto full = SerializationUtil::DeserializeFromJSONString<AppLobbySRVO>(
        R"({"lobbyCompleteData": {"actions": [{"name": "keno", "tileId": 3}],
            "doubleTokenAward": {"copy": "Doubled!", "doubleTokensAwarded": 500}}, "vipStatus": {"level": 2},
            "rewardsDetails": {"level_name": "Ruby", "has_rewards_spin": true}})");
    EXPECT_EQ(full->LobbyCompletion->Actions[0]->Name, "keno");
    EXPECT_EQ(full->LobbyCompletion->Actions[0]->TileID, 3);
    EXPECT_EQ(full->LobbyCompletion->DoubleTokenAward->Copy, "Doubled!");
    EXPECT_EQ(full->LobbyCompletion->DoubleTokenAward->TokensAwarded, 500);
    EXPECT_EQ(full->VIPStatus->Level(), 2);
    EXPECT_EQ(full->RewardsDetails->LevelName, "Ruby");
    EXPECT_TRUE(full->RewardsDetails->HasRewardsSpin);
}

TEST_F(LobbyLayoutAndTileRecordsTest, TileEntriesThatAreNoObjectAreLeftOutWithAWarning) {
    // 7, null and "x" are valid JSON but no objects. The remaining tiles keep their order and
    // close up, so "b" moves from position 3 to index 1.
    auto vo = SerializationUtil::DeserializeFromJSONString<AppLobbySRVO>(
        R"({"mainTiles": [{"name": "a"}, 7, null, {"name": "b"}], "sidebarTiles": ["x"]})");
    ASSERT_EQ(vo->MainTiles.size(), 2u);
    EXPECT_EQ(vo->MainTiles[1]->Name, "b");
    EXPECT_TRUE(vo->SidebarTiles.empty());
    // The count covers the 7 and the null together, and each list logs its own line. The check
    // depends on the wording of the warning, so a change there must be made here as well.
    EXPECT_TRUE(Engine::Log::Contains("left out 2 entries of mainTiles"));
    EXPECT_TRUE(Engine::Log::Contains("left out 1 entries of sidebarTiles"));
}

TEST_F(LobbyLayoutAndTileRecordsTest, TheLayoutReadsItsSlotsWhateverTheErrorCode) {
    // The second text carries error code 9 and still gives both slots: unlike AppLobbySRVO, the
    // layout does not make its fields depend on the code.
    for (const char* json :
         {R"({"errorCode": 0, "mainTiles": [{"size": "2x2", "positionX": 1, "positionY": 0},
                                 {"positionX": 3}]})",
          R"({"errorCode": 9, "mainTiles": [{"size": "2x2", "positionX": 1}, {"positionX": 3}]})"}) {
        SCOPED_TRACE(json);
        auto layout = SerializationUtil::DeserializeFromJSONString<AppLobbyLayoutSRVO>(json);
        ASSERT_EQ(layout->MainTileLayout.size(), 2u);
        EXPECT_EQ(layout->MainTileLayout[0]->Size, "2x2");
        EXPECT_EQ(layout->MainTileLayout[0]->PositionX, 1);
        // The second slot gives only positionX, so its size is an empty text and its positionY 0.
        EXPECT_EQ(layout->MainTileLayout[1]->Size, "");
        EXPECT_EQ(layout->MainTileLayout[1]->PositionX, 3);
        EXPECT_EQ(layout->MainTileLayout[1]->PositionY, 0);
    }
    EXPECT_TRUE(
        SerializationUtil::DeserializeFromJSONString<AppLobbyLayoutSRVO>("{}")->MainTileLayout.empty());
    // Here the constructor takes the JSON text itself and reads the slot from it.
    auto slot = Make<AppLobbyLayoutDataVO>(R"({"size": "1x1", "positionX": 4, "positionY": 1})");
    EXPECT_EQ(slot->Size, "1x1");
    EXPECT_EQ(slot->PositionX, 4);
    EXPECT_EQ(slot->PositionY, 1);

    EXPECT_FALSE(MainMenuDataVO::CreateLotto()->ShouldShowLotto);
    EXPECT_TRUE(MainMenuDataVO::CreateLotto()->ShouldShowKeno);
    EXPECT_TRUE(MainMenuDataVO::CreateKeno()->ShouldShowKeno);
}

}  // namespace
