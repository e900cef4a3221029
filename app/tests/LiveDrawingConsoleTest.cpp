#include <gtest/gtest.h>

#include <memory>
#include <regex>
#include <string>
#include <vector>

#include "app/tests/RunProcess.h"
#include "engine/testing/EngineTest.h"

namespace {

using Vexlo::Run::Testing::ConsoleRunTest;
using Vexlo::Run::Testing::FastRunArgs;
using Vexlo::Run::Testing::RunProcess;
using Vexlo::Run::Testing::SignInLocalEmailPlayer;

// Wall-time bound for what the run should reach on its own soon (its clock runs fast).
constexpr double kBound = 90;

// A person at the run's console, signed in with the local e-mail account by a first run over the same
// data folder: the keno run of a contest whose entries have closed goes to its drawing, and the app
// menu replays an earlier drawing.
class LiveDrawingConsoleTest : public ConsoleRunTest {
protected:
    void Start(std::vector<std::string> extra = {}) {
        seen = 0;
        std::vector<std::string> args = FastRunArgs({"--data-dir", dir.str()});
        args.insert(args.end(), extra.begin(), extra.end());
        run = std::make_unique<RunProcess>(args);
    }
    void SignInOnce() {
        Start();
        Next("state lobby\n");
        SignInLocalEmailPlayer(*run, seen, kBound);
        run->Write("player\n");
        Next("player gold, fully registered");
        Quit();
    }

    Engine::Testing::TempDir dir;
};

TEST_F(LiveDrawingConsoleTest, AKenoRunAfterTheEntriesClosedCountsDownThenShowsTheDrawingAndItsReward) {
    SignInOnce();
    // The run's clock starts at 10:52:00 AM ET (15:52 UTC), so that the case's contest, 40 s after the
    // server's first answer, is drawn at 10:52 and shown as 10:53.
    seen = 0;
    std::vector<std::string> args = FastRunArgs({"--data-dir", dir.str()});
    args.insert(args.end(), {"--case", "api/1.0/keno/check-path=entries-closed"});
    run = std::make_unique<RunProcess>(args, std::vector<std::string>{"VEXLO_RUN_CLOCK_START=1798559520000"});
    Next("lobby:");
    run->Write("wait 1\nprint\n");
    Next("CurrentTokensLabel \"12,500\"");
    run->Write("tap Keno Rush\n");
    const std::string opening = Next("screen [UGUI VIEW] ViewPreLiveDrawingController");
    EXPECT_NE(opening.find("note: the drawing screens show the 10:52 AM ET drawing as 10:53 AM ET: "),
              std::string::npos)
        << opening;
    const std::string countdown = Next("DrawingTimeLbl");
    EXPECT_NE(countdown.find("HeaderLbl \"Good Going, Local!\""), std::string::npos) << countdown;
    EXPECT_NE(countdown.find("SubHeaderLbl \"You completed 3 Keno Cards for the 10:53 AM ET Drawing!\""),
              std::string::npos)
        << countdown;
    EXPECT_NE(countdown.find("KeepPlayingHeaderTimeLbl \"(For the "), std::string::npos) << countdown;
    EXPECT_NE(countdown.find("LiveTokenBarLbl \"LIVE TOKEN DRAWING NOW\""), std::string::npos) << countdown;
    EXPECT_NE(countdown.find("TimerLbl \"00:"), std::string::npos) << countdown;

    // The person waits for the drawing.
    run->Write("wait 90\n");
    Next("state live-drawing\n");
    // Both screens go and the lobby returns (with the local server's balance; the credit of the
    // reward screen is its own tests' matter).
    PlayTheTokenDrawingToTheLobby();
    Quit();

    // A run that ends on the drawing.
    run = std::make_unique<RunProcess>(std::vector<std::string>{"--until", "live-drawing", "--clock", "fast",
                                                                "--data-dir", dir.str(), "--case",
                                                                "api/1.0/keno/check-path=entries-closed"});
    seen = 0;
    Next("lobby:");
    run->Write("tap Keno Rush\n");
    EXPECT_EQ(run->WaitForExit(kBound), 0) << run->Output();
    EXPECT_NE(run->Output().find("state live-drawing"), std::string::npos);
    run.reset();

    // Keno maintenance at the draw: no drawing, and the lobby returns.
    Start({"--case", "api/1.0/keno/check-path=entries-closed", "--case",
           "api/1.0/keno/load-drawing=maintenance"});
    Next("lobby:");
    run->Write("tap Keno Rush\n");
    Next("screen [UGUI VIEW] ViewPreLiveDrawingController");
    run->Write("wait 90\n");
    Next("state draw\n");
    const std::string after = Next("lobby:");
    EXPECT_EQ(after.find("ViewLiveDrawingController"), std::string::npos) << after;
}

TEST_F(LiveDrawingConsoleTest, TheAppMenuReplaysAnEarlierDrawingAndAFailedLoadIsFatal) {
    SignInOnce();
    Start();
    Next("lobby:");
    run->Write("menu\n");
    Next("screen [UGUI APP MENU] ViewAppMenuController");
    run->Write("wait 2\ntap PREVIOUS LIVE DRAWINGS\n");
    Next("screen [UGUI PROMPT] PreviousLiveDrawingsPromptController");
    run->Write("wait 2\nprint\n");
    Next("HeaderLbl \"Numbers Drawn\"");
    Next("SubHeaderLbl \"(last 24 hours)\"");
    // The earlier drawings are the local server's of the last day, listed at their draw times.
    Next("TimeLbl \"");
    std::string listed = Next("\"");
    listed.pop_back();
    std::smatch time;
    ASSERT_TRUE(std::regex_match(listed, time, std::regex("([0-9]{1,2}):([0-9]{2}) ([AP]M)"))) << listed;
    run->Write("tap " + listed + "\n");
    Next("screen [UGUI VIEW] ViewLiveDrawingController");
    const std::string replay = Next("MainMenuBtn [button]");
    // The replay names the listed time and the listed kind: a token drawing of the schedule.
    EXPECT_EQ(std::stoi(time[2].str()) % 20, 0) << "the drawings lie on the schedule: " << listed;
    EXPECT_NE(replay.find("BannerLbl \"" + listed + " ET TOKEN DRAWING!\""), std::string::npos) << replay;
    EXPECT_NE(replay.find("ChooseTimeBtn [button]"), std::string::npos) << replay;
    Quit();

    Start({"--case", "api/1.0/keno/load-drawing=server-error"});
    Next("lobby:");
    run->Write("menu\n");
    Next("screen [UGUI APP MENU] ViewAppMenuController");
    run->Write("wait 2\ntap PREVIOUS LIVE DRAWINGS\n");
    Next("screen [UGUI PROMPT] PreviousLiveDrawingsPromptController");
    run->Write("wait 2\nprint\n");
    Next("TimeLbl \"");
    listed = Next("\"");
    listed.pop_back();
    run->Write("tap " + listed + "\n");
    Next("FATAL ERROR: ERROR / Could not sync to server. (HandleLoadKenoDrawingFailure)");
    run->Write("quit\n");
    run->WaitForExit(kBound);
    run.reset();
}

}  // namespace
