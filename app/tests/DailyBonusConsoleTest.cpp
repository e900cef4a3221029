#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/tests/RunProcess.h"
#include "devserver/GameServer.h"
#include "engine/testing/EngineTest.h"

namespace {

using Vexlo::Run::Testing::ConsoleRunTest;
using Vexlo::Run::Testing::FastRunArgs;
using Vexlo::Run::Testing::RunProcess;
using Vexlo::Run::Testing::SignInLocalEmailPlayer;
using Vexlo::Run::Testing::StartLocalServer;

constexpr double kBound = 90;
constexpr char CLAIM_PATH[] = "/api/1.0/user/claim-daily-bonus";

// A returning player at the run's console: a first run signs the local e-mail account in on a data
// folder, and the next runs over that folder sign the saved player in again, against a game server
// of the test's own whose sign-in answer holds a due daily bonus.
class DailyBonusConsoleTest : public ConsoleRunTest {
protected:
    void SetUp() override { StartLocalServer(server); }
    void TearDown() override {
        if (run) Quit();
        server->Stop();
    }
    void Start() {
        seen = 0;
        run = std::make_unique<RunProcess>(
            FastRunArgs({"--data-dir", dir.str(), "--server", server->BaseURL()}));
    }
    void Quit() {
        run->Write("quit\n");
        run->WaitForExit(kBound);
        run.reset();
    }
    void SignInWithEmail() {
        Start();
        Next("state lobby\n");
        SignInLocalEmailPlayer(*run, seen, kBound);
        EXPECT_EQ(run->Output().find("DailyTokenBonusPromptController"), std::string::npos)
            << "the plain sign-in answer holds no due bonus";
        Quit();
        server->SetCase("/api/1.0/auth/load-email-user", "daily-bonus");
    }
    size_t Claims() const { return server->Http().ReceivedOn(CLAIM_PATH).size(); }

    Engine::Testing::TempDir dir;
};

TEST_F(DailyBonusConsoleTest, TheReturningPlayerCollectsTheBonusAndGoesOnToTheLobby) {
    SignInWithEmail();
    server->Http().ClearReceived();
    Start();
    Next("state post-login\n");
    // The prompt comes before the lobby, over the loading screen; the console says so.
    Next("note: the daily token bonus is offered right after sign-in, before the lobby loads");
    Next("screen [UGUI PROMPT] DailyTokenBonusPromptController");
    const std::string shown = Next("CloseBtn [button]");
    for (const char* text :
         {"\"Welcome Back Local! You earned a Daily Token Bonus today!\"", "\"COLLECT BONUS\"", "\"500\"",
          "\"1,000\"", "\"1,500\"", "\"2,000\"", "\"2,500\"", "\"3,000\"", "\"3,500\""})
        EXPECT_NE(shown.find(text), std::string::npos) << text << " in:\n" << shown;
    run->Write("wait 2\nprint\n");
    Next("\"1,500 Tokens!\"");
    EXPECT_EQ(Claims(), 0u) << "nothing is claimed before the close";
    run->Write("tap COLLECT BONUS\n");
    Next("sound ZMBTN2.wav");
    Next("closed [UGUI PROMPT] DailyTokenBonusPromptController");
    Next("state lobby\n");
    EXPECT_EQ(Claims(), 1u);
    const auto claims = server->Http().ReceivedOn(CLAIM_PATH);
    ASSERT_EQ(claims.size(), 1u);
    EXPECT_EQ(claims[0].method, "GET");
}

TEST_F(DailyBonusConsoleTest, AFailedClaimShowsTheFatalErrorWithTheRestartButtonOnly) {
    SignInWithEmail();
    server->SetCase(CLAIM_PATH, "error");
    Start();
    Next("screen [UGUI PROMPT] DailyTokenBonusPromptController");
    run->Write("wait 1\ntap COLLECT BONUS\n");
    Next("FATAL ERROR: ERROR / Could not sync to server. (HandleDailyBonusOnFailure)");
    run->WaitForExit(kBound);
    // The fatal-error screen's dump, up to what the run prints next.
    const std::string& out = run->Output();
    const size_t at = out.find("screen [UGUI FATAL ERROR]", seen);
    ASSERT_NE(at, std::string::npos) << out.substr(seen);
    const size_t end = std::min(out.find("\nclosed ", at), out.find("\nscreen ", at + 1));
    const std::string screen = out.substr(at, end - at);
    EXPECT_NE(screen.find("\"TRY AGAIN\""), std::string::npos) << screen;
    size_t buttons = 0;
    for (size_t p = screen.find("[button]"); p != std::string::npos; p = screen.find("[button]", p + 1))
        ++buttons;
    EXPECT_EQ(buttons, 1u) << "the restart button only:\n" << screen;
    run.reset();
}

}  // namespace
