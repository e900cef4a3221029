#include <gtest/gtest.h>

#include <memory>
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
// data folder, runs the keno path on the debug clock: its draw is a minute ahead, which the fast clock
// reaches in a few seconds.
class DebugKenoConsoleTest : public ConsoleRunTest {
protected:
    void Start() {
        seen = 0;
        run = std::make_unique<RunProcess>(FastRunArgs({"--data-dir", dir.str()}));
    }

    Engine::Testing::TempDir dir;
};

TEST_F(DebugKenoConsoleTest, TheDebugKenoRunCountsDownToItsDrawShowsTheRewardAndEndsInTheLobby) {
    Start();
    Next("state lobby\n");
    // A guest is turned to the registration modal, over the lobby.
    run->Write("debug-keno\n");
    Next("screen [UGUI PROMPT] KenoPathRegistrationModalController");
    Next("screen [UGUI VIEW] ViewAppLobbyController");
    SignInLocalEmailPlayer(*run, seen, kBound);
    run->Write("player\n");
    Next("player gold, fully registered");
    Quit();

    Start();
    Next("lobby:");
    run->Write("debug-keno\n");
    // The developer clock counts three cards whatever was played, and the console says so.
    const std::string opening = Next("screen [UGUI VIEW] ViewPreLiveDrawingController");
    EXPECT_NE(opening.find("note: the developer keno clock counts 3 keno cards completed"), std::string::npos)
        << opening;
    const std::string countdown = Next("DrawingTimeLbl");
    EXPECT_NE(countdown.find("HeaderLbl \"Good Going, Local!\""), std::string::npos) << countdown;
    EXPECT_NE(countdown.find("SubHeaderLbl \"You completed 3 Keno Cards for the "), std::string::npos)
        << countdown;
    EXPECT_NE(countdown.find("LiveTokenBarLbl \"LIVE TOKEN DRAWING NOW\""), std::string::npos) << countdown;
    EXPECT_NE(countdown.find("TimerLbl \"00:5"), std::string::npos) << "a minute to the draw: " << countdown;
    // No check-path answer decides it: the debug clock's draw comes a minute later.
    run->Write("wait 90\n");
    PlayTheTokenDrawingToTheLobby();
    Quit();
}

}  // namespace
