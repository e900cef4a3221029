/*
 * Types menu and tap lines into a real console through a pipe, steps the engine frame by frame,
 * and checks the printed screens against the requests the local server received. Enter is the base
 * of it: it sends one line, runs frames for a stretch of engine time and returns what was printed.
 * RunUntilPrinted and OpenFromMenu repeat it until a text or menu item appears. The server's time
 * is the fixture's own atomic value, which PlayCard moves back to place cards in earlier contests
 * and then restores.
 */
#include <gtest/gtest.h>
#include <httplib.h>

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <memory>
#include <string>
#include <vector>

#include "app/Console.h"
#include "app/MenuCommands.h"
#include "app/ScreenPrinter.h"
#include "devserver/GameServer.h"
#include "devserver/KenoDrawings.h"
#include "engine/core/Runtime.h"
#include "engine/net/Uri.h"
#include "engine/net/WebRequest.h"
#include "engine/ui/UIQuery.h"
#include "framework/data/SerializationUtil.h"
#include "games/keno/records/KenoModeGamePlayVO.h"
#include "server/data/AppDataVO.h"
#include "server/data/ConfigVO.h"
#include "server/data/LocalUserVO.h"
#include "server/data/UserDataVO.h"
#include "server/tracking/tests/TrackingRecorder.h"
#include "shell/screens/tests/ScreenTestSupport.h"

using namespace ScreenTesting;
using Vexlo::Run::Console;

namespace {

// A fully registered player at the run's console opens the keno results prompts from the app menu,
// against the local game server.
class KenoResultsConsoleTest : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        // 15:25 ET on June 15, 2020: the drawings come five minutes after the 3:20 PM draw.
        server->SetClock([this] { return now.load(); });
        SignIn();
        auto app = AppContent::Instance();
        app->UserData()->SetIsFullRegistered(true);
        app->AppData = Make<Vexlo::Lotto::Data::AppDataVO>();
        app->AppData->Config = Make<Vexlo::Lotto::Data::ConfigVO>();
        app->AppData->Config->ShouldShowWeeklyEntires = true;
        app->AppData->GamePlayKenoMode = Tarsil::Data::SerializationUtil::DeserializeFromJSONString<
            Vexlo::Lotto::Data::KenoModeGamePlayVO>(
            R"({"cashTimePayouts": [{"cash": [0]}, {"tokens": [0]}],
                    "standardPayouts": [{"tokens": [0, 0, 0, 10, 20, 50, 100, 250, 500, 1000, 5000]}]})");
        app->PendingLocalLoadUserData = Make<Vexlo::Lotto::Data::LocalUserVO>();
        tracking = std::make_unique<Vexlo::Testing::TrackingRecorder>();
        // The pipe stands in for the keyboard: the console reads fds[0] and Enter writes to
        // fds[1].
        ASSERT_EQ(pipe(fds), 0);
        printer = Make<Vexlo::Run::ScreenPrinter>();
        console = Make<Console>(fds[0], printer);
        Vexlo::Run::AddMenuCommands(*console);
        app->InitAppMenu();
    }
    void TearDown() override {
        close(fds[0]);
        close(fds[1]);
        console.reset();
        printer.reset();
        tracking.reset();
        ScreenTest::TearDown();
    }
    // A console line, then frames over the given engine time as the run steps them; what it printed.
    std::string Enter(const std::string& line, double seconds) {
        // The newline completes the command. The write comes before the capture starts, so a
        // failed check on it is reported and does not end up in the captured text.
        const std::string text = line + "\n";
        EXPECT_EQ(write(fds[1], text.data(), text.size()), ssize_t(text.size()));
        testing::internal::CaptureStdout();
        // One turn is one frame: typed input first, then a short wait for the network, the engine
        // step, and the printer last so that it sees the new state. A call with 0.25 seconds runs
        // about 15 frames. The member time carries on between calls, so the console sees one
        // continuous clock.
        for (double t = 0; t < seconds; t += 1.0 / 60) {
            console->BeforeFrame(time);
            Engine::WebRequest::WaitForNetwork(0.01);
            Engine::Runtime::Step(1.0 / 60);
            printer->AfterFrame();
            time += 1.0 / 60;
        }
        return testing::internal::GetCapturedStdout();
    }
    // Gives up after 40 rounds of 0.25 s, ten seconds of engine time, and returns the output
    // either way, so the caller has to check that the text is there. Text already in the passed
    // output ends the search at once.
    std::string RunUntilPrinted(const std::string& text, std::string printed = {}) {
        for (int i = 0; i < 40 && printed.find(text) == std::string::npos; ++i)
            printed += Enter("", 0.25);
        return printed;
    }
    // Opens the menu and taps its item; all that was printed until the prompt's screen line.
    std::string OpenFromMenu(const std::string& item, const std::string& screen) {
        std::string printed = Enter("menu", 0.1);
        // The item appears some frames after the command, so it is looked up by its label until it
        // is there, for at most ten seconds.
        for (int i = 0; i < 40 && !Engine::UI::UIQuery::FindByLabel(item); ++i)
            printed += Enter("", 0.25);
        EXPECT_TRUE(Engine::UI::UIQuery::FindByLabel(item)) << printed;
        // Half a second more passes before the tap, with the item already found.
        printed += Enter("", 0.5);
        printed += Enter("tap " + item, 0.05);
        printed = RunUntilPrinted(screen, printed);
        EXPECT_FALSE(AppContent::Instance()->IsAppMenuShowing()) << "the menu hides first";
        return printed;
    }
    // Holds one entry for each drawing request, so a repeated or extra request shows up in the
    // comparison. The values are unescaped: 06%2F15%2F2020 becomes 06/15/2020.
    std::vector<std::string> DrawingDates() const {
        std::vector<std::string> dates;
        for (const auto& request : server->Http().ReceivedOn("/api/1.0/keno/load-did-i-win"))
            for (const auto& [key, value] : request.query)
                if (key == "drawingDate") dates.push_back(Engine::Uri::UnescapeDataString(value));
        return dates;
    }

    int fds[2] = {-1, -1};
    // Plays a keno card of the signed-in player at that server time (in the contest drawn next).
    void PlayCard(int64_t at, const std::vector<int>& picks) {
        // The server files a card under the contest that is next at its own time, so the time
        // moves before the request and goes back to NOW afterwards.
        now = at;
        httplib::Client client("127.0.0.1", server->Http().Port());
        ASSERT_TRUE(client.Get("/api/1.0/auth/load-email-user?gmt=G-1"));
        std::string list;
        // The picks travel as one comma-separated value with the commas escaped: 1, 2, 3 becomes
        // 1%2C2%2C3.
        for (int pick : picks)
            list += (list.empty() ? "" : "%2C") + std::to_string(pick);
        const auto played =
            client.Get("/api/1.0/keno/play-card?pathGameSetItemId=70&gmt=G-1&kenoCardPicks=" + list);
        ASSERT_TRUE(played);
        EXPECT_FALSE(server->State().Find("G-1").kenoCards.empty()) << played->body;
        now = NOW;
    }

    static constexpr int64_t NOW = 1592249100000;
    std::atomic<int64_t> now{NOW};
    double time = 0;
    std::shared_ptr<Vexlo::Run::ScreenPrinter> printer;
    std::shared_ptr<Console> console;
    std::unique_ptr<Vexlo::Testing::TrackingRecorder> tracking;
};

