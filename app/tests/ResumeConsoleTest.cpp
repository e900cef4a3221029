#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "app/tests/RunProcess.h"
#include "devserver/GameServer.h"

namespace {

using Vexlo::Run::Testing::ConsoleRunTest;
using Vexlo::Run::Testing::QuitRun;
using Vexlo::Run::Testing::RunProcess;
using Vexlo::Run::Testing::StartLocalServer;

constexpr double kBound = 90;
constexpr const char* CHECK_PATH = "/api/1.0/keno/check-path";

size_t Occurrences(const std::string& text, const std::string& fragment) {
    size_t count = 0;
    for (size_t at = text.find(fragment); at != std::string::npos;
         at = text.find(fragment, at + fragment.size()))
        ++count;
    return count;
}

// The run's resume against a local server of the test's own, which counts the keno path checks: on
// each return from the background the older keno path manager checks once, beside the keno clock.
// The run logs every call it makes and every answer it gets (--verbose): the test waits for the
// answers of the checks it expects, and the server's count and the calls logged by the end of the
// run say that no other check went out.
class ResumeConsoleTest : public ConsoleRunTest {
protected:
    void SetUp() override {
        StartLocalServer(server, false);
        const std::string check = server->BaseURL() + std::string(CHECK_PATH).substr(1);
        called = "- CALLING " + check;
        answered = "- RESPONSE RECEIVED on " + check;
    }
    // Waits until the output holds this many answers to checks in all; false when they never come.
    bool WaitForAnswersInAll(size_t count) {
        size_t from = 0;
        for (size_t i = 0; i < count; ++i) {
            if (!run->WaitForOutput(answered, kBound, from)) return false;
            from = run->Output().find(answered, from) + answered.size();
        }
        return true;
    }
    std::string called, answered;
};

TEST_F(ResumeConsoleTest, EachResumeMakesOneManagerCheckBesideTheKenoClocksOwn) {
    run = std::make_unique<RunProcess>(std::vector<std::string>{"--until", "never", "--clock", "realtime",
                                                                "--time-limit", "300", "--verbose",
                                                                "--server", server->BaseURL()});
    ASSERT_TRUE(run->WaitForOutput("lobby: ", kBound)) << run->Output();
    // The start's own check, and every other check called by now, answered.
    ASSERT_TRUE(WaitForAnswersInAll(std::max<size_t>(1, Occurrences(run->Output(), called))))
        << run->Output();
    const size_t before = server->Http().CountOn(CHECK_PATH);
    const size_t calledBefore = Occurrences(run->Output(), called);
    const size_t answeredBefore = Occurrences(run->Output(), answered);
    for (int resume = 1; resume <= 2; ++resume) {
        const size_t from = run->Output().size();
        run->Write("resume\n");
        ASSERT_TRUE(run->WaitForOutput("resume\n", kBound, from)) << run->Output().substr(from);
        // The manager's check and the keno clock's own; nothing else asks.
        const size_t expected = 2u * static_cast<size_t>(resume);
        ASSERT_TRUE(WaitForAnswersInAll(answeredBefore + expected)) << run->Output().substr(from);
        EXPECT_EQ(server->Http().CountOn(CHECK_PATH) - before, expected) << run->Output().substr(from);
    }
    // No check went out later.
    QuitRun(*run, kBound);
    EXPECT_EQ(Occurrences(run->Output(), called) - calledBefore, 4u) << run->Output();
    EXPECT_EQ(server->Http().CountOn(CHECK_PATH) - before, 4u);
    EXPECT_EQ(run->Output().find("FATAL ERROR"), std::string::npos) << run->Output();
    run.reset();
}

}  // namespace
