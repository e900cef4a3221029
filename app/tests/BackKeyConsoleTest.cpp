/*
 * Runs the app as a child process with a lobby answer that raises a prompt, sends the back key
 * through its console, and checks the printed output for the quit dialog, the explanatory note and
 * the prompt left open.
 */
#include <gtest/gtest.h>

#include <string>

#include "app/tests/RunProcess.h"

namespace {

using Vexlo::Run::Testing::RunProcess;

constexpr double kBound = 90;

// The back key over a prompt asks whether to quit, as it does everywhere; the console says so, and
// the prompt stays for its own buttons.
TEST(BackKeyConsoleTest, TheBackKeyOverAPromptAsksToQuitAndTheConsoleSaysWhy) {
    RunProcess run({"--until", "never", "--time-limit", "120", "--clock", "fast", "--case",
                    "api/2.0/lotto/load-lobby=partial-wins"});
    ASSERT_TRUE(run.WaitForOutput("screen [UGUI PROMPT] PartialWinPromptController", kBound)) << run.Output();
    // Taken before the write, so the checks below see only what the back key and later lines
    // caused.
    const size_t from = run.Output().size();
    run.Write("wait 4\nback\nwait 2\n");
    ASSERT_TRUE(run.WaitForOutput("screen [UGUI ANDROID QUIT ERROR] GenericErrorController", kBound, from))
        << run.Output().substr(from);
    // Searches from the same offset as the wait above, so the note may come before or after the
    // dialog's line.
    ASSERT_TRUE(
        run.WaitForOutput("note: the back key always asks whether to quit the app; it does not close a "
                          "prompt or dialog",
                          kBound, from))
        << run.Output().substr(from);
    run.Write("tap NO\nwait 2\nquit\n");
    EXPECT_EQ(run.WaitForExit(kBound), 0) << run.Output();
    // Copied only after the exit, so the missing "closed" line for the prompt is checked against
    // the output up to the run's end.
    const std::string after = run.Output().substr(from);
    EXPECT_NE(after.find("closed [UGUI ANDROID QUIT ERROR] GenericErrorController"), std::string::npos)
        << after;
    EXPECT_EQ(after.find("closed [UGUI PROMPT] PartialWinPromptController"), std::string::npos)
        << "the prompt stays" << after;
}

}  // namespace