TEST_F(KenoResultsConsoleTest, DidIWinShowsTheNewestDrawingAndTheLeftArrowPagesBack) {
    // Cards in the 3:00 PM and 3:20 PM contests; the newer one holds one of its drawn numbers.
    constexpr int64_t DRAW_320 = 1592248800000;
    // The search below needs these numbers in ascending order. The picks are the first drawn
    // number and the two lowest undrawn ones: if the draw began 1, 2, 5, they would be 1, 3 and 4.
    const auto drawn = Vexlo::DevServer::KenoDrawings::DrawnNumbers(DRAW_320);
    std::vector<int> picks = {drawn[0]};
    for (int n = 1; picks.size() < 3; ++n)
        if (!std::binary_search(drawn.begin(), drawn.end(), n)) picks.push_back(n);
    std::sort(picks.begin(), picks.end());
    // Twenty-five minutes before the 3:20 draw is 2:55 PM, in time for the 3:00 contest; the next
    // card goes in at 3:15 PM.
    PlayCard(DRAW_320 - 20 * 60 * 1000 - 5 * 60 * 1000, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
    PlayCard(DRAW_320 - 5 * 60 * 1000, picks);
    const auto Two = [](int n) { return std::string(n < 10 ? "0" : "") + std::to_string(n); };
    const std::string screen = "screen [UGUI PROMPT] KenoDidIWinPromptController";
    std::string printed = OpenFromMenu("KENO DID I WIN?", screen);
    ASSERT_NE(printed.find(screen), std::string::npos) << printed;
    EXPECT_NE(printed.find("ViewLottoLoaderController"), std::string::npos) << "the loader shows first";
    const auto calls = server->Http().Received();
    std::vector<std::string> paths;
    // PlayCard's own requests reach the same server, so they are left out; what remains must be
    // the list of earlier drawings, then one drawing.
    for (const auto& call : calls)
        if (call.path.find("/keno/") != std::string::npos &&
            call.path.find("/play-card") == std::string::npos)
            paths.push_back(call.path);
    EXPECT_EQ(paths, (std::vector<std::string>{"/api/1.0/keno/load-previous-did-i-wins",
                                               "/api/1.0/keno/load-did-i-win"}));
    ASSERT_FALSE(server->Http().ReceivedOn("/api/1.0/keno/load-did-i-win").empty());
    EXPECT_NE(server->Http().ReceivedOn("/api/1.0/keno/load-did-i-win")[0].queryString.find(
                  "drawingDate=06%2F15%2F2020%2015%3A20%3A00"),
              std::string::npos);
    // The menu and loader were printed earlier, so the page checks start at the prompt's screen
    // line.
    const size_t at = printed.find(screen);
    const std::string page = printed.substr(at);
    EXPECT_NE(page.find("\"Winning numbers from Token Drawing on June 15, 2020 at 3:20 PM ET\""),
              std::string::npos)
        << page;
    EXPECT_NE(page.find("\"No Tokens\""), std::string::npos) << page;
    // Row 01: the player's picks, with the highlight behind the drawn one only.
    const size_t row = page.find("CardNumberLbl \"01\"");
    // The slice ends at the next RightPanel, which keeps texts further down the page out of the
    // pick checks.
    ASSERT_NE(row, std::string::npos) << page;
    const std::string shown = page.substr(row, page.find("RightPanel", row) - row);
    EXPECT_NE(shown.find("Number \"" + Two(picks[1]) + "\""), std::string::npos) << shown;
    // The printer puts the highlight on the line directly above its number, so the line break and
    // the indentation are part of the match.
    EXPECT_NE(shown.find("SelectedImg\n                  Number \"" + Two(drawn[0]) + "\""),
              std::string::npos)
        << shown;
    // Counting the highlights proves that the two undrawn picks have none.
    size_t highlights = 0;
    for (size_t i = shown.find("SelectedImg"); i != std::string::npos; i = shown.find("SelectedImg", i + 1))
        ++highlights;
    EXPECT_EQ(highlights, 1u) << shown;
    EXPECT_EQ(page.find("CardNumberLbl \"02\""), std::string::npos) << "one card in that contest";
    EXPECT_EQ(page.find("RightArrowBtn"), std::string::npos) << "the newest drawing has no later one";
    EXPECT_NE(page.find("LeftArrowBtn [button]\n      Label \"EARLIER\""), std::string::npos);
    bool tracked = false;
    for (const auto& event : tracking->Events())
        tracked = tracked || event == "KENO_DID_I_WIN_OPEN";
    EXPECT_TRUE(tracked);

    printed = Enter("wait 1", 1.1);
    printed += Enter("tap EARLIER", 0.05);
    // The second tap follows about 0.05 s after the first and must not page again: the expected
    // dates hold a single step back, from 3:20 to 3:00 PM. The 0.8 s after it gives an unwanted
    // third request time to arrive.
    printed += Enter("tap EARLIER", 0.1);
    printed += Enter("", 0.8);
    EXPECT_EQ(DrawingDates(), (std::vector<std::string>{"06/15/2020 15:20:00", "06/15/2020 15:00:00"}))
        << printed;
}

TEST_F(KenoResultsConsoleTest, WeeklyEntriesShowTheContestAndTheLastWinner) {
    const std::string screen = "screen [UGUI PROMPT] SweepsPromptController";
    std::string printed = OpenFromMenu("KENO WEEKLY ENTRIES", screen);
    ASSERT_NE(printed.find(screen), std::string::npos) << printed;
    // Opening the prompt asks for the entries exactly once.
    EXPECT_EQ(server->Http().CountOn("/api/1.0/keno/get-weekly-entries"), 1u);
    const std::string page = printed.substr(printed.find(screen));
    for (const char* text :
         {"\"Weekly Sweeps\"", "\"7\"", "\"06/18/20\"", "\"NEXT DRAWING\"", "\"J.\"", "\"TX\""})
        EXPECT_NE(page.find(text), std::string::npos) << text << " in\n" << page;
    bool tracked = false;
    for (const auto& event : tracking->Events())
        tracked = tracked || event == "KENO_WEEKLY_ENTRIES";
    EXPECT_TRUE(tracked);
}

}  // namespace
