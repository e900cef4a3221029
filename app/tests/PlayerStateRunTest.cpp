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

constexpr double kBound = 90;

// The run's own local game server keeps its players in the run's data folder: the tokens a run
// credits are the balance the next run over the folder starts with.
class PlayerStateRunTest : public ConsoleRunTest {
protected:
    void Start(const std::vector<std::string>& more = {}) {
        seen = 0;
        std::vector<std::string> args = FastRunArgs({"--data-dir", dir.str()});
        args.insert(args.end(), more.begin(), more.end());
        run = std::make_unique<RunProcess>(args);
    }

    Engine::Testing::TempDir dir;
};

TEST_F(PlayerStateRunTest, ASecondRunOverTheDataFolderFindsTheBalanceTheFirstCredited) {
    Start();
    Next("state lobby\n");
    SignInLocalEmailPlayer(*run, seen, kBound);
    Quit();

    // The daily bonus the sign-in offers is claimed: the bar and the lobby count it.
    Start({"--case", "api/1.0/auth/load-email-user=daily-bonus"});
    Next("screen [UGUI PROMPT] DailyTokenBonusPromptController");
    run->Write("wait 6\ntap COLLECT BONUS\n");
    Next("lobby: 3 sidebar tiles, 12 main tiles, 14000 tokens");
    run->Write("wait 3\nprint\n");
    Next("CurrentTokensLabel \"14,000\"");
    Quit();

    // The next run finds the same balance, and no second bonus the same day.
    Start({"--case", "api/1.0/auth/load-email-user=daily-bonus"});
    const std::string lobby = Next("lobby: 3 sidebar tiles, 12 main tiles, 14000 tokens");
    EXPECT_EQ(lobby.find("DailyTokenBonusPromptController"), std::string::npos) << lobby;
}

}  // namespace
