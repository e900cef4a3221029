// A person at the run's console on the fast clock: lines that arrive late play as the same lines
// piped, and piped commands wait for what they act on.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/tests/RunProcess.h"

namespace {

using Vexlo::Run::Testing::ConsoleRunTest;
using Vexlo::Run::Testing::RunProcess;

// Wall time a person takes over the next line; the fast clock races through a run's time limit in a
// fraction of it unless it waits.
constexpr double kPersonThinks = 3;

class TypedInputRunTest : public ConsoleRunTest {};

TEST_F(TypedInputRunTest, TheFastClockWaitsForALineThatIsStillComingAndTheTimeLimitCountsOnlyItsRun) {
    run = std::make_unique<RunProcess>(
        std::vector<std::string>{"--until", "never", "--clock", "fast", "--time-limit", "120"});
    Next("lobby: ");
    // The line comes late: in that time the run's clock stays where the app settled.
    EXPECT_FALSE(run->WaitForOutput("time limit", kPersonThinks, seen)) << run->Output().substr(seen);
    run->Write("wait 60\nprint\n");
    Next("on screen:");
    // Two minutes of the run's clock, counted only while it ran: the limit ends the run after them.
    EXPECT_FALSE(run->WaitForOutput("time limit", kPersonThinks, seen)) << run->Output().substr(seen);
    run->Write("wait 90\n");
    Next("time limit: 120 s passed before the end");
    EXPECT_EQ(run->WaitForExit(RUN_BOUND), 3) << run->Output();
    run.reset();
}

// Given all at once, each command acts on what the one before it brought: the page the
// registration opens, the player its answer signs in, the screen a tap opens.
TEST_F(TypedInputRunTest, PipedCommandsWaitForThePageTheSignInAndTheScreenTheyActOn) {
    run = std::make_unique<RunProcess>(std::vector<std::string>{"--until", "never", "--clock", "fast"});
    run->Write(
        "account\n"
        "tap Register\n"
        "page app://regcomplete/?gmt=G-LOCAL-1001&email=local.player%40example.com&emailHash=EH"
        "&fullName=Local%20Player&fullRegister=true\n"
        "player\n"
        "tap Lotto Classic\n"
        "print\n"
        "quit\n");
    Next("page [in-app] ");
    Next("page app://regcomplete/");
    Next("player gold, fully registered");
    Next("screen [UGUI VIEW] ViewLottoCardDSController");
    const std::string shown = Next("on screen:");
    EXPECT_EQ(shown.find("quit"), std::string::npos) << "print came before the card: " << shown;
    Next(" [UGUI VIEW] ViewLottoCardDSController");
    EXPECT_EQ(run->WaitForExit(RUN_BOUND), 0) << run->Output();
    run.reset();
}

}  // namespace
