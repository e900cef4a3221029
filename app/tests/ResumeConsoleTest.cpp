#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "app/tests/RunProcess.h"
#include "devserver/GameServer.h"
#include "framework/core/Settings.h"

namespace {

using Vexlo::Run::Testing::RunProcess;

constexpr double kBound = 90;
constexpr const char* CHECK_PATH = "/api/1.0/keno/check-path";

// The run's resume against a local server of the test's own, which counts the keno path checks: on
// each return from the background the older keno path manager checks once, beside the keno clock.
class ResumeConsoleTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        ASSERT_TRUE(Tarsil::Core::Settings::LoadFile(VEXLO_DEVSERVER_DIR "/local.settings.json", &error))
            << error;
        server = std::make_unique<Vexlo::DevServer::GameServer>();
        ASSERT_TRUE(server->Start(0));
    }
    void TearDown() override {
        if (!run) return;
        run->Write("quit\n");
        EXPECT_EQ(run->WaitForExit(kBound), 0) << run->Output();
    }
    // The count once no check has arrived for a while.
    size_t SettledChecks() const {
        size_t count = server->Http().CountOn(CHECK_PATH);
        for (int quiet = 0; quiet < 10;) {
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            const size_t now = server->Http().CountOn(CHECK_PATH);
            quiet = now == count ? quiet + 1 : 0;
            count = now;
        }
        return count;
    }
    std::unique_ptr<Vexlo::DevServer::GameServer> server;
    std::unique_ptr<RunProcess> run;
};

TEST_F(ResumeConsoleTest, EachResumeMakesOneManagerCheckBesideTheKenoClocksOwn) {
    run = std::make_unique<RunProcess>(std::vector<std::string>{
        "--until", "never", "--clock", "realtime", "--time-limit", "300", "--server", server->BaseURL()});
    ASSERT_TRUE(run->WaitForOutput("lobby: ", kBound)) << run->Output();
    const size_t before = SettledChecks();
    for (int resume = 1; resume <= 2; ++resume) {
        const size_t from = run->Output().size();
        run->Write("resume\n");
        ASSERT_TRUE(run->WaitForOutput("resume\n", kBound, from)) << run->Output().substr(from);
        const size_t after = SettledChecks();
        // The manager's check and the keno clock's own; nothing else asks.
        EXPECT_EQ(after - before, 2u * static_cast<size_t>(resume)) << run->Output().substr(from);
    }
    EXPECT_EQ(run->Output().find("FATAL ERROR"), std::string::npos) << run->Output();
}

}  // namespace
