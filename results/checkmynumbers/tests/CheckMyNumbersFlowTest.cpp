/*
 * Runs the commands behind the number-checking screens against a local game server and checks what
 * they ask for, what they return and what they log. A test scripts the server's next answer,
 * executes a command, pumps the network until the completion listener fires and then reads the
 * result. Four paths are covered: the menu, a single drawing, the tile images, and the failure of
 * the first two calls. Answers must be scripted before the command runs, because a scripted answer
 * goes to the next request on its path. Log checks compare counts before and after, since lines
 * pile up over a test.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "assets/caching/CacheManager.h"
#include "assets/caching/CachingConstants.h"
#include "devserver/Answer.h"
#include "devserver/GameServer.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/net/Uri.h"
#include "engine/net/WebRequest.h"
#include "lobby/records/AppLobbyTileDataVO.h"
#include "results/checkmynumbers/CheckMyNumbersDownloadTileImagesCommand.h"
#include "results/checkmynumbers/CheckMyNumbersMenuInitData.h"
#include "results/checkmynumbers/CheckMyNumbersTileEntryData.h"
#include "results/checkmynumbers/ShowCheckMyNumbersCommand.h"
#include "results/checkmynumbers/ShowCheckMyNumbersEntriesCommand.h"
#include "results/checkmynumbers/ViewCheckMyNumbersMenuController.h"
#include "shell/screens/tests/ScreenTestSupport.h"

namespace {

using Tarsil::System::DateTime;
using Vexlo::DevServer::Answer;
using Vexlo::Lotto::AppContent;
using namespace Vexlo::Lotto::CheckMyNumbers;

constexpr char MENU_PATH[] = "/api/2.0/lotto/check-my-numbers";
constexpr char TILE_PATH[] = "/api/2.0/lotto/check-my-numbers-tile";

class CheckMyNumbersFlowTest : public ScreenTesting::ScreenTest {
protected:
    // The content must be initialised and the user signed in before a command runs. The image
    // cache group is made by hand because no app start happens here.
    void SetUp() override {
        ScreenTest::SetUp();
        AppContent::Instance()->Init();
        SignIn();
        // As the app's start makes it.
        Tarsil::AssetManagement::AssetManager::Instance()->CacheManager()->InitCacheGroup(
            "CG_LottoCards", Tarsil::Caching::CachingConstants::MAX_BYTES_UNLIMITED,
            Tarsil::Caching::CachingConstants::EXPIRY_THIRTY_DAYS(), false);
    }

    // Hands the content a new set of lobby tiles in the given order. The order matters, as the
    // menu command picks the first tile with a jackpot.
    static void StoreLobby(const std::vector<std::pair<int32_t, int32_t>>& idAndJackpot) {
        std::vector<std::shared_ptr<Vexlo::Lotto::Data::AppLobbyTileDataVO>> tiles;
        for (const auto& [id, jackpot] : idAndJackpot) {
            auto tile = Make<Vexlo::Lotto::Data::AppLobbyTileDataVO>();
            tile->TileID = id;
            tile->JackpotAmount = jackpot;
            tiles.push_back(tile);
        }
        AppContent::Instance()->StoreTileData(tiles);
    }

    // Runs the command until it completes and hands back the menu screen it showed, if any.
    std::shared_ptr<ViewCheckMyNumbersMenuController> RunShowCommand() {
        bool done = false;
        auto command = Make<ShowCheckMyNumbersCommand>();
        // The listener is added before Execute, because a command may complete inside that call.
        command->OnComplete().Add([&done] { done = true; });
        command->Execute();
        RunUntilNetwork([&done] { return done; });
        EXPECT_TRUE(done);
        // One more frame lets the manager bring the shown screen up before it is looked for. The
        // cast gives null when no menu is active, which the failure test relies on.
        Frames(1);
        return std::dynamic_pointer_cast<ViewCheckMyNumbersMenuController>(Active("UGUI VIEW"));
    }

    // Returns the drawing and reports completion separately, because a null result is a valid
    // outcome: the caller can tell "completed without a drawing" from "never completed".
    std::shared_ptr<CheckMyNumbersTileEntryData> RunEntries(int32_t tileId, DateTime date, bool& completed) {
        completed = false;
        std::shared_ptr<CheckMyNumbersTileEntryData> result;
        auto command = Make<ShowCheckMyNumbersEntriesCommand>(tileId, date);
        // The listener captures the command itself, so it is still alive when its response is read
        // on completion.
        command->OnComplete().Add([&completed, &result, command] {
            completed = true;
            result = command->ResponseData;
        });
        command->Execute();
        RunUntilNetwork([&completed] { return completed; });
        return result;
    }

    // Frames on the stepped clock, a sixtieth of a second each, while the network answers.
    static void RunTimedUntil(const std::function<bool()>& predicate, int frames = 1200) {
        // At most 1200 frames of a sixtieth of a second, which is 20 seconds on the stepped clock.
        // The predicate is tested before each step, so a condition that already holds costs no
        // frame.
        for (int i = 0; i < frames && !predicate(); ++i) {
            Engine::WebRequest::WaitForNetwork(0.005);
            Engine::Runtime::Step(1.0 / 60.0);
        }
        // Evaluated afresh, so running out of frames is reported as a failure and not passed over.
        EXPECT_TRUE(predicate());
    }

    // The comparison binds tighter than +=, so each line adds 0 or 1, however often the text
    // occurs in it.
    static int LinesWith(const std::string& text) {
        int n = 0;
        for (const auto& line : Engine::Log::Lines())
            n += line.text.find(text) != std::string::npos;
        return n;
    }

    void CloseView() {
        if (auto view = Active("UGUI VIEW")) view->ClearSelf();
        Advance(2);
    }
};

// Two menu items share tile 2002, so one winning lobby tile must mark both. In the first case 2001
// has no jackpot and 2002 has 5, so 2002 wins although 2003 has more: the order decides, not the
// size. With no winner the mark falls on the item whose id is 0.
TEST_F(CheckMyNumbersFlowTest, TheFirstLobbyTileWithAJackpotMarksEveryMenuItemOfItsTile) {
    struct Case {
        const char* name;
        std::vector<std::pair<int32_t, int32_t>> lobby;
        std::vector<bool> marked;  // for menu tiles 2001, 2002, 2002, 0
        bool logsNotFound;
    };
    const Case cases[] = {
        {"second tile is the first with a jackpot",
         {{2001, 0}, {2002, 5}, {2003, 9}},
         {false, true, true, false},
         false},
        {"a jackpot of exactly 0 never counts", {{2001, 0}, {2002, 0}}, {false, false, false, true}, true},
        {"no lobby tiles", {}, {false, false, false, true}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        StoreLobby(c.lobby);
        server->Http().ScriptNext(MENU_PATH, Answer::Json(R"({"tiles":[{"tileId":2001},{"tileId":2002},
            {"tileId":2002},{"tileId":0}]})"));
        // Taken inside the loop, so each case counts only the lines it caused itself.
        const int before = LinesWith("VevazEdede tile data not found.");
        auto menu = RunShowCommand();
        ASSERT_NE(menu, nullptr);
        std::vector<bool> marked;
        for (const auto& item : menu->InitData()->Games)
            marked.push_back(item->IsVevazEdede);
        EXPECT_EQ(marked, c.marked);
        EXPECT_EQ(LinesWith("VevazEdede tile data not found.") - before, c.logsNotFound ? 1 : 0);
        // The menu's prefab is still loading when the command completes. Waiting for its content,
        // or for its disposal, keeps one case's screen from running on into the next.
        RunTimedUntil([&menu] { return menu->Content() != nullptr || menu->IsDisposed(); });
        EXPECT_NE(menu->Content(), nullptr);
        CloseView();
    }
}

TEST_F(CheckMyNumbersFlowTest, AFailedMenuCallShowsNoScreenAndCompletes) {
    // One answer fails by its status and the other arrives with success but cannot be parsed. Both
    // must end the same way: command completed, no menu, exactly one error message.
    for (auto answer : {Answer::Status(500, "down"), Answer::Json("not json")}) {
        server->Http().ScriptNext(MENU_PATH, answer);
        const int before = LinesWith("ShowSimpleError");
        EXPECT_EQ(RunShowCommand(), nullptr);
        EXPECT_EQ(LinesWith("ShowSimpleError") - before, 1);
    }
}

TEST_F(CheckMyNumbersFlowTest, TheDrawingRequestNamesTheTileAndDateAndAFailureGivesAnEmptyDrawing) {
    const DateTime date(2016, 12, 16, 18, 0, 0);
    bool completed = false;
    // Drops requests from the set-up, so that back() below is the drawing request just made.
    server->Http().ClearReceived();
    auto drawing = RunEntries(2002, date, completed);
    ASSERT_TRUE(completed);
    ASSERT_NE(drawing, nullptr);
    EXPECT_EQ(drawing->TileId, 2002);
    EXPECT_EQ(drawing->Entries.size(), 3u);
    const auto received = server->Http().Received();
    ASSERT_FALSE(received.empty());
    std::map<std::string, std::string> query;
    // The values arrive percent-encoded, and the date has slashes, colons and a space, so they are
    // decoded before comparing.
    for (const auto& [k, v] : received.back().query)
        query[k] = Engine::Uri::UnescapeDataString(v);
    EXPECT_EQ(received.back().path, TILE_PATH);
    EXPECT_EQ(query["tileId"], "2002");
    // Hour 18 is sent in the twelve-hour form, as 6:00:00 PM.
    EXPECT_EQ(query["resultDate"], "12/16/2016 6:00:00 PM");
    EXPECT_EQ(query["gmt"], "G-1");

    // The tile's own drawing where the server has one.
    EXPECT_EQ(RunEntries(2001, date, completed)->Template, "vevazEdede");

    // A proper answer with no drawing in it gives null, while a failed call gives an empty
    // drawing. Screens that tell the two apart depend on this difference.
    server->SetCase("api/2.0/lotto/check-my-numbers-tile", "no-tile");
    EXPECT_EQ(RunEntries(2002, date, completed), nullptr) << "an answer without a drawing gives none";
    EXPECT_TRUE(completed);
    server->SetCase("api/2.0/lotto/check-my-numbers-tile", "");

    // Applies to one request; the scripted status stands in front of the server's usual answer.
    server->Http().ScriptNext(TILE_PATH, Answer::Status(500, "down"));
    auto empty = RunEntries(2002, date, completed);
    ASSERT_NE(empty, nullptr) << "a failed call gives an empty drawing, never none";
    EXPECT_EQ(empty->TileId, 0);
    EXPECT_TRUE(empty->WinningNumbers.empty());
    EXPECT_TRUE(empty->Entries.empty());
    EXPECT_EQ(empty->DrawingDate, DateTime());
}

// Four items cover the outcomes in turn: an image that loads, no path at all, a path the server
// cannot find, and a second good image. The result must keep one pair per item in menu order,
// whether or not a fetch took place.
TEST_F(CheckMyNumbersFlowTest, TileImagesArePairedOneByOneInMenuOrder) {
    auto item = [](int32_t id, std::string path) {
        auto i = Make<CheckMyNumbersMenuItemData>();
        i->TileId = id;
        i->ImagePath2x1 = std::move(path);
        return i;
    };
    const std::string base = server->BaseURL() + "media/lobby/";
    auto menu = Make<CheckMyNumbersMenuInitData>(CheckMyNumbersMenuInitData::Items{
        item(1, base + "lucky-lines-2x1.png"), item(2, ""), item(3, base + "missing-2x1.png"),
        item(4, base + "evening-draw-2x1.png")});
    server->Http().ClearReceived();
    bool done = false;
    std::vector<std::shared_ptr<ScrollerData>> pairs;
    auto command = Make<CheckMyNumbersDownloadTileImagesCommand>(menu);
    command->OnComplete().Add([&done, &pairs, command] {
        done = true;
        pairs = command->ScrollerData;
    });
    command->Execute();
    RunUntilNetwork([&done] { return done; });
    ASSERT_TRUE(done);
    ASSERT_EQ(pairs.size(), 4u);
    // Compares pointers, so the pair must refer to the menu's own item and not to a copy.
    for (size_t i = 0; i < 4; ++i)
        EXPECT_EQ(pairs[i]->MenuItemData, menu->Games[i]) << i;
    EXPECT_NE(pairs[0]->TileIcon, nullptr);
    EXPECT_EQ(pairs[1]->TileIcon, nullptr) << "no path, no icon";
    EXPECT_NE(pairs[2]->TileIcon, nullptr) << "a failed fetch gives the blank placeholder";
    // The placeholder must be a texture of its own; sharing the first tile's icon would show the
    // wrong game.
    EXPECT_NE(pairs[2]->TileIcon, pairs[0]->TileIcon);
    EXPECT_NE(pairs[3]->TileIcon, nullptr);
    EXPECT_NE(pairs[3]->TileIcon, pairs[0]->TileIcon);
    std::vector<std::string> fetched;
    // Keeps paths that begin with /media/, so other traffic does not disturb the order check. The
    // item without a path must leave no request: four items, three fetches.
    for (const auto& r : server->Http().Received())
        if (r.path.find("/media/") == 0) fetched.push_back(r.path);
    EXPECT_EQ(fetched,
              (std::vector<std::string>{"/media/lobby/lucky-lines-2x1.png", "/media/lobby/missing-2x1.png",
                                        "/media/lobby/evening-draw-2x1.png"}))
        << "one after another, in menu order";

    bool emptyDone = false;
    auto none = Make<CheckMyNumbersDownloadTileImagesCommand>(
        Make<CheckMyNumbersMenuInitData>(CheckMyNumbersMenuInitData::Items{}));
    // No network is pumped after Execute here, so the flag can be set only if completion happens
    // inside the call.
    none->OnComplete().Add([&emptyDone, none] { emptyDone = none->ScrollerData.empty(); });
    none->Execute();
    EXPECT_TRUE(emptyDone) << "an empty menu completes at once with no pairs";
}

}  // namespace
