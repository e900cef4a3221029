#include <gtest/gtest.h>

#include <memory>
#include <regex>
#include <string>
#include <vector>

#include "app/tests/RunProcess.h"
#include "devserver/GameServer.h"

namespace {

using Vexlo::Run::Testing::ConsoleRunTest;
using Vexlo::Run::Testing::FastRunArgs;
using Vexlo::Run::Testing::RunProcess;
using Vexlo::Run::Testing::SignInLocalEmailPlayer;
using Vexlo::Run::Testing::StartLocalServer;

constexpr double kBound = 90;

// A signed-in e-mail player plays the local server's board tiles from the run's console: the board
// prints its spots' screen points, drags uncover them (the run prints each), the board hands its
// play over once, the play goes without picks and the finished tile brings the lobby back. The
// message tile walks a lotto card, a great-job message and a second lotto card.
class BoardConsoleTest : public ConsoleRunTest {
protected:
    void Start(const std::string& fixtureCase) {
        StartLocalServer(server);
        if (!fixtureCase.empty()) server->SetCase("/api/2.0/lotto/load-tile", fixtureCase);
        run = std::make_unique<RunProcess>(FastRunArgs({"--server", server->BaseURL()}));
    }
    void SignIn() {
        Next("state lobby\n");
        Next("main Daily Scratch");
        SignInLocalEmailPlayer(*run, seen, kBound);
        Next("main Daily Scratch");
    }
    // The board's spots, as the run printed them: their text and screen point.
    struct Spot {
        std::string text;
        int x, y;
    };
    std::vector<Spot> BoardSpots(const std::string& header) {
        Next("board: " + header);
        Next("(drag X,Y X,Y ... over them)");
        std::vector<Spot> spots;
        const std::string text = run->Output().substr(seen);
        std::regex spot(R"(^  ([a-z]+ [^\n]+) at (\d+),(\d+)$)");
        size_t line = text.find('\n') + 1;
        while (line < text.size() && text.compare(line, 2, "  ") == 0) {
            const size_t end = text.find('\n', line);
            const std::string one = text.substr(line, end - line);
            std::smatch m;
            if (std::regex_match(one, m, spot)) spots.push_back({m[1], std::stoi(m[2]), std::stoi(m[3])});
            line = end + 1;
        }
        return spots;
    }
    // From inside the spot, farther than the drag threshold (10 pixels) from its centre.
    static std::string DragOnto(const Spot& s) {
        return "drag " + std::to_string(s.x - 14) + "," + std::to_string(s.y) + " " + std::to_string(s.x) +
               "," + std::to_string(s.y) + "\n";
    }
    void ExpectOnePlayThenTheLobby(size_t plays) {
        Next("board hands over its play");
        Next("MessageLbl \"Submitting...\"");
        // The instant-win game over of the finished tile offers only the way home.
        Next("screen [UGUI MODAL] ViewInstantWinGameOverController");
        run->Write("wait 3\ntap BACK HOME\n");
        Next("closed [UGUI MODAL] ViewInstantWinGameOverController");
        Next("lobby: ");
        const auto received = server->Http().ReceivedOn("/api/2.0/lotto/play-tile");
        ASSERT_EQ(received.size(), plays);
        EXPECT_EQ(received.back().queryString.find("Picks"), std::string::npos)
            << received.back().queryString;
        EXPECT_EQ(run->Output().find("board hands over its play", seen), std::string::npos) << "only once";
    }
};

TEST_F(BoardConsoleTest, TheTicTacToeBoardPlaysByDragsAndAgainByRevealAll) {
    Start("tic-tac-toe");
    SignIn();
    run->Write("wait 1\ntap Lotto Classic\n");
    Next("screen [UGUI VIEW] ViewScratchRadAreVaController");
    // The board is not told its place in a series; the console says why its counter reads 0 of 0.
    EXPECT_NE(run->Output().find("note: the board's counter reads \"Game 0 of 0\""), std::string::npos);
    const auto spots = BoardSpots("ViewScratchRadAreVaController, 9 squares");
    ASSERT_EQ(spots.size(), 9u) << run->Output().substr(seen);
    EXPECT_EQ(spots[1].text, "square 1 X");
    EXPECT_EQ(spots[3].text, "square 3 X") << "a lower-case x";
    EXPECT_EQ(spots[5].text, "square 5 O");
    // Two winners and a loser, then the third winner.
    run->Write(DragOnto(spots[1]) + DragOnto(spots[0]) + DragOnto(spots[4]));
    Next("uncovered square 1 X");
    Next("uncovered square 0 O");
    Next("uncovered square 4 X");
    run->Write("wait 1\n" + DragOnto(spots[7]));
    Next("uncovered square 7 X");
    ExpectOnePlayThenTheLobby(1);

    run->Write("wait 8\ntap Lotto Classic\n");
    Next("screen [UGUI VIEW] ViewScratchRadAreVaController");
    BoardSpots("ViewScratchRadAreVaController, 9 squares");
    run->Write("tap REVEAL ALL\n");
    ExpectOnePlayThenTheLobby(2);
}

TEST_F(BoardConsoleTest, TheCrosswordAndBingoBoardsPlayByDrags) {
    struct Case {
        const char* fixture;
        const char* board;
        const char* header;
        size_t spots;
        const char* first;
    };
    Start("crossword");
    SignIn();
    for (const auto& c :
         {Case{"crossword", "ViewDorovedarOredController", "6 letters", 6, "letter C"},
          Case{"bingo", "ViewScratchVoravAveviController", "24 caller numbers", 24, "caller 3"}}) {
        SCOPED_TRACE(c.fixture);
        server->SetCase("/api/2.0/lotto/load-tile", c.fixture);
        run->Write("wait 8\ntap Lotto Classic\n");
        Next(std::string("screen [UGUI VIEW] ") + c.board);
        const auto spots = BoardSpots(std::string(c.board) + ", " + c.header);
        ASSERT_EQ(spots.size(), c.spots) << run->Output().substr(seen);
        EXPECT_EQ(spots[0].text, c.first);
        std::string drags;
        for (const auto& s : spots)
            drags += DragOnto(s);
        run->Write(drags);
        for (const auto& s : spots)
            Next("uncovered " + s.text);
        ExpectOnePlayThenTheLobby(std::string(c.fixture) == "crossword" ? 1u : 2u);
    }
}

TEST_F(BoardConsoleTest, TheMessageTileShowsItsTokensBetweenTheTwoCards) {
    Start("");
    SignIn();
    run->Write("wait 1\ntap Jackpot Express\n");
    for (int card = 0; card < 2; ++card) {
        Next("screen [UGUI VIEW] ViewLottoCardDSController");
        run->Write("wait 8\ntap 3\ntap 5\ntap 11\ntap 17\ntap 29\nwait 1\ntap SUBMIT\n");
        if (card == 0) {
            Next("screen [UGUI MODAL] GreatJobModalController");
            Next("1,500 Tokens");
            const auto loads = server->Http().ReceivedOn("/api/2.0/lotto/load-tile");
            ASSERT_EQ(loads.size(), 3u) << "the second card loads as soon as the message has";
            // The tap closes the message, and the second card, loaded meanwhile, comes up.
            run->Write("wait 2\ntap Continue\n");
        }
    }
    Next("screen [UGUI VIEW] ViewLottoCardsDSGameOverController");
    EXPECT_EQ(server->Http().ReceivedOn("/api/2.0/lotto/play-tile").size(), 2u);
    run->Write("wait 1\ntap Back to Quibbo Lobby!\n");
    Next("lobby: ");
}

}  // namespace
