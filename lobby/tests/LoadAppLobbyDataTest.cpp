/*
 * Runs the two lobby load commands against a local game server and checks what they leave behind
 * in AppContent. A test takes the server's own answer or scripts the next one for a route, and Run
 * then pumps the network until the command completes or is disposed. The two commands fail
 * differently: the data command still completes but stores nothing, while the layout command is
 * disposed without completing and, except on the logout code, asks for a fatal dialog. AppContent
 * is one shared instance, so loops seed it again or compare against a count taken beforehand.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <set>
#include <string>

#include "devserver/GameServer.h"
#include "engine/core/KeepAlive.h"
#include "framework/system/DateTime.h"
#include "lobby/AppLobbyLoadFailure.h"
#include "lobby/LoadAppLobbyDataCommand.h"
#include "lobby/LoadAppLobbyLayoutCommand.h"
#include "lobby/records/AppLobbyLayoutSRVO.h"
#include "lobby/records/AppLobbySRVO.h"
#include "lobby/records/AppLobbyTileConstants.h"
#include "rewards/vip/RewardsDetailsVO.h"
#include "server/data/GenericErrorDataVO.h"
#include "server/net/tests/GameServerFixture.h"

namespace {

using Tarsil::Command::AbstractCommand;
using Tarsil::System::DateTime;
using Vexlo::DevServer::Answer;
using Vexlo::Lotto::AppContent;
using Vexlo::Lotto::AppLobby::AppLobbyTileConstants;
using Vexlo::Lotto::AppLobby::LoadAppLobbyDataCommand;
using Vexlo::Lotto::AppLobby::LoadAppLobbyLayoutCommand;
using Vexlo::Lotto::Data::AppLobbyTileDataVO;

// Scripted answers are keyed by these routes, so they have to match the ones the commands call;
// otherwise the command would get the server's ordinary answer.
constexpr char LOBBY[] = "/api/2.0/lotto/load-lobby";
constexpr char LAYOUT[] = "/api/2.0/lotto/load-lobby-layout";

class LoadAppLobbyDataTest : public Vexlo::Testing::GameServerFixture {
protected:
    // Runs the command until it completed or ended otherwise; true when it completed.
    bool Run(const std::shared_ptr<AbstractCommand>& command) {
        // The flag is shared and captured by value, so the listener stays valid even if it were
        // called after Run has returned.
        auto done = std::make_shared<bool>(false);
        command->OnComplete().Add([done] { *done = true; });
        command->Execute();
        // Disposal has to end the wait as well, because a layout command that fails never raises
        // OnComplete.
        RunUntilNetwork([&] { return *done || command->IsDisposed(); });
        return *done;
    }
    // Expects completion even for a refused call, so the returned response may be null or carry an
    // error code. Callers check both.
    std::shared_ptr<Vexlo::Lotto::Data::AppLobbySRVO> Load() {
        auto command = Make<LoadAppLobbyDataCommand>();
        EXPECT_TRUE(Run(command));
        return command->Response;
    }
    // Gives one JSON object without a separator; callers join several with commas. Tile(2, 5000)
    // gives id 2, name "T2", type "standard" and a jackpotAmount of 5000.
    static std::string Tile(int id, int jackpot) {
        return R"({"id":)" + std::to_string(id) + R"(,"name":"T)" + std::to_string(id) +
               R"(","type":"standard","jackpotAmount":)" + std::to_string(jackpot) + "}";
    }
    // The body carries a token balance of 1 whatever the error code, so a balance stored by
    // mistake would differ from the 900 that SeedEarlierLobby sets.
    void ScriptLobby(int errorCode, const std::string& mainTiles) {
        server->Http().ScriptNext(LOBBY,
                                  Answer::Json(R"({"errorCode":)" + std::to_string(errorCode) +
                                               R"(,"errorDescription":"x","mainTiles":[)" + mainTiles +
                                               R"(],"sidebarTiles":[],"tokenBalance":{"balance":1}})"));
    }
    // A player with a balance, a stored tile table, a jackpot and a rewards level, as an earlier
    // lobby load leaves them.
    void SeedEarlierLobby() {
        auto app = AppContent::Instance();
        app->UserData()->SetTokens(900);
        app->UserData()->SetTokensCreditTotal(4000);
        auto tile = Make<AppLobbyTileDataVO>();
        tile->TileID = 77;
        app->StoreTileData({tile});
        app->VevazEdedeJackpot = 42;
        app->SetRewardsDetailsData(Make<Vexlo::Lotto::Data::RewardsDetailsVO>());
        app->RewardsDetailsData()->LevelName = "Gold";
    }
    // Mirrors the values of SeedEarlierLobby, so the two must change together. An ASSERT that
    // fails in here leaves only this helper; the calling test goes on.
    void ExpectEarlierLobbyKept() {
        auto app = AppContent::Instance();
        EXPECT_EQ(app->UserData()->TokensBalance(), 900u);
        EXPECT_EQ(app->UserData()->TokensCreditTotal(), 4000u);
        ASSERT_EQ(app->LobbyTileData().size(), 1u);
        EXPECT_EQ(app->LobbyTileData().count(77), 1u);
        EXPECT_EQ(app->VevazEdedeJackpot, 42);
        EXPECT_EQ(app->RewardsDetailsData()->LevelName, "Gold");
        EXPECT_EQ(app->ShowVipStatusCount(), 0);
    }
    // Counts over the whole list of requests, which keeps growing during a test, so a loop over
    // cases has to compare before and after.
    static size_t FatalErrors() {
        size_t n = 0;
        for (const auto& r : AppContent::Instance()->DialogRequests())
            if (r.kind == AppContent::DialogRequest::Kind::Fatal) ++n;
        return n;
    }
};

// Besides the stored values, this relies on tile ids being unique across both lists: the table is
// keyed by id, so a repeated id would make it smaller than the sum of the two.
TEST_F(LoadAppLobbyDataTest, StoresTheServedLobbyForTheRestOfTheApp) {
    // Taken before the request, so the happy hour must have begun before the load and not merely
    // before the check.
    const DateTime before = DateTime::UtcNow();
    auto response = Load();
    ASSERT_TRUE(response);
    EXPECT_EQ(response->ErrorCode, 0);
    auto app = AppContent::Instance();
    // Sidebar and main tiles alike are found by id.
    EXPECT_EQ(app->LobbyTileData().size(), response->MainTiles.size() + response->SidebarTiles.size());
    EXPECT_EQ(*app->GetTileDataForTileId(3001)->Name, "Daily Prize");
    EXPECT_EQ(*app->GetTileDataForTileId(2011)->Name, "Jackpot Express");
    // The last main tile with a jackpot wins.
    EXPECT_EQ(app->VevazEdedeJackpot, 250000);
    EXPECT_EQ(app->UserData()->TokensBalance(), 12500u);
    EXPECT_EQ(app->UserData()->TokensCreditTotal(), 48200u);
    ASSERT_TRUE(app->RewardsDetailsData());
    EXPECT_EQ(app->RewardsDetailsData()->LevelName, "Silver");
    EXPECT_EQ(app->UserData()->VIPStatus(), response->VIPStatus);
    // A load that stores its data asks for the VIP status once; the loads that store nothing leave
    // this count at 0.
    EXPECT_EQ(app->ShowVipStatusCount(), 1);
    // The timed tiles are live relative to the server's clock.
    auto happyHour = app->GetTileDataForTileId(2006);
    EXPECT_LT(happyHour->StartTime, before);
    EXPECT_GT(happyHour->EndTime, before.AddHours(2.9));
}

TEST_F(LoadAppLobbyDataTest, AppendsTheMainTilesToTheCallersList) {
    // The list starts with one record, so a size of 1 plus the main tiles shows that the command
    // adds to it and does not replace it.
    auto list = std::make_shared<LoadAppLobbyDataCommand::TileList>(1, Make<AppLobbyTileDataVO>());
    auto command = Make<LoadAppLobbyDataCommand>(list);
    ASSERT_TRUE(Run(command));
    EXPECT_EQ(list->size(), 1 + command->Response->MainTiles.size());
}

TEST_F(LoadAppLobbyDataTest, TheLastMainTileWithAJackpotSetsThePowerPrizeJackpot) {
    struct Case {
        std::string tiles;
        int64_t expected;
    };
    // In the first case the amounts are 0, 5000, 0 and 3000, and 3000 wins: the last one above
    // zero, not the largest. With zeros alone the earlier 42 stays. The third case is the largest
    // 32-bit signed value, which must arrive unchanged in the 64-bit field.
    const Case cases[] = {
        {Tile(1, 0) + "," + Tile(2, 5000) + "," + Tile(3, 0) + "," + Tile(4, 3000), 3000},
        {Tile(1, 0) + "," + Tile(2, 0), 42},
        {Tile(1, 2147483647), 2147483647},
    };
    for (const auto& c : cases) {
        // Set again for each case, since the amount stored by the previous one would otherwise
        // still be there and the case without a jackpot would not see 42.
        AppContent::Instance()->VevazEdedeJackpot = 42;
        ScriptLobby(0, c.tiles);
        Load();
        EXPECT_EQ(AppContent::Instance()->VevazEdedeJackpot, c.expected) << c.tiles;
    }
}

TEST_F(LoadAppLobbyDataTest, AnAcceptedLogoutCodeStoresNothing) {
    SeedEarlierLobby();
    // The answer brings a usable tile with a jackpot of 100, so the seeded 42 survives only if the
    // command looks at the error code before it stores anything.
    ScriptLobby(207, Tile(5, 100));
    auto response = Load();
    ASSERT_TRUE(response);
    EXPECT_EQ(response->ErrorCode, 207);
    ExpectEarlierLobbyKept();
    // Only the logout prompt of the call is up.
    ASSERT_EQ(AppContent::Instance()->DialogRequests().size(), 1u);
    EXPECT_EQ(AppContent::Instance()->DialogRequests()[0].kind, AppContent::DialogRequest::Kind::Generic);
}

TEST_F(LoadAppLobbyDataTest, AFailedCallCompletesAndStoresNothing) {
    struct Case {
        const char* name;
        Answer answer;
        bool hasResponse;
    };
    // A refused call still has a body to parse, so Response exists and carries the code. A 500
    // leaves Response null.
    const Case cases[] = {
        {"refused code", Answer::Json(R"({"errorCode":999,"errorDescription":"no"})"), true},
        {"server error", Answer::Status(500, "down"), false},
    };
    for (const auto& c : cases) {
        SeedEarlierLobby();
        server->Http().ScriptNext(LOBBY, c.answer);
        auto command = Make<LoadAppLobbyDataCommand>();
        // OnComplete alone therefore does not mean that a lobby was loaded; the caller has to look
        // at Response and its ErrorCode.
        EXPECT_TRUE(Run(command)) << c.name;
        EXPECT_EQ(command->Response != nullptr, c.hasResponse) << c.name;
        if (command->Response) {
            EXPECT_EQ(command->Response->ErrorCode, 999);
        }
        // Also confirms that no VIP status was asked for in either case.
        ExpectEarlierLobbyKept();
    }
}

TEST_F(LoadAppLobbyDataTest, TheLayoutCompletesWithTheServedSlots) {
    auto command = Make<LoadAppLobbyLayoutCommand>();
    ASSERT_TRUE(Run(command));
    ASSERT_TRUE(command->Response);
    ASSERT_FALSE(command->Response->MainTileLayout.empty());
    EXPECT_EQ(FatalErrors(), 0u);
}

// Code that waits for this command's OnComplete does not go on after a failure. The logout code
// adds no fatal dialog, while the other two cases add exactly one each.
TEST_F(LoadAppLobbyDataTest, ALayoutThatDidNotLoadShowsTheFatalErrorAndDoesNotComplete) {
    struct Case {
        const char* name;
        Answer answer;
        size_t fatal;
    };
    const Case cases[] = {
        {"refused code", Answer::Json(R"({"errorCode":999,"errorDescription":"no","mainTiles":[]})"), 1},
        {"server error", Answer::Status(500, "down"), 1},
        {"logout code", Answer::Json(R"({"errorCode":207,"errorDescription":"out","mainTiles":[]})"), 0},
    };
    for (const auto& c : cases) {
        // Dialogs of earlier cases stay in the list, so each case is judged by the difference.
        const size_t before = FatalErrors();
        server->Http().ScriptNext(LAYOUT, c.answer);
        auto command = Make<LoadAppLobbyLayoutCommand>();
        EXPECT_FALSE(Run(command)) << c.name;
        EXPECT_TRUE(command->IsDisposed()) << c.name;
        EXPECT_EQ(FatalErrors() - before, c.fatal) << c.name;
    }
    const auto& last = AppContent::Instance()->DialogRequests();
    // The loop keeps the last match. As the logout case adds none, that is the dialog of the
    // server error case. The pointer refers into the list, so nothing may request another dialog
    // before the checks below are done.
    const AppContent::DialogRequest* fatal = nullptr;
    for (const auto& r : last)
        if (r.kind == AppContent::DialogRequest::Kind::Fatal) fatal = &r;
    ASSERT_TRUE(fatal);
    EXPECT_EQ(fatal->errorContext, Vexlo::Lotto::AppLobby::AppLobbyLoadFailure::ERROR_CONTEXT);
    // HeaderKey and MessageKey hold the finished copy here, not the copy keys: they are compared
    // with what GetCopy returns.
    EXPECT_EQ(fatal->vo->HeaderKey, AppContent::Instance()->LocaleManager->GetCopy("CP_FE_HEADER"));
    EXPECT_EQ(fatal->vo->MessageKey, AppContent::Instance()->LocaleManager->GetCopy("CP_FE_UNABLE_TO_LOGIN"));
    EXPECT_TRUE(fatal->vo->ShouldShowActionBtnOne);
    EXPECT_FALSE(fatal->vo->ShouldShowCloseBtn);
}

// The local game server's lobby is one a player can see: every tile type, action and overlay, and
// a picture on the media route for every picture it names.
TEST_F(LoadAppLobbyDataTest, TheServedLobbyCoversEveryTileKindWithServedPictures) {
    auto response = Load();
    ASSERT_TRUE(response);
    EXPECT_GE(response->MainTiles.size(), 10u);
    // Gathered over main and sidebar tiles together, so a kind counts wherever it is served.
    std::set<std::string> types, actions;
    bool jackpot = false, powerNumber = false, progress = false, popout = false;
    std::vector<std::string> pictures;
    for (const auto* list : {&response->MainTiles, &response->SidebarTiles})
        for (const auto& tile : *list) {
            // Type and ActionType are optional and read unchecked, so every served tile needs
            // both.
            types.insert(*tile->Type);
            actions.insert(*tile->ActionType);
            // A completed tile does not count as the jackpot example; one that is still open has
            // to be served.
            jackpot |= tile->JackpotAmount > 0 && !tile->Completed;
            powerNumber |= tile->PowerNumber > 0;
            progress |= tile->UnlockProgressMax > 0;
            // Having a pop-out is not enough: the pop-out's own action must be a direct link.
            popout |= tile->PopoutTileVO && tile->PopoutTileVO->ActionType == "directLink";
            // A picture path may be absent or empty, and both are skipped. The double dereference
            // goes through the pointer and then the optional.
            for (const auto* path : {&tile->LogoImagePath, &tile->IconPath, &tile->ImagePath1x1,
                                     &tile->ImagePath2x1, &tile->ImagePath2x2})
                if (!path->value_or("").empty()) pictures.push_back(**path);
        }
    for (const char* type :
         {AppLobbyTileConstants::TILE_TYPE_STANDARD, AppLobbyTileConstants::TILE_TYPE_POWER_NUMBER,
          AppLobbyTileConstants::TILE_TYPE_POWER_MATCH, AppLobbyTileConstants::TILE_TYPE_POWER_PRIZE,
          AppLobbyTileConstants::TILE_TYPE_TIMED_SCRATCH, AppLobbyTileConstants::TILE_TYPE_DAY_PARTING})
        EXPECT_EQ(types.count(type), 1u) << type;
    for (const char* action :
         {AppLobbyTileConstants::ACTION_TYPE_DEEPLINK, AppLobbyTileConstants::ACTION_TYPE_TILE_POPOUT,
          AppLobbyTileConstants::ACTION_TYPE_DIRECT_LINK})
        EXPECT_EQ(actions.count(action), 1u) << action;
    EXPECT_TRUE(jackpot && powerNumber && progress && popout);
    const std::string media = server->BaseURL() + Vexlo::DevServer::GameServer::MEDIA_PATH;
    ASSERT_FALSE(pictures.empty());
    for (const auto& url : pictures) {
        // Searching backwards from position 0 can match only at the start, so this is a prefix
        // test.
        ASSERT_EQ(url.rfind(media, 0), 0u) << url;
        // What follows the prefix is taken as a path inside the media folder. It must not begin
        // with a slash, because joining a rooted path would discard the folder.
        const auto file = std::filesystem::path(server->MediaFolder()) / url.substr(media.size());
        EXPECT_TRUE(std::filesystem::is_regular_file(file)) << url;
    }
}

}  // namespace
