/*
 * Shows the lobby through its command against the local game server and checks the data, the
 * layout, the entrance chain, the failure dialogs and the rebuilds that day-parted tiles cause.
 * The lobby tests execute a command, serve the network until the tiles are attached, then advance
 * engine time for the intro and the fades. Loads cost wall time only, so sums of engine seconds
 * stay exact. Dialog requests, received requests and the log add up over a test, so the table
 * cases clear them or count from a size taken beforehand. The day-parting filter and the colour
 * diagnostic are called directly, with no lobby on screen.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/ui/RectTransform.h"
#include "framework/command/ExecuteActionCommand.h"
#include "framework/core/RunMonitor.h"
#include "lobby/entrance/EntranceScreens.h"
#include "lobby/records/AppLobbyTileDataVO.h"
#include "lobby/records/UnlockProgressVO.h"
#include "lobby/screen/ViewAppLobbyContent.h"
#include "lobby/screen/tests/LobbyTestSupport.h"
#include "lobby/tiles/AppLobbySidebarTile.h"

namespace {

using namespace LobbyTesting;
using Vexlo::Lotto::AppLobby::AppLobbyTileConstants;
using CompleteWhen = ShowAppLobbyCommand::CompleteCommandEvent;

using ShowAppLobbyTest = LobbyTest;

// Runs on the server's stock lobby answer, so the names, orders and counts below mirror that
// fixture and have to change with it.
TEST_F(ShowAppLobbyTest, ShowsTheServersLobbyLaidOutAndSortedAndTurnsClicksOnAfterTheChain) {
    auto lobby = ShowLobby();
    ASSERT_TRUE(lobby);
    const auto& data = *lobby->InitData();
    // The evening tile starts four hours later: held back for the refresh, not shown.
    EXPECT_EQ(
        Names(data.MainTiles),
        (std::vector<std::string>{"Power Prize", "Lucky Lines", "Power Number", "Power Match", "Big Spin",
                                  "Happy Hour", "Keno Rush", "Lotto Classic", "Jackpot Express", "Mega Money",
                                  "Midnight Scratch", "Daily Scratch"}));
    // Waiting and running timed tiles are kept apart, because one needs a rebuild at its start and
    // the other at its end. Happy Hour is already running, so it is both a main tile and an active
    // timed one.
    EXPECT_EQ(Names(data.AutoRefreshTimes), std::vector<std::string>{"Evening Draw"});
    EXPECT_EQ(Names(lobby->UpcomingTimedTiles()), std::vector<std::string>{"Evening Draw"});
    EXPECT_EQ(Names(lobby->ActiveTimedTiles()), std::vector<std::string>{"Happy Hour"});
    // Completed tiles sort last but keep the index of the slot they held.
    EXPECT_EQ(data.MainTiles[10]->Index, 6);

    // Twelve tiles fill twelve slots, with the held-back Evening Draw taking none.
    ASSERT_EQ(lobby->SpawnedMainAreaTiles().size(), 12u);
    ASSERT_EQ(lobby->SpawnedSidebarTiles().size(), 3u);
    const auto& content = *lobby->Content();
    // Top-row segments of the first twelve slots: 2 + 2 + 2 + 1 + 2 + 2 + 2.
    EXPECT_FLOAT_EQ(content.CenterScrollAreaContent->sizeDelta().x, 13 * 310.0f);
    EXPECT_FLOAT_EQ(content.SideBarContent->sizeDelta().y, 3 * 201.0f);
    // Each main tile's top left corner sits on its slot's anchor.
    const std::vector<std::string> slots{"0,0", "2,0", "2,1", "3,1", "4,0", "6,0",
                                         "6,1", "7,0", "7,1", "8,1", "9,0", "11,0"};
    // The slot names read as column,row: "2,0" spans two columns with "2,1" and "3,1" below it.
    // Comparing world corners checks the tile's final place whatever its parent's offset is, and
    // the small tolerance absorbs float rounding.
    for (size_t i = 0; i < slots.size(); ++i) {
        auto tile = lobby->SpawnedMainAreaTiles()[i];
        ASSERT_TRUE(tile) << i;
        const auto anchor = lobby->AnchorTiles().at(slots[i])->GetWorldCorners()[1];
        const auto corner = tile->UIRectangle()->GetWorldCorners()[1];
        EXPECT_NEAR(corner.x, anchor.x, 0.01) << slots[i];
        EXPECT_NEAR(corner.y, anchor.y, 0.01) << slots[i];
    }

    auto store = AppContent::Instance()->AppLobbyTileProgressController;
    std::vector<std::string> recorded;
    for (const auto& entry : store->GetProgress())
        recorded.push_back(entry->Name());
    // Showing the lobby also fills the progress store. Match Master is not among the main tiles
    // above, so the entries do not come from those alone.
    EXPECT_EQ(recorded, (std::vector<std::string>{"Power Match", "Big Spin", "Match Master"}));
    for (const auto& tile : data.MainTiles)
        EXPECT_EQ(AppContent::Instance()->GetColorForTileId(tile->TileID), tile->LoaderBackgroundColor)
            << *tile->Name;

    EXPECT_TRUE(Tracked("APP_LOBBY_LOAD"));
    EXPECT_TRUE(Tracked("MAINMENU_OPEN"));
    EXPECT_TRUE(Tarsil::Core::RunMonitor::Reached("lobby"));
    EXPECT_TRUE(lobby->AreListenersOn());
}

// The same show is run with both completion settings, and the state of the clicks at the moment of
// completion tells them apart: still off when the screen has just loaded, on once the chain has
// ended.
TEST_F(ShowAppLobbyTest, CompletesOnTheScreensLoadOrAfterTheEntranceChain) {
    struct Case {
        CompleteWhen when;
        bool playedInAtCompletion;
    };
    for (const Case c :
         {Case{CompleteWhen::OnShowLobby, false}, Case{CompleteWhen::OnEverythingComplete, true}}) {
        auto command = Make<ShowAppLobbyCommand>();
        command->CompleteCommandOn(c.when);
        // Starts at -1 for "not completed yet"; the handler turns it into 0 or 1. A command that
        // never completes therefore fails the check below instead of passing as "clicks off".
        auto clicksAtCompletion = std::make_shared<int>(-1);
        command->OnComplete().Add([clicksAtCompletion] {
            auto lobby = Lobby();
            *clicksAtCompletion = lobby && lobby->AreListenersOn();
        });
        command->Execute();
        command.reset();
        // With OnShowLobby the command may complete during the load, while with
        // OnEverythingComplete it needs engine time for the intro. The network wait therefore also
        // ends on attached tiles, and the next wait supplies the engine time.
        RunUntilNetwork([&] { return *clicksAtCompletion >= 0 || (Lobby() && Lobby()->AreTilesAttached()); });
        RunUntil([&] { return *clicksAtCompletion >= 0; }, 5.0);
        EXPECT_EQ(*clicksAtCompletion, c.playedInAtCompletion ? 1 : 0) << static_cast<int>(c.when);
        // Either way the chain runs once the screen is in, and the clicks come on.
        auto lobby = Lobby();
        ASSERT_TRUE(lobby);
        RunUntil([&] { return lobby->AreListenersOn(); }, 3.0);
        EXPECT_TRUE(lobby->AreListenersOn());
        // The next case must start without a lobby. One left on screen would satisfy the
        // attached-tiles wait at once, before the new load had run.
        Manager()->Clear("UGUI VIEW");
        Frames(2);
    }
}

// Either of the two loads, lobby or layout, can end the show. A failed show never raises
// OnComplete, so the test recognises its end by the command being destroyed.
TEST_F(ShowAppLobbyTest, AFailedLoadShowsTheFatalErrorAndShowsNoLobby) {
    struct Case {
        const char* name;
        const char* path;
        Vexlo::DevServer::Answer answer;
        bool fatal;
    };
    const Case cases[] = {
        {"lobby code 105", "api/2.0/lotto/load-lobby",
         Vexlo::DevServer::Answer::Json(R"({"errorCode": 105, "errorDescription": "No"})"), true},
        {"lobby unreachable", "api/2.0/lotto/load-lobby", Vexlo::DevServer::Answer::Status(500), true},
        {"layout code 105", "api/2.0/lotto/load-lobby-layout",
         Vexlo::DevServer::Answer::Json(R"({"errorCode": 105, "errorDescription": "No"})"), true},
        {"layout unreachable", "api/2.0/lotto/load-lobby-layout", Vexlo::DevServer::Answer::Status(500),
         true},
        // The logout answer has shown its own prompt: nothing else goes over it.
        {"lobby logout code 207", "api/2.0/lotto/load-lobby",
         Vexlo::DevServer::Answer::Json(R"({"errorCode": 207, "errorDescription": "Logout"})"), false},
    };
    for (const auto& c : cases) {
        // Requests from earlier cases stay in the list, so only those from this index on belong to
        // the current case.
        const size_t dialogs = AppContent::Instance()->DialogRequests().size();
        server->Http().ScriptNext(c.path, c.answer);
        auto command = Make<ShowAppLobbyCommand>();
        // The weak pointer can expire only after the test's own reference is dropped by the reset
        // below; until then it would keep the command alive and the wait would not end. Completion
        // is the other way out, so a wrong success fails quickly.
        std::weak_ptr<ShowAppLobbyCommand> weak = command;
        auto completed = std::make_shared<bool>(false);
        command->OnComplete().Add([completed] { *completed = true; });
        command->Execute();
        command.reset();
        RunUntilNetwork([&] { return weak.expired() || *completed; });
        // Two more frames give a late dialog or screen the chance to appear before its absence is
        // checked.
        Frames(2);
        EXPECT_FALSE(*completed) << c.name;
        EXPECT_FALSE(Lobby()) << c.name;
        const auto& requests = AppContent::Instance()->DialogRequests();
        int fatal = 0;
        // Other kinds of dialog are let through uncounted; just the fatal ones matter, and each
        // must name the login flow as its context.
        for (size_t i = dialogs; i < requests.size(); ++i)
            if (requests[i].kind == AppContent::DialogRequest::Kind::Fatal) {
                ++fatal;
                EXPECT_EQ(requests[i].errorContext, "HandleOnUserLoginFlowFailure") << c.name;
            }
        EXPECT_EQ(fatal, c.fatal ? 1 : 0) << c.name;
    }
}

// Calls the static filter with a fixed "now", so neither the server nor the engine clock takes
// part. The start and end in the table are seconds relative to that moment.
TEST(ShowAppLobbyDayParting, HoldsBackFutureTilesAndDropsEndedOnesAndThoseStartingNow) {
    const DateTime now(2026, 1, 15, 12, 0, 0, Tarsil::System::DateTimeKind::Utc);
    const auto at = [&](double seconds) { return now + Tarsil::System::TimeSpan::FromSeconds(seconds); };
    struct Case {
        const char* name;
        const char* type;
        double start;
        double end;
        int32_t buffer;
        const char* outcome;  // "kept", "timed" or "dropped"
    };
    // The buffer cuts off the end of a running tile. With 600 s, a tile ending in 500 s is dropped
    // and one ending in 601 s is kept; -600 gives the same result as 600. The first row ends
    // before it starts and is still kept, because the times count only for the dayParting type.
    const Case cases[] = {
        {"not day-parted", "standard", 100, -100, 0, "kept"},
        {"starts later", "dayParting", 5, 3600, 0, "timed"},
        {"running", "dayParting", -60, 3600, 0, "kept"},
        {"inside the last buffer seconds", "dayParting", -60, 500, 600, "dropped"},
        {"a negative buffer acts as positive", "dayParting", -60, 500, -600, "dropped"},
        {"just outside the buffer", "dayParting", -60, 601, 600, "kept"},
        {"starting now", "dayParting", 0, 3600, 0, "dropped"},
        {"ended", "dayParting", -3600, -1, 0, "dropped"},
    };
    for (const auto& c : cases) {
        auto tile = Make<AppLobbyTileDataVO>();
        tile->Type = c.type;
        tile->StartTime = at(c.start);
        tile->EndTime = at(c.end);
        const auto out = ShowAppLobbyCommand::DayPartingFilter({tile}, now, c.buffer);
        // One tile goes in, so the list that holds it names the outcome, and two empty lists mean
        // it was dropped.
        const std::string outcome = !out.Kept.empty() ? "kept" : !out.Timed.empty() ? "timed" : "dropped";
        EXPECT_EQ(outcome, c.outcome) << c.name;
    }
}

// The second show happens in the same session with nothing reset in between, so the first one must
// have used up the user's flag.
TEST_F(ShowAppLobbyTest, OnlyTheFirstLobbyOfTheFirstLaunchOfTheDayPlaysTheWelcome) {
    AppContent::Instance()->UserData()->SetIsFirstDailyLaunch(true);
    std::vector<bool> flags;
    for (int i = 0; i < 2; ++i) {
        auto lobby = ShowLobby();
        ASSERT_TRUE(lobby);
        flags.push_back(lobby->InitData()->IsFirstDailyLaunch);
    }
    EXPECT_EQ(flags, (std::vector<bool>{true, false}));
}

TEST_F(ShowAppLobbyTest, ACompletedPathsTileIsCoveredByItsFarewellCopyThatFadesAfterThePlayIn) {
    // Lucky Lines (2002) was just completed: it sorts last while its copy covers its old slot.
    ScriptLobby(LobbyAnswer("[" + Tile(1, "A", "standard", "directLink") + "," +
                            Tile(2002, "Lucky Lines", "standard", "directLink", R"(, "completed": true)") +
                            "," + Tile(3, "C", "standard", "directLink") + "]"));
    // Of the two completed ids only 2002 is in the answer. 77 matches no tile and must produce no
    // copy, hence the single overlay expected below.
    auto command = Make<ShowAppLobbyCommand>(std::vector<int32_t>{2002, 77});
    // Completing on the screen's load hands the lobby back before the entrance chain ends, while
    // the covered tile is still hidden and the fades have not begun.
    command->CompleteCommandOn(CompleteWhen::OnShowLobby);
    auto lobby = ShowLobby(command);
    ASSERT_TRUE(lobby);
    EXPECT_EQ(Names(lobby->InitData()->MainTiles), (std::vector<std::string>{"A", "C", "Lucky Lines"}));
    ASSERT_EQ(lobby->SpawnedCompletedMainAreaTiles().size(), 1u);
    // The answer's order A, Lucky Lines, C becomes A, C, Lucky Lines. Slot 1, where Lucky Lines
    // was, now holds C, and that is the tile the copy lies over.
    auto covered = lobby->SpawnedMainAreaTiles()[1];
    auto overlay = lobby->SpawnedCompletedMainAreaTiles()[0];
    EXPECT_EQ(*covered->Data()->Name, "C");
    EXPECT_FLOAT_EQ(covered->MasterCanvasGroup->alpha(), 0);
    RunUntil([&] { return lobby->AreListenersOn(); }, 3.0);
    // 0.1 s in, the copy fades over a second; the tile below then comes back over 0.6 s.
    Advance(1.2);
    EXPECT_FLOAT_EQ(overlay->MasterCanvasGroup->alpha(), 0);
    // Together 1.9 s have then passed since the clicks came on, beyond the 0.1 + 1 + 0.6 = 1.7 s
    // that both fades need.
    Advance(0.7);
    EXPECT_FLOAT_EQ(covered->MasterCanvasGroup->alpha(), 1);
}

// Each case places one edge of a tile's time window five seconds ahead and expects a second lobby
// request after that edge and none before it. ShowLobby sets the server's clock to the device's
// first, so the {now...} times in the answer are relative to the moment of the show.
TEST_F(ShowAppLobbyTest, ADayPartedTileRebuildsTheLobbyWhenItStartsOrEnds) {
    struct Case {
        const char* name;
        std::string tile;
        double quietSeconds;  // no rebuild during this time
        const char* logged;
    };
    const Case cases[] = {
        {"starts in 5 s",
         Tile(1, "Soon", "dayParting", "directLink",
              R"(, "startTime": "{now+5s}", "endTime": "{now+3600s}")"),
         4.5, "REFRESHING LOBBY IN"},
        {"ends in 5 s",
         Tile(1, "Ending", "dayParting", "directLink",
              R"(, "startTime": "{now-60s}", "endTime": "{now+5s}")"),
         4.5, "NOW OVER"},
    };
    for (const auto& c : cases) {
        // Requests and log lines of the previous case would otherwise count towards this one.
        server->Http().ClearReceived();
        Engine::Log::Clear();
        ScriptLobby(LobbyAnswer("[" + c.tile + "," + Tile(2, "Plain", "standard", "directLink") + "]"));
        auto lobby = ShowLobby();
        ASSERT_TRUE(lobby) << c.name;
        Advance(c.quietSeconds - 1.8);  // the intro took 1.8 s
        EXPECT_EQ(server->Http().CountOn("api/2.0/lotto/load-lobby"), 1u) << c.name;
        // Moves from 4.5 s to 6 s after the show, past the edge at 5 s. The rebuild's request then
        // needs the network served, as engine time alone does not bring it in.
        Advance(1.5);
        RunUntilNetwork([&] { return server->Http().CountOn("api/2.0/lotto/load-lobby") == 2; });
        EXPECT_EQ(server->Http().CountOn("api/2.0/lotto/load-lobby"), 2u) << c.name;
        // Both cases end in the same request; the logged text shows whether a start or an end
        // caused it.
        EXPECT_TRUE(Engine::Log::Contains(c.logged)) << c.name;
        // The rebuilt lobby must have replaced the old one before the clear, or it could arrive
        // afterwards and be taken for the next case's. Holding the old lobby in a local keeps its
        // address from being reused, so the comparison is reliable.
        RunUntilNetwork([&] { return Lobby() && Lobby() != lobby; });
        Manager()->Clear("UGUI VIEW");
        Frames(2);
    }
}

// Operations of the lobby screen that no flow of the app calls.
TEST_F(ShowAppLobbyTest, TheScreensSpareOperations) {
    auto lobby = ShowLobby();
    ASSERT_TRUE(lobby);
    auto app = AppContent::Instance();

    // ShowLobby returns with the clicks already on, so they are taken off first to make the effect
    // of Enable visible.
    lobby->RemoveListeners();
    lobby->Enable();
    EXPECT_TRUE(lobby->AreListenersOn());

    app->InitAppMenu();
    ASSERT_FALSE(app->IsAppMenuShowing());
    lobby->ToggleAppMenu();
    EXPECT_TRUE(app->IsAppMenuShowing());
    lobby->ToggleAppMenu();
    EXPECT_FALSE(app->IsAppMenuShowing());

    std::vector<std::vector<bool>> vipModals;
    // Replaces the command behind the VIP modal by one that does nothing, and keeps the three
    // flags it was asked with.
    Vexlo::Lotto::AppLobby::EntranceScreens::VIPModalCommand() = [&](bool acknowledge, bool force,
                                                                     bool autoClose) {
        vipModals.push_back({acknowledge, force, autoClose});
        return std::shared_ptr<Tarsil::Command::ICommand>(Make<Tarsil::Command::ExecuteActionCommand>([] {}));
    };
    lobby->ShowVIPModal();
    EXPECT_EQ(vipModals, (std::vector<std::vector<bool>>{{false, true, false}}));

    int lobbyShows = 0;
    // With this factory the login handlers count a lobby show instead of loading one, so the
    // original screen stays usable for the layout checks at the end.
    AppContent::SetAppLobbyCommandFactory([&](const std::vector<int32_t>&, int32_t) {
        return std::shared_ptr<Tarsil::Command::ICommand>(
            Make<Tarsil::Command::ExecuteActionCommand>([&] { ++lobbyShows; }));
    });
    lobby->HandleLoginSuccess();
    // The success path must also take the loader down again. Waiting for both keeps the failure
    // path from starting on a half-finished one.
    RunUntil([&] { return lobbyShows == 1 && !app->IsViewLottoLoaderShown(); }, 3.0);
    lobby->HandleLoginFailure();
    RunUntil([&] { return lobbyShows == 2; }, 3.0);
    EXPECT_EQ(lobbyShows, 2);
    EXPECT_TRUE(Engine::Log::Contains("HandleLoginSuccess"));
    EXPECT_TRUE(Engine::Log::Contains("HandleLoginFailure"));

    const auto& content = *lobby->Content();
    // The positions are copied as plain numbers before the adjustment, since the content is live
    // and would afterwards give the shifted values.
    const float sidebar = content.SideBarContentContainer->anchoredPosition().x;
    const float main = content.CenterScrollAreaContainer->anchoredPosition().x;
    const float nameBar = content.NameBar->anchoredPosition().x;
    lobby->Content()->AdjustLayoutForIphoneX();
    EXPECT_FLOAT_EQ(content.SideBarContentContainer->anchoredPosition().x,
                    sidebar + Vexlo::Lotto::AppLobby::ViewAppLobbyContent::NOTCH_INSET);
    EXPECT_FLOAT_EQ(content.CenterScrollAreaContainer->anchoredPosition().x,
                    main + Vexlo::Lotto::AppLobby::ViewAppLobbyContent::NOTCH_INSET);
    EXPECT_FLOAT_EQ(content.NameBar->anchoredPosition().x,
                    nameBar + Vexlo::Lotto::AppLobby::ViewAppLobbyContent::NOTCH_INSET);
}

// The colour diagnostic names the server's colour and, only when it differs, the one in use.
TEST_F(ShowAppLobbyTest, TheTileColourDiagnosticShowsAnOverrideOnlyWhenThereIsOne) {
    Vexlo::Lotto::Data::AppLobbyTileDataVO tile;
    tile.TileID = 5;
    tile.Name = "Lucky <b>";
    tile.LoaderBackgroundColor = Engine::Color(1, 0, 0, 1);
    auto app = AppContent::Instance();
    // The colour in use equals the server's here, so the first call must log the sample and no
    // override.
    app->SetColorForTileId(5, tile.LoaderBackgroundColor);
    Engine::Log::Clear();
    ShowAppLobbyCommand::LogTileColor(tile);
    // The three escaped bytes are a zero-width space in UTF-8, placed after the "<" so that the
    // name no longer reads as a rich-text tag. The literal is split there because a hex escape
    // takes every hex digit that follows, and the "b" would become part of it.
    EXPECT_TRUE(
        Engine::Log::Contains("Color Extracted for TileId='5', Name='Lucky <\xE2\x80\x8B"
                              "b>', "
                              "Color='RGBA(1.000, 0.000, 0.000, 1.000)', <color=#FF0000FF>COLOR "
                              "SAMPLE</color>"));
    EXPECT_FALSE(Engine::Log::Contains("-> Color Override"));
    // Blue now differs from the server's red, so the second call adds the override line with the
    // colour in use, 0, 0, 1, 1 written as #0000FFFF.
    app->SetColorForTileId(5, Engine::Color(0, 0, 1, 1));
    ShowAppLobbyCommand::LogTileColor(tile);
    EXPECT_TRUE(
        Engine::Log::Contains("-> Color Override for TileId='5', Name='Lucky <\xE2\x80\x8B"
                              "b>', "
                              "Color='RGBA(0.000, 0.000, 1.000, 1.000)', <color=#0000FFFF>COLOR "
                              "SAMPLE</color>"));
}

}  // namespace
