/*
 * Tests console play with the pointer at two levels. The drag tests build a Console in this
 * process, type lines into a pipe and step the engine frame by frame, so they can say on which
 * frame a drag moves or ends. The scratch card test runs the whole app against a local server and
 * follows its printed output in order, from the lobby through the card and the game over back to
 * the lobby. It ends by checking the play request the server received.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <memory>
#include <regex>
#include <string>
#include <vector>

#include "app/Console.h"
#include "app/ScreenPrinter.h"
#include "app/tests/RunProcess.h"
#include "devserver/GameServer.h"
#include "engine/core/Component.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/testing/EngineTest.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"

namespace {

using Vexlo::Run::Console;
using Vexlo::Run::ScreenPrinter;
using Vexlo::Run::Testing::ConsoleRunTest;
using Vexlo::Run::Testing::FastRunArgs;
using Vexlo::Run::Testing::RunProcess;
using Vexlo::Run::Testing::SignInLocalEmailPlayer;
using Vexlo::Run::Testing::StartLocalServer;

// Notes the drag events an object gets, with the pointer's position.
class DragRecorder : public Engine::Component,
                     public Engine::UI::IDragHandler,
                     public Engine::UI::IEndDragHandler {
public:
    std::vector<Engine::Vector2> drags;
    int ends = 0;
    void HandleDrag(Engine::UI::PointerEventData& e) override { drags.push_back(e.position); }
    void HandleEndDrag(Engine::UI::PointerEventData&) override { ++ends; }
};

// A console reading from a pipe, and a canvas whose recorder notes the drags that reach it. Typed
// text waits in the pipe until Frame lets the console read it.
class DragConsoleTest : public Engine::Testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        ASSERT_EQ(pipe(fds), 0);
        canvas = Engine::SceneObject::CreateWithTransform<Engine::UI::RectTransform>("Canvas");
        canvas->AddComponent<Engine::UI::Canvas>();
        canvas->AddComponent<Engine::UI::Image>();
        recorder = canvas->AddComponent<DragRecorder>();
        console = ::Make<Console>(fds[0], ::Make<ScreenPrinter>());
        Frames(1);
    }
    // The objects made here are let go before the base class tears down, in the reverse of the
    // order in which SetUp made them.
    void TearDown() override {
        close(fds[0]);
        close(fds[1]);
        console.reset();
        recorder.reset();
        canvas.reset();
        EngineTest::TearDown();
    }
    void Type(const std::string& text) {
        ASSERT_EQ(write(fds[1], text.data(), text.size()), ssize_t(text.size()));
    }
    // Runs n frames of 1/60 s and returns what was printed during them. The console acts before
    // the engine steps, so its input belongs to the same frame. `time` is a member because it must
    // run on from one call to the next.
    std::string Frame(int n = 1) {
        testing::internal::CaptureStdout();
        for (int i = 0; i < n; ++i) {
            console->BeforeFrame(time);
            Engine::Runtime::Step(1.0 / 60);
            time += 1.0 / 60;
        }
        return testing::internal::GetCapturedStdout();
    }

    int fds[2] = {-1, -1};
    double time = 0;
    std::shared_ptr<Engine::SceneObject> canvas;
    std::shared_ptr<DragRecorder> recorder;
    std::shared_ptr<Console> console;
};

// Four frames for three points: the finger goes down at 100,300, moves to 160,300, moves to
// 220,310.5 and lifts. The half checks that fractions are kept.
TEST_F(DragConsoleTest, DragPutsAFingerDownAtTheFirstPointMovesOneFrameAPointAndLiftsItAtTheLast) {
    Type("drag 100,300 160,300 220,310.5\n");
    EXPECT_EQ(Frame(), "drag along 3 points\n");
    EXPECT_TRUE(recorder->drags.empty()) << "the finger is down, nothing moved yet";
    Frame();
    ASSERT_EQ(recorder->drags.size(), 1u);
    EXPECT_EQ(recorder->drags[0], (Engine::Vector2{160, 300}));
    Frame();
    ASSERT_EQ(recorder->drags.size(), 2u);
    EXPECT_EQ(recorder->drags[1], (Engine::Vector2{220, 310.5f}));
    EXPECT_EQ(recorder->ends, 0);
    Frame();
    EXPECT_EQ(recorder->ends, 1) << "lifted at the last point";
}

// The cases run from no point and a single one to a word without numbers, a missing Y and trailing
// text after a number. Where a word is at fault, the message quotes it.
TEST_F(DragConsoleTest, ADragWithoutTwoScreenPointsIsRefusedAndMovesNothing) {
    const std::pair<const char*, const char*> cases[] = {
        {"drag\n", "drag: usage: drag X1,Y1 X2,Y2 ... (two points or more)\n"},
        {"drag 5,5\n", "drag: usage: drag X1,Y1 X2,Y2 ... (two points or more)\n"},
        {"drag 5,5 a,b\n", "drag: \"a,b\" is no screen point; usage: drag X1,Y1 X2,Y2 ...\n"},
        {"drag 5,5 7\n", "drag: \"7\" is no screen point; usage: drag X1,Y1 X2,Y2 ...\n"},
        {"drag 5,5 7,8x\n", "drag: \"7,8x\" is no screen point; usage: drag X1,Y1 X2,Y2 ...\n"},
    };
    for (const auto& [line, said] : cases) {
        Type(line);
        EXPECT_EQ(Frame(), said) << line;
        // Further frames give a drag wrongly begun the time to show up in the recorder.
        Frame(3);
    }
    EXPECT_TRUE(recorder->drags.empty());
    EXPECT_EQ(recorder->ends, 0);
}

constexpr double kBound = 90;

// A signed-in e-mail player plays the local server's 7-of-15 scratch tile from the run's console:
// the card prints its cells' screen points, drags over them uncover all 22, the play goes to the
// server without picks, the game over shows the tokens won, and the finished tile brings the lobby
// back with its module-complete modal.
class ScratchCardConsoleTest : public ConsoleRunTest {
protected:
    // The fixed time replaces the clock StartLocalServer set and does not tick. Clock and fixture
    // case are both in place before the run exists, so its first request already meets them.
    void Start(const std::string& fixtureCase) {
        StartLocalServer(server);
        // 15 June 2020, 1:02 PM ET: the tile was loaded at 1:00 PM.
        server->SetClock([] { return int64_t{1592240520000}; });
        server->SetCase("/api/2.0/lotto/load-tile", fixtureCase);
        run = std::make_unique<RunProcess>(FastRunArgs({"--server", server->BaseURL()}));
    }
    // The tile is waited for twice because signing in brings up the lobby anew. The second wait
    // starts after the sign-in, so the earlier tile line cannot satisfy it and the tap comes after
    // the new one.
    void SignInAndTapTheTile() {
        Next("state lobby\n");
        Next("main Daily Scratch");
        SignInLocalEmailPlayer(*run, seen, kBound);
        Next("main Daily Scratch");
        run->Write("wait 1\ntap Lotto Classic\n");
    }
    // The card's line and its cells' points, as the run printed them.
    std::vector<std::pair<int, int>> CardCells(const std::string& card) {
        Next("scratch card: " + card + ", 22 cells");
        std::vector<std::pair<int, int>> points;
        std::regex cell(R"(\n  (match|your) cell \d+ at (\d+),(\d+))");
        // A named copy, because the regex iterator points into the string while it walks.
        const std::string text = run->Output().substr(seen);
        for (std::sregex_iterator it(text.begin(), text.end(), cell), end; it != end && points.size() < 22;
             ++it)
            points.emplace_back(std::stoi((*it)[2]), std::stoi((*it)[3]));
        return points;
    }
};

TEST_F(ScratchCardConsoleTest, DragsOverTheSevenOfFifteenCardPlayItAndTheFinishedTileReturnsToTheLobby) {
    Start("scratch-7of15");
    SignInAndTapTheTile();
    Next("screen [UGUI VIEW] ViewScratchCard7of15ControllerNew");
    const auto points = CardCells("ViewScratchCard7of15ControllerNew");
    ASSERT_EQ(points.size(), 22u) << run->Output().substr(seen);
    // One horizontal stroke a cell, from 40 to its left and ending on its point: 120,340 becomes
    // "drag 80,340 120,340". The lines are written together and the console works through them.
    std::string drags;
    for (const auto& [x, y] : points)
        drags += "drag " + std::to_string(x - 40) + "," + std::to_string(y) + " " + std::to_string(x) + "," +
                 std::to_string(y) + "\n";
    run->Write(drags);
    for (int i = 0; i < 22; ++i)
        Next("uncovered ");
    // Marks the end of the scratching. The card's closing and the lobby's return are searched for
    // from here later, because Next would also demand a fixed order between them and the modals.
    const size_t scratched = seen;
    Next("MessageLbl \"Submitting...\"");
    // The instant-win game over counts the tokens won up; the finished tile offers only the way home.
    Next("screen [UGUI MODAL] ViewInstantWinGameOverController");
    run->Write("wait 3\nprint\n");
    Next("on screen:");
    // Holds the printout from "on screen:" to the button's text, so the score texts must be
    // printed ahead of the button to be found.
    const std::string over = Next("\"BACK HOME\"");
    EXPECT_NE(over.find("\"YOU SCORED TOKENS\""), std::string::npos) << over;
    EXPECT_NE(over.find("\"350\""), std::string::npos) << over;
    run->Write("tap BACK HOME\n");
    Next("closed [UGUI MODAL] ViewInstantWinGameOverController");
    Next("screen [UGUI MODAL] ModuleCompleteModalController");
    EXPECT_NE(run->Output().find("closed [UGUI VIEW] ViewScratchCard7of15ControllerNew", scratched),
              std::string::npos);
    EXPECT_NE(run->Output().find("lobby: ", scratched), std::string::npos) << "the lobby came back";
    const auto plays = server->Http().ReceivedOn("/api/2.0/lotto/play-tile");
    // Stops the test unless there is exactly one play, which also makes plays[0] below valid.
    ASSERT_EQ(plays.size(), 1u);
    EXPECT_EQ(plays[0].Query("gameId"), "41");
    EXPECT_TRUE(plays[0].Query("tileId").has_value());
    // Compared in its percent-encoded form: 06/15/2020 13:00:00, the time the tile was loaded, two
    // minutes before the server's fixed clock.
    EXPECT_EQ(plays[0].Query("loadDate"), "06%2F15%2F2020%2013%3A00%3A00");
    EXPECT_EQ(plays[0].queryString.find("lottoCardPicks"), std::string::npos);
    const std::string all = run->Output();
    EXPECT_EQ(all.find("uncovered ", seen), std::string::npos) << "no cell uncovered twice";
}

}  // namespace
