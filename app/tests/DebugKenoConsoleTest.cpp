#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/tests/RunProcess.h"
#include "engine/testing/EngineTest.h"

namespace {

using Vexlo::Run::Testing::NextOutput;
using Vexlo::Run::Testing::RunProcess;
using Vexlo::Run::Testing::SignInLocalEmailPlayer;

// Wall-time bound for what the run should reach on its own soon (its clock runs fast).
constexpr double kBound = 90;

// A person at the run's console, signed in with the local e-mail account by a first run over the same
// data folder, runs the keno path on the debug clock: its draw is a minute ahead, which the fast clock
// reaches in a few seconds.
class DebugKenoConsoleTest : public ::testing::Test {
protected:
    void Start() {
        seen = 0;
        run = std::make_unique<RunProcess>(std::vector<std::string>{
            "--until", "never", "--clock", "fast", "--time-limit", "600", "--data-dir", dir.str()});
    }
    void Quit() {
        run->Write("quit\n");
        EXPECT_EQ(run->WaitForExit(kBound), 0) << run->Output();
        run.reset();
    }
    void TearDown() override {
        if (run) Quit();
    }
    // Waits for the fragment after the last one seen; the text from there to the fragment's end.
    std::string Next(const std::string& fragment) { return NextOutput(*run, seen, fragment, kBound); }

    Engine::Testing::TempDir dir;
    std::unique_ptr<RunProcess> run;
    size_t seen = 0;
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
    Next("screen [UGUI VIEW] ViewPreLiveDrawingController");
    const std::string countdown = Next("DrawingTimeLbl");
    EXPECT_NE(countdown.find("HeaderLbl \"Good Going, Local!\""), std::string::npos) << countdown;
    EXPECT_NE(countdown.find("SubHeaderLbl \"You completed 3 Keno Cards for the "), std::string::npos)
        << countdown;
    EXPECT_NE(countdown.find("LiveTokenBarLbl \"LIVE TOKEN DRAWING NOW\""), std::string::npos) << countdown;
    EXPECT_NE(countdown.find("TimerLbl \"00:5"), std::string::npos) << "a minute to the draw: " << countdown;
    // No check-path answer decides it: the debug clock's draw comes a minute later.
    Next("screen [UGUI VIEW] ViewLiveDrawingController");
    Next("BannerLbl \"LIVE TOKEN DRAWING NOW!\"");
    Next("screen [UGUI ERROR] RewardErrorController");
    Next("TokensHeaderLbl \"You've Scored\"");
    run->Write("wait 6\nprint\n");
    Next("TokensAmountLbl \"60\"");
    run->Write("tap CONTINUE\n");
    Next("closed [UGUI ERROR] RewardErrorController");
    Next("closed [UGUI VIEW] ViewLiveDrawingController");
    Next("lobby:");
    Quit();
}

}  // namespace
