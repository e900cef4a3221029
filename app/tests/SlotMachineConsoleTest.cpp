#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/tests/RunProcess.h"
#include "devserver/GameServer.h"

namespace {

using Vexlo::Run::Testing::ConsoleRunTest;
using Vexlo::Run::Testing::FastRunArgs;
using Vexlo::Run::Testing::RunProcess;
using Vexlo::Run::Testing::StartLocalServer;

constexpr double kBound = 90;

// The keno time-waster's casual machine played from the run's console against the local server: the
// spin pays its bet, the reels stop on the server's symbols and the win counts up; submitting the
// score shows the tokens, and the reward's button closes the machine.
class SlotMachineConsoleTest : public ConsoleRunTest {
protected:
    void Start(std::vector<std::string> extra = {}) {
        StartLocalServer(server);
        std::vector<std::string> args = {"--server", server->BaseURL()};
        args.insert(args.end(), extra.begin(), extra.end());
        run = std::make_unique<RunProcess>(FastRunArgs(args));
        Next("lobby: ");
    }
};

TEST_F(SlotMachineConsoleTest, ASpinPaysTheBetStopsOnTheResultAndSubmittingTheScoreClosesTheMachine) {
    // Taps act at once, so that a press during the spin is refused rather than waiting for the spin.
    Start({"--tap-wait", "0"});
    run->Write("slots\n");
    Next("screen [UGUI VIEW] ViewSlotMachineController");
    const std::string opened = Next("slot machine: Lucky Fruit, casual, 3 reels, 9 pay lines");
    EXPECT_NE(opened.find("LinesLbl \"3\""), std::string::npos);
    EXPECT_NE(opened.find("LineBetLbl \"5\""), std::string::npos);
    EXPECT_NE(opened.find("TotalBetLbl \"15\""), std::string::npos);
    EXPECT_NE(opened.find("CoinBalanceLbl \"100\""), std::string::npos);
    EXPECT_NE(opened.find("WinLbl \"0\""), std::string::npos);
    EXPECT_EQ(opened.find("MORE COINS"), std::string::npos) << "the balance is above the threshold";

    run->Write("tap SPIN\nwait 0.2\nprint\n");
    EXPECT_NE(Next("on screen:").find("tap "), std::string::npos);
    Next("CoinBalanceLbl \"85\"");
    // The spin takes the machine's buttons until its win has counted up: a press says so.
    run->Write("tap SUBMIT SCORE\n");
    Next("tap: \"SUBMIT SCORE\" does not take taps now (nothing answers it yet)");
    // SPIN keeps its handler through the spin, which ignores the press: the run says why.
    run->Write("tap SPIN\n");
    Next("slots: \"SPIN\" did nothing: the machine takes no presses while its reels spin");
    // The result's positions 2, 4 and 6 put a cherry on every reel's lowest row.
    for (int reel = 0; reel < 3; ++reel)
        Next("stopped reel " + std::to_string(reel) + ": cherry bell seven\n");
    const auto spins = server->Http().ReceivedOn("/api/1.0/slots/spin-machine");
    ASSERT_EQ(spins.size(), 1u);
    EXPECT_EQ(spins[0].Query("machineId"), "7");
    EXPECT_EQ(spins[0].Query("bet"), "5");
    EXPECT_EQ(spins[0].Query("paylineCount"), "3");
    run->Write("wait 4\nprint\n");
    Next("on screen:");
    Next("CoinBalanceLbl \"115\"");
    Next("WinLbl \"30\"");

    run->Write("tap SUBMIT SCORE\nwait 1\ntap Yes\n");
    Next("screen [UGUI ERROR] RewardErrorController");
    Next("TokensAmountLbl");
    run->Write("wait 2\ntap OK\n");
    Next("slots: the machine is ready to close");
    Next("closed [UGUI VIEW] ViewSlotMachineController");
    EXPECT_EQ(server->Http().ReceivedOn("/api/1.0/slots/submit-machine").size(), 1u);
    // The machine had taken the lobby's place: the lobby comes back and takes taps.
    Next("screen [UGUI VIEW] ViewAppLobbyController");
    Next("lobby: ");
    run->Write("wait 1\ntap Lotto Classic\n");
    Next("tap QuibboApplication/FWContentRootUGUI/[CG] - UGUI VIEW/ViewAppLobby/");
}

TEST_F(SlotMachineConsoleTest, ASpinAnswerWithAServerErrorShowsTheFatalScreen) {
    Start();
    server->SetCase("/api/1.0/slots/spin-machine", "server-error");
    run->Write("slots\n");
    Next("slot machine: Lucky Fruit");
    run->Write("tap SPIN\n");
    Next("FATAL ERROR: ERROR / Could not sync to server. (HandleSpinSlotMachineServiceOnFailure)");
    Next("ended by a fatal error");
    EXPECT_EQ(run->WaitForExit(kBound), 1);
    run.reset();
}

// With the run's own server, a case picks the slot calls' answers: the five-reel machine.
TEST(SlotMachineOwnServerTest, ACasePicksTheFiveReelMachine) {
    RunProcess run({"--until", "never", "--clock", "fast", "--time-limit", "600"});
    ASSERT_TRUE(run.WaitForOutput("lobby: ", kBound)) << run.Output();
    run.Write("slots no-such-case\nslots five-reel\n");
    EXPECT_TRUE(run.WaitForOutput("slots: no slot call has a fixture case \"no-such-case\"", kBound))
        << run.Output();
    EXPECT_TRUE(run.WaitForOutput("slot machine: Fruit Five, casual, 5 reels, 9 pay lines", kBound))
        << run.Output();
    run.Write("quit\n");
    EXPECT_EQ(run.WaitForExit(kBound), 0);
}

// The time-waster grants -1 spins: a tournament machine finishes on the server after it played in,
// and the run says why before its reward covers it.
TEST(SlotMachineOwnServerTest, ATournamentMachineWithoutSpinsFinishesAtOnceAndSaysWhy) {
    RunProcess run({"--until", "never", "--clock", "fast", "--time-limit", "600"});
    ASSERT_TRUE(run.WaitForOutput("lobby: ", kBound)) << run.Output();
    run.Write("slots tournament\n");
    ASSERT_TRUE(
        run.WaitForOutput("slot machine: Fruit Tournament, tournament, -1 spins: a tournament machine "
                          "played while waiting for the drawing gets no spins",
                          kBound))
        << run.Output();
    const size_t said = run.Output().find("slot machine: Fruit Tournament");
    ASSERT_TRUE(run.WaitForOutput("screen [UGUI ERROR] RewardErrorController", kBound, said)) << run.Output();
    run.Write("wait 3\ntap CONTINUE\n");
    ASSERT_TRUE(run.WaitForOutput("slots: the machine is ready to close", kBound, said)) << run.Output();
    ASSERT_TRUE(run.WaitForOutput("screen [UGUI VIEW] ViewAppLobbyController", kBound, said)) << run.Output();
    EXPECT_EQ(run.Output().find("stopped reel"), std::string::npos) << "no spin was played";
    EXPECT_EQ(run.Output().find("reward: the screen's header"), std::string::npos)
        << "without a spin result the reward carries no header of its own to miss";
    run.Write("quit\n");
    EXPECT_EQ(run.WaitForExit(kBound), 0);
}

// The whole line of the output that begins with the prefix, first after the position; empty when none.
std::string LineAfter(const std::string& out, size_t from, const std::string& prefix) {
    for (size_t at = out.find(prefix, from); at != std::string::npos; at = out.find(prefix, at + 1))
        if (at == 0 || out[at - 1] == '\n' || out[at - 1] == ' ')
            return out.substr(at, out.find('\n', at) - at);
    return {};
}

// A new guest's casual score and then a tournament's payout, each credited by the server before its
// reward shows: the lobby that comes back shows the server's balance, each payout counted once
// (12,500 + 250, then + 300), however the lobby's load and the reward's slide-out fall.
TEST(SlotMachineOwnServerTest, TheLobbyAfterTheMachineShowsTheServersBalanceOnce) {
    RunProcess run({"--until", "never", "--clock", "fast", "--time-limit", "600"});
    // All of it up front: each command waits for what it acts on, or for the lobby.
    run.Write(
        "slots\nwait 3\ntap SPIN\nwait 6\ntap SUBMIT SCORE\nwait 1\ntap Yes\nwait 3\ntap OK\nwait 5\n"
        "print\nslots tournament\nwait 3\ntap CONTINUE\nwait 5\nprint\nquit\n");
    EXPECT_EQ(run.WaitForExit(kBound), 0) << run.Output();
    const std::string out = run.Output();
    EXPECT_EQ(LineAfter(out, 0, "lobby: "), "lobby: 3 sidebar tiles, 12 main tiles, 12500 tokens");
    const size_t casual = out.find("slots: back to the lobby");
    ASSERT_NE(casual, std::string::npos) << out;
    EXPECT_EQ(LineAfter(out, casual, "lobby: "), "lobby: 3 sidebar tiles, 12 main tiles, 12750 tokens");
    EXPECT_EQ(LineAfter(out, casual, "CurrentTokensLabel"), "CurrentTokensLabel \"12,750\"");
    const size_t tournament = out.find("slots: back to the lobby", casual + 1);
    ASSERT_NE(tournament, std::string::npos) << out;
    EXPECT_EQ(LineAfter(out, tournament, "lobby: "), "lobby: 3 sidebar tiles, 12 main tiles, 13050 tokens");
    EXPECT_EQ(LineAfter(out, tournament, "CurrentTokensLabel"), "CurrentTokensLabel \"13,050\"");
}

TEST_F(SlotMachineConsoleTest, CasesNeedTheRunsOwnServer) {
    Start();
    run->Write("slots five-reel\n");
    Next("slots: fixture cases need the run's own local server (no --server)");
}

}  // namespace
